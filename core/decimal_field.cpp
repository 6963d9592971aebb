/*
 * Reads a signed decimal integer from the start of a text field, skipping leading white space and
 * stopping at the first non-digit, so "  -42abc" gives -42.
 */
#include "decimal_field.h"

#include <cctype>

namespace zotal {

std::optional<int32_t> ParseDecimalField(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    // A sign with no digit after it, or an empty or blank field, reads as nothing.
    if (i == field.size() || !std::isdigit(static_cast<unsigned char>(field[i]))) {
        return std::nullopt;
    }
    int32_t value = 0;
    for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace zotal
