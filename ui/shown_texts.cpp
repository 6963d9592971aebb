/*
 * Turns the engine's English texts into the texts the windows show in the user's language. Caption
 * parts go through CaptionPart, which keeps English wherever a fixed-width part's translation
 * would change its length. Counters have their English word replaced and their number kept as
 * written. Level and mode names are looked up in their own translation contexts.
 */
#include "shown_texts.h"

#include "core/program.h"
#include "core/scoring.h"
#include "platform/translated.h"

namespace ui {

namespace {

// A part of the caption in the user's language, or English where the translation cannot hold
// its place (the mode parts are 15 characters).
std::string CaptionPart(std::string_view english, bool fixedWidth) {
    // An empty part stays empty and is never looked up.
    if (english.empty()) {
        return {};
    }
    const std::string part = platform::TranslatedLatin1("Caption", english);
    // Example: if a 15-character mode part translates to 17 characters, the English is returned,
    // so the caption's field keeps its width.
    if (fixedWidth && part.size() != english.size()) {
        return std::string(english);
    }
    return part;
}

}  // namespace

zotal::CaptionTexts ShownCaptionTexts(const zotal::Variant& variant) {
    const zotal::CaptionTexts english = zotal::EnglishCaptionTexts(variant);
    zotal::CaptionTexts texts;
    texts.operationWord = CaptionPart(english.operationWord, false);
    texts.defaultLevelPart = CaptionPart(english.defaultLevelPart, false);
    for (std::size_t level = 0; level < texts.levelParts.size(); ++level) {
        texts.levelParts[level] = CaptionPart(english.levelParts[level], false);
    }
    texts.tutorial = CaptionPart(english.tutorial, true);
    texts.drill = CaptionPart(english.drill, true);
    texts.test = CaptionPart(english.test, true);
    texts.standard = CaptionPart(english.standard, true);
    return texts;
}

QString ShownCounter(std::string_view text, const char* word) {
    const std::string_view english(word);
    // A text that does not start with the word is shown whole and untranslated.
    if (!text.starts_with(english)) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    // The number keeps its leading blanks, so the counter lines up as the engine laid it out;
    // CounterNumber trims them instead.
    const std::string_view number = text.substr(english.size());
    return platform::Translated("Counters", english) +
           QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size()));
}

QString CounterNumber(std::string_view text, const char* word) {
    const std::string_view english(word);
    if (text.starts_with(english)) {
        // Without the word the whole text is trimmed, so a bare number still comes back.
        text.remove_prefix(english.size());
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

QString ShownLevel(std::string_view label) {
    return platform::Translated("Levels", label);
}

QString ShownMode(std::string_view name) {
    return platform::Translated("Modes", name);
}

}  // namespace ui
