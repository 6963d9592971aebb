/*
 * Tests ChooseWorksheetProblems, which fills WorksheetPicks[1..12] with indices into a set made by
 * GenerateProblemSet, preferring pending problems whose operands are both non-zero. Choosing must
 * not change statuses, Remaining or the counters, and must return on empty or fully solved sets.
 * After a correction in mode 'P', it restores the mode byte kept in FileRecord[5] before drawing.
 * The harness steers random draws through its stuck value, its Queue and its state. The last test
 * prints with one harness and corrects with another, through WriteProblemFile and ReadProblemFile,
 * to show both see the same twelve problems in the same order.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::RawFor;
using testing::TempFolder;
using testing::WriteBytes;

// Picks are int16_t while Problems is indexed by size_t, so the cast happens once here.
Problem& At(Program& program, int index) {
    return program.drill.Problems[static_cast<std::size_t>(index)];
}

// A snapshot of every status, compared before and after to show choosing marks nothing.
std::vector<char> Statuses(const Program& program) {
    std::vector<char> all;
    for (const Problem& p : program.drill.Problems) {
        all.push_back(p.Status);
    }
    return all;
}

// Every pick names a problem of the set with two operands to print.
void ExpectPrintablePicks(Program& program) {
    // Only slots 1 to 12 hold picks.
    for (std::size_t i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const int16_t pick = program.drill.WorksheetPicks[i];
        // A pick must lie inside the generated set, not merely inside the table's capacity.
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, program.drill.ProblemCount);
        EXPECT_NE(At(program, pick).Top, 0);
        EXPECT_NE(At(program, pick).Bottom, 0);
    }
}

TEST(ChooseWorksheetProblems, PicksPendingProblemsWithTwoNonZeroOperands) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
    };
    const Case cases[] = {
        {"SubtractionLevel0", &Subtraction, 0}, {"SubtractionLevel2", &Subtraction, 2},
        {"SubtractionLevel5", &Subtraction, 5}, {"AdditionLevel0", &Addition, 0},
        {"AdditionLevel2", &Addition, 2},       {"AdditionLevel4", &Addition, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        GenerateProblemSet(program);
        // Half the set answered already: picks come from what is left.
        for (int i = 0; i < program.drill.ProblemCount; i += 2) {
            At(program, i).Status = Solved;
            --program.drill.Remaining;
        }
        // A non-zero counter that must survive choosing unchanged.
        program.drill.RightCount = 3;
        const auto statuses = Statuses(program);
        const int16_t remaining = program.drill.Remaining;

        ChooseWorksheetProblems(program);

        ExpectPrintablePicks(program);
        for (std::size_t i = 1; i <= 12; ++i) {
            const Problem& p = At(program, program.drill.WorksheetPicks[i]);
            EXPECT_EQ(p.Status, Pending) << i;
            // At subtraction level 0, tops stay at 5 or below and never fall under the bottom, so
            // no answer is negative.
            if (c.variant->Subtracts() && c.level == 0) {
                EXPECT_LE(p.Top, 5);
                EXPECT_GE(p.Top, p.Bottom);
            }
        }
        // Choosing leaves Current on the twelfth pick.
        EXPECT_EQ(program.drill.Current, program.drill.WorksheetPicks[12]);
        EXPECT_EQ(Statuses(program), statuses);
        EXPECT_EQ(program.drill.Remaining, remaining);
        EXPECT_EQ(program.drill.RightCount, 3);
    }
}

TEST(ChooseWorksheetProblems, SameProblemCanAppearTwice) {
    Harness h(Subtraction);
    h.program.settings.Level = 0;
    GenerateProblemSet(h.program);
    // Every random draw lands on problem 7, 3 - 1 at level 0, so duplicates must be allowed for
    // the loop to finish.
    h.stuck = RawFor(7, 21);  // 3 - 1
    ChooseWorksheetProblems(h.program);
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(h.program.drill.WorksheetPicks[i], 7) << i;
    }
}

TEST(ChooseWorksheetProblems, AfterCorrectionDrawsInTheStoredMode) {
    Harness h(Subtraction);
    Program& program = h.program;
    program.settings.Level = 0;
    GenerateProblemSet(program);
    program.settings.Mode = 'P';
    // FileRecord[5] is the byte ChooseWorksheetProblems reads back as the mode, as the check on
    // Mode below shows.
    program.settings.FileRecord[5] = 'D';
    program.drill.Current = 13;
    const std::array<int16_t, 12> drawn{9, 4, 20, 7, 8, 14, 12, 2, 19, 11, 5, 17};
    for (const int16_t index : drawn) {
        // Each queued value feeds one draw, and the picks must follow the queue's order exactly.
        h.Queue({index}, 21);
    }

    ChooseWorksheetProblems(program);
    EXPECT_EQ(program.settings.Mode, 'D');
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(program.drill.WorksheetPicks[i], drawn[i - 1]) << i;
    }
}

TEST(ChooseWorksheetProblems, StandardTestModeComesBackWithItsChoices) {
    Harness h(Addition);
    Program& program = h.program;
    program.settings.Level = 1;
    GenerateProblemSet(program);
    program.settings.Mode = 'P';
    program.settings.FileRecord[5] = 'S';

    ChooseWorksheetProblems(program);
    EXPECT_EQ(program.settings.Mode, 'S');
    ExpectPrintablePicks(program);
    // Restoring standard-test mode also fills the answer choices for the sheet.
    EXPECT_NE(Text(program.drill.ChoiceText[1]), "");
}

// When the set has no pending problem to print, the picks come from the whole set.
TEST(ChooseWorksheetProblems, FallsBackToTheWholeSet) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        bool solvePrintable;
        bool solveTheRest;
        // A value of -1 means Remaining is set to the counted pending problems.
        int16_t remaining;  // -1: as the statuses say
        char storedMode;
    };
    const Case cases[] = {
        {"AllSolved", &Subtraction, 0, true, true, -1, 'T'},
        {"AllSolvedLargestSet", &Addition, 2, true, true, -1, 'D'},
        {"OnlyZeroOperandsPending", &Subtraction, 2, true, false, -1, 'T'},
        {"CountSaysNoneLeft", &Addition, 0, false, false, 0, 'T'},
        {"StoredModeIsPaperwork", &Subtraction, 1, false, false, -1, 'P'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        GenerateProblemSet(program);
        int pending = 0;
        for (int i = 0; i < program.drill.ProblemCount; ++i) {
            Problem& p = At(program, i);
            // A problem counts as printable only when both operands are non-zero.
            const bool printable = p.Top != 0 && p.Bottom != 0;
            // Printable and non-printable problems are solved separately.
            // "OnlyZeroOperandsPending" solves only the printable ones, which leaves nothing worth
            // printing. "CountSaysNoneLeft" solves nothing but sets Remaining to 0.
            if (printable ? c.solvePrintable : c.solveTheRest) {
                p.Status = Solved;
            } else {
                ++pending;
            }
        }
        program.drill.Remaining = static_cast<int16_t>(c.remaining < 0 ? pending : c.remaining);
        program.settings.Mode = 'P';
        program.settings.FileRecord[5] = c.storedMode;
        const auto statuses = Statuses(program);

        ChooseWorksheetProblems(program);
        ExpectPrintablePicks(program);
        EXPECT_EQ(Statuses(program), statuses);
    }
}

// Neither a random source stuck on a solved problem nor an empty set may hang printing.
TEST(ChooseWorksheetProblems, AlwaysEnds) {
    {
        // Index 0 is 0 - 0, which is solved and not printable anyway, so a draw stuck on it can
        // never be accepted.
        SCOPED_TRACE("StuckOnASolvedProblem");
        Harness h(Subtraction);
        Program& program = h.program;
        program.settings.Level = 0;
        GenerateProblemSet(program);
        At(program, 0).Status = Solved;  // 0 - 0; the first pending one is 1 - 0
        --program.drill.Remaining;
        h.stuck = 0;
        ChooseWorksheetProblems(program);
        ExpectPrintablePicks(program);
    }
    {
        SCOPED_TRACE("EmptySet");
        // No GenerateProblemSet call is made, so there is nothing to pick from. The picks must
        // still stay inside ProblemCapacity.
        Harness h(Addition);
        h.program.settings.Mode = 'T';
        ChooseWorksheetProblems(h.program);
        for (std::size_t i = 1; i <= 12; ++i) {
            EXPECT_GE(h.program.drill.WorksheetPicks[i], 0);
            EXPECT_LT(h.program.drill.WorksheetPicks[i], ProblemCapacity);
        }
    }
}

// Printing stores the picks; correction in a later run steps through the same twelve.
TEST(ChooseWorksheetProblems, CorrectionShowsThePrintedProblemsInOrder) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        TempFolder folder;
        // 180 blank bytes, the size of twelve 15-character records, so the problem file exists
        // before printing writes into it.
        WriteBytes(folder.path() / std::string(variant->ProblemFile), std::string(180, ' '));

        Harness printing(*variant);
        printing.program.dataFolder = folder.path();
        printing.program.settings.Level = 4;
        GenerateProblemSet(printing.program);
        ChooseWorksheetProblems(printing.program);
        WriteProblemFile(printing.program);

        Harness correcting(*variant);
        // A different random state for the correcting run, so matching problems must come from the
        // file and not from equal draws.
        correcting.state = 7;
        correcting.program.dataFolder = folder.path();
        correcting.program.settings.Level = 4;
        GenerateProblemSet(correcting.program);
        ReadProblemFile(correcting.program);
        correcting.program.settings.Mode = 'P';
        // Current starts at 0 so the first NextProblem gives worksheet problem 1.
        correcting.program.drill.Current = 0;
        for (std::size_t i = 1; i <= 12; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(NextProblem(correcting.program), 0);
            const Problem& printed =
                printing.program.drill
                    .Problems[static_cast<std::size_t>(printing.program.drill.WorksheetPicks[i])];
            EXPECT_EQ(CurrentProblem(correcting.program).Top, printed.Top);
            EXPECT_EQ(CurrentProblem(correcting.program).Bottom, printed.Bottom);
            EXPECT_EQ(CurrentProblem(correcting.program).Result, printed.Result);
        }
        // After the twelfth printed problem the correction has nothing more to give.
        EXPECT_EQ(NextProblem(correcting.program), SetExhausted);
    }
}

}  // namespace
}  // namespace zotal
