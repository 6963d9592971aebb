/*
 * Turns the twelve problems named by WorksheetPicks[1..12] into fixed-pitch text rows with y
 * positions: three blocks of four problems, each block a top row, a second row (and on three-row
 * levels a third), then a dashed rule. FourDigits decides both the field width and the pen size,
 * so WorksheetRows and WorksheetTextSize always agree on it, and ThreeRows decides the block
 * spacing.
 */
#include "worksheet_rows.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/program.h"

namespace paperwork {

namespace {

using zotal::Problem;

bool FourDigits(const zotal::Program& program) {
    return program.variant->Subtracts() && zotal::TableLevel(program) == 5;
}

bool ThreeRows(const zotal::Program& program) {
    return program.variant->ThreeRows[static_cast<std::size_t>(zotal::TableLevel(program))];
}

// Four fields of one row: `sign` (a blank or the operation's sign) and the number in `width`.
std::string Row(const std::array<int, 4>& numbers, char sign, int width) {
    std::string text;
    for (const int n : numbers) {
        char field[16];
        // Each field is a space, the sign, then the number right-aligned in `width`: with sign '-'
        // and width 3, 19 becomes " - 19"; a number wider than `width` widens its field and pushes
        // the rest of the row out of column.
        std::snprintf(field, sizeof field, " %c%*d", sign, width, n);
        text += field;
    }
    return text;
}

std::string Rule(int width) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // The two spaces stand where Row puts its space and sign, so each run of dashes sits under
        // its number's digits.
        text += "  " + std::string(static_cast<std::size_t>(width), '-');
    }
    return text;
}

}  // namespace

int WorksheetTextSize(const zotal::Program& program) {
    return FourDigits(program) ? 30 : 40;
}

std::vector<WorksheetRow> WorksheetRows(const zotal::Program& program) {
    const int width = FourDigits(program) ? 4 : 3;
    const bool threeRows = ThreeRows(program);
    const char sign = program.variant->SignText.empty() ? ' ' : program.variant->SignText[0];
    const int blockHeight = threeRows ? 230 : 180;

    std::vector<WorksheetRow> rows;
    for (int block = 0; block < 3; ++block) {
        std::array<const Problem*, 4> picks{};
        for (std::size_t i = 0; i < 4; ++i) {
            // Slot 0 of WorksheetPicks is never read: block 1, i 2 reads pick 1*4+2+1 = 7. A pick
            // outside 0..ProblemCapacity-1 is clamped to the nearest end, so it never indexes past
            // Problems.
            const auto pick =
                program.drill.WorksheetPicks[static_cast<std::size_t>(block * 4) + i + 1];
            picks[i] = &program.drill.Problems[static_cast<std::size_t>(
                std::clamp<int>(pick, 0, zotal::ProblemCapacity - 1))];
        }
        auto field = [&](int32_t Problem::*member) {
            std::array<int, 4> numbers{};
            for (std::size_t i = 0; i < 4; ++i) {
                numbers[i] = picks[i]->*member;
            }
            return numbers;
        };
        // Block tops are 50, 230 and 410 with two operand rows (blockHeight 180), and 50, 280 and
        // 510 with three (blockHeight 230).
        const int top = blockHeight * block + 50;
        rows.push_back({top, Row(field(&Problem::Top), ' ', width)});
        // Only the last operand row carries the sign; the rule follows 30 units below it.
        if (threeRows) {
            rows.push_back({top + 50, Row(field(&Problem::Bottom), ' ', width)});
            rows.push_back({top + 100, Row(field(&Problem::Third), sign, width)});
            rows.push_back({top + 130, Rule(width)});
        } else {
            rows.push_back({top + 50, Row(field(&Problem::Bottom), sign, width)});
            rows.push_back({top + 80, Rule(width)});
        }
    }
    return rows;
}

}  // namespace paperwork
