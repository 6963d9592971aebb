#pragma once

// Where the work window puts the problem on screen. The level's layout holds the places as
// the engine tables them; drawn in our fonts, some would cover what a child reads, so on screen
// they move by the least that keeps them clear:
//  - a row closer to the row above than that row's digits reach moves down until it is clear
//    of them (on the two-row levels the round digits of the top row reach a little below the
//    bottom row's place, and the bottom row's background would cut them off);
//  - the sign moves left until it is clear of a four-digit number in its row.

#include <string_view>

#include "core/level_layout.h"
#include "platform/pens.h"

namespace ui {

// `level` as the window draws it with `digitPen`, whose sign `sign` shares the pen's font.
zotal::LevelLayout ScreenLayout(const zotal::LevelLayout& level, const platform::TTextPen& digitPen,
                                std::string_view sign);

// Where the counters' rows end: the Wrong count's box reaches down to here.
inline constexpr int CountersBottom = 50;

}  // namespace ui
