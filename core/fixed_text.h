#pragma once

// The records keep their texts in fixed char arrays, as the files and the screen hold them.
// These helpers read and write such arrays without ever running past their end.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zotal {

template <std::size_t N>
using FixedText = std::array<char, N>;

// The text up to its terminator (or the whole array when it has none).
template <std::size_t N>
std::string_view Text(const FixedText<N>& text) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    return {text.data(), static_cast<std::size_t>(end - text.begin())};
}

// Copies as much of `source` as fits with a terminator.
template <std::size_t N>
void SetText(FixedText<N>& text, std::string_view source) {
    const std::size_t n = std::min(source.size(), N - 1);
    std::copy_n(source.begin(), n, text.begin());
    text[n] = '\0';
}

// printf-style formatting into `size` bytes, cut to fit with a terminator.
void FormatInto(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// printf-style formatting into a fixed array, cut to fit.
template <std::size_t N, typename... Args>
void FormatText(FixedText<N>& text, const char* format, Args... args) {
    FormatInto(text.data(), N, format, args...);
}

}  // namespace zotal
