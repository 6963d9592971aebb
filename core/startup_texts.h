#pragma once

// The title and publisher texts, made at start-up from the program's string table.

#include <functional>
#include <string>
#include <string_view>

namespace zotal {

struct Program;

// Looks up a string resource by number; empty when there is none.
using StringLookup = std::function<std::string(int)>;

inline constexpr int TitleString = 200;
inline constexpr int StringLimit = 59;  // characters kept of a string resource
inline constexpr std::string_view VersionText = " V3.00 6/93 ";

std::string MakeTitleText(std::string_view title);

// TitleText from string 200, PublisherLines[1..5] from strings 201 to 205.
void LoadStartupTexts(Program& program, const StringLookup& lookup);

}  // namespace zotal
