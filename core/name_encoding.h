#pragma once

// The child's name in its two encodings. The settings file keeps it as ISO-8859-1, one byte a
// character (other copies of the programs read that file); the answer history and everything
// made from it hold UTF-8. "Zoë" is "Zo\xEB" in the one and "Zo\xC3\xAB" in the other.

#include <optional>
#include <string>
#include <string_view>

namespace zotal {

std::string Latin1ToUtf8(std::string_view latin1);

// The ISO-8859-1 bytes of a UTF-8 text; none when a character has no ISO-8859-1 byte or the
// text is not UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace zotal
