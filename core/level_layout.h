#pragma once

#include <cstdint>

namespace zotal {

// The ten level-dependent places of the work window, in its logical units.
struct LevelLayout {
    int16_t NumberX = 0;
    int16_t SignX = 0;
    int16_t BarX = 0;
    int16_t TopY = 0;
    int16_t BottomY = 0;
    int16_t ThirdY = 0;
    int16_t AnswerY = 0;
    int16_t SignY = 0;
    int16_t BarY = 0;
    int16_t DigitHeight = 0;

    friend bool operator==(const LevelLayout&, const LevelLayout&) = default;
};

// What reading the settings puts in place before a level's layout replaces it; a level outside
// the variant's table keeps these.
inline constexpr LevelLayout StartLayout{50, 10, 50, 50, 130, 210, 290, 130, 300, 100};

}  // namespace zotal
