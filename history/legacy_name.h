#pragma once

// Children's names as older programs stored them: the settings file holds the name's bytes as
// typed, which on older systems were ISO-8859-1, not UTF-8. A name that is not valid UTF-8 is
// read as ISO-8859-1; a teacher's UTF-8 name finds the same child stored either way.

#include <optional>
#include <string>
#include <string_view>

namespace history {

// The name in UTF-8: as it is when valid, else each byte as an ISO-8859-1 character.
std::string NameAsUtf8(std::string_view bytes);

// The bytes an older program stored for this UTF-8 name, when they differ from it, the name has
// an ISO-8859-1 spelling, and NameAsUtf8 reads them back as this name.
std::optional<std::string> LegacyBytes(std::string_view utf8);

}  // namespace history
