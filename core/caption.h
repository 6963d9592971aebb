#pragma once

// The work window's caption, "Subtraction <- Level 11-99 -> <-   Drill  ->": the operation
// word, the level part and a mode part of 15 characters, laid over one another at the places
// the settings give them. The parts come in as data, so a window can lay its translated parts
// the same way as the engine lays the English ones.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "variant.h"

namespace zotal {

inline constexpr std::size_t ModePartLength = 15;

struct CaptionTexts {
    std::string operationWord;  // with its trailing blank
    std::string defaultLevelPart;
    std::array<std::string, MaxLevels> levelParts;
    std::string tutorial;
    std::string drill;
    std::string test;
    std::string standard;
};

// The English parts of `variant`.
CaptionTexts EnglishCaptionTexts(const Variant& variant);

// The caption for the level and mode, cut to 99 characters. A level of no part writes none; a
// mode letter of no part counts as Tutorial, as a new problem set makes it.
std::string ComposeCaption(const CaptionTexts& texts, int level, char mode);

}  // namespace zotal
