#pragma once

// One running program: its variant, the two program-wide records, the work window's layout,
// where its files are, and the clock and random source it draws on. Tests build one fresh and
// replace the clock and the random source to make every run repeatable.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "answer_record.h"
#include "caption.h"
#include "drill_state.h"
#include "level_layout.h"
#include "settings.h"
#include "variant.h"

namespace zotal {

struct Program {
    explicit Program(const Variant& variant);

    const Variant* variant;
    Settings settings;
    DrillState drill;
    LevelLayout layout = StartLayout;
    std::filesystem::path dataFolder = ".";
    // The checking worksheet's id while a correction takes the answers of one (the problem file
    // held the sheet its side file names when the correction began); empty otherwise.
    std::string checkingSheetId;

    // The parts BuildCaption lays the caption from: English, unless the program hands in those
    // of the user's language.
    CaptionTexts captionTexts;

    std::string TitleText;
    std::array<std::string, 51> PublisherLines;  // [1..5] used

    // Elapsed time: whole seconds of a steady clock, which setting the time of day never moves.
    std::function<int32_t()> Clock;
    // The time of day in whole seconds, for the seed.
    std::function<int64_t()> WallClock;
    std::function<int()> Random;  // 0 to 32767
    std::function<void(uint32_t)> Seed;
    // Called over and over while WaitSeconds waits, so a window can keep its screen alive;
    // answers false when the wait is to end at once (its window is closing).
    std::function<bool()> WaitHook;
    // Hears every answer checked, Answer shown, problem skipped and choice taken; may be empty.
    std::function<void(const AnswerRecord&)> AnswerSink;
    // Hears the work window close; may be empty.
    std::function<void()> SessionEndSink;
};

// d x K / 32768 in 32 bits: a whole number from 0 to K - 1.
int32_t Draw(Program& program, int32_t bound);

// Seeds the random source from the time of day in seconds, as start-up and a new work window do.
void SeedFromClock(Program& program);

// The level every table lookup uses: the stored level, moved into the variant's table.
int16_t TableLevel(const Program& program);

// The problem at `Current`, which always names an entry of the table.
Problem& CurrentProblem(Program& program);

std::filesystem::path DataFile(const Program& program, std::string_view name);

}  // namespace zotal
