#pragma once

// The engine's English texts as the windows show them, in the user's language: the caption,
// the counters, the level and mode names. Where a translation cannot take a text's place it
// stays English: a mode part of the caption is a field of 15 characters, and the kit's drawn
// texts and captions are one-byte (ISO-8859-1) texts.

#include <QString>
#include <string>
#include <string_view>

#include "core/caption.h"

namespace zotal {
struct Program;
struct Variant;
}  // namespace zotal

namespace ui {

// The variant's caption parts in the user's language, for the engine to lay the caption from
// (Program::captionTexts): the work window's title and the worksheet's heading.
zotal::CaptionTexts ShownCaptionTexts(const zotal::Variant& variant);

// A counter text ("Right:  3") with its word in the user's language, the number as it stands.
QString ShownCounter(std::string_view text, const char* word);
// The number of a counter text, without its word and blanks ("3").
QString CounterNumber(std::string_view text, const char* word);

QString ShownLevel(std::string_view label);
QString ShownMode(std::string_view name);

}  // namespace ui
