/*
 * Builds the work window's caption in a fixed 100-byte buffer by laying text parts over one
 * another at running offsets, then cutting at the first terminator. EnglishCaptionTexts gathers
 * the parts from a variant, and ComposeCaption places them, with Put clipping each write so the
 * buffer's last byte stays '\0'.
 */
#include "caption.h"

#include <algorithm>

#include "translatable.h"

namespace zotal {

namespace {

constexpr std::size_t CaptionSize = 100;  // with its terminator

// Any letter other than D, X or S falls to the tutorial part.
const std::string& ModePart(const CaptionTexts& texts, char mode) {
    switch (mode) {
        case 'D':
            return texts.drill;
        case 'X':
            return texts.test;
        case 'S':
            return texts.standard;
        default:
            return texts.tutorial;
    }
}

// Writes `part` into the caption at `at`, cut to fit with room for a terminator.
void Put(std::string& caption, std::size_t at, std::string_view part) {
    if (at >= CaptionSize - 1) {
        return;
    }
    // Copies up to index 98 at most, so byte 99 stays zero and the final find always succeeds; Put
    // writes no terminator of its own.
    const std::size_t n = std::min(part.size(), CaptionSize - 1 - at);
    std::copy_n(part.begin(), n, caption.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

CaptionTexts EnglishCaptionTexts(const Variant& variant) {
    CaptionTexts texts;
    texts.operationWord = variant.OperationWord;
    texts.defaultLevelPart = variant.LevelCaptions[0];
    for (std::size_t level = 0; level < texts.levelParts.size(); ++level) {
        texts.levelParts[level] = variant.LevelCaptions[level];
    }
    texts.tutorial = Translatable("Caption", " <- Tutorial ->");
    texts.drill = Translatable("Caption", " <-   Drill  ->");
    texts.test = Translatable("Caption", " <-   Test   ->");
    texts.standard = variant.StandardCaption;
    return texts;
}

std::string ComposeCaption(const CaptionTexts& texts, int level, char mode) {
    std::string caption(CaptionSize, '\0');
    Put(caption, 0, texts.operationWord);
    // Starting one short of the word's end lets the next part overwrite its trailing blank: for a
    // 12-character word, p is 11.
    std::size_t p = texts.operationWord.empty() ? 0 : texts.operationWord.size() - 1;
    Put(caption, p, texts.defaultLevelPart);
    Put(caption, p + texts.defaultLevelPart.size(), texts.tutorial);
    caption[std::min(p + texts.defaultLevelPart.size() + texts.tutorial.size(), CaptionSize - 1)] =
        '\0';

    const bool levelInTable = level >= 0 && level < static_cast<int>(texts.levelParts.size()) &&
                              !texts.levelParts[static_cast<std::size_t>(level)].empty();
    if (levelInTable) {
        const std::string& levelPart = texts.levelParts[static_cast<std::size_t>(level)];
        Put(caption, p, levelPart);
        p += levelPart.size();
    }
    Put(caption, p, ModePart(texts, mode));
    // p moves by the fixed mode length, not the part's own size, so the cut lands 15 past where
    // the mode part starts.
    p += ModePartLength;
    caption[std::min(p, CaptionSize - 1)] = '\0';
    return caption.substr(0, caption.find('\0'));
}

}  // namespace zotal
