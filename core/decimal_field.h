#pragma once

// Reading a number out of a fixed text field, as the settings record, the problem file and the
// entry hold numbers. It reads; what a field may hold (a sign, a range) is its caller's rule.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zotal {

// As atoi reads: white space, an optional sign, then digits up to the first other character.
// nullopt when no digit follows, where atoi would give 0.
std::optional<int32_t> ParseDecimalField(std::string_view field);

}  // namespace zotal
