/*
 * Checks that StartWorksheetCorrection, called from any drill mode, switches the program to mode
 * 'P', puts the drill back before problem 1 and resets its counters and clock, and leaves the
 * stored mode byte alone. The first NextProblem call after it then loads the twelve problems from
 * subprob.$$$ if that file is in the data folder. If the file is missing, the generated set stays
 * in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::TempFolder;
using testing::WriteBytes;

// Twelve subtraction records, 51 - 20 up to 62 - 20.
std::string Worksheet() {
    std::string file;
    for (int i = 1; i <= 12; ++i) {
        char record[16];
        // Each record is 15 characters: top, bottom, two spaces, result and a trailing space, so i
        // = 1 gives "  51  20    31 " and twelve records make 180 characters.
        std::snprintf(record, sizeof record, "%4d%4d  %4d ", 50 + i, 20, 30 + i);
        file += record;
    }
    return file;
}

// Whatever the mode and however far the drill had gone, the correction starts on worksheet
// problem 1 with fresh counters; a missing file still starts it, on what the table holds.
TEST(StartWorksheetCorrection, StartsOnProblemOneInModeP) {
    struct Case {
        const char* name;
        char mode;
        bool fileThere;
    };
    const Case cases[] = {
        {"FromTutorial", 'T', true},     {"FromDrill", 'D', true}, {"FromTest", 'X', true},
        {"FromStandardTest", 'S', true}, {"Again", 'P', true},     {"WithoutAFile", 'T', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Subtraction);
        TempFolder folder;
        Program& program = h.program;
        program.dataFolder = folder.path();
        if (c.fileThere) {
            WriteBytes(folder.path() / "subprob.$$$", Worksheet());
        }
        program.settings.Level = 3;
        GenerateProblemSet(program);
        program.settings.Mode = c.mode;
        // The stored mode, which the correction must keep so the drill can return to it
        // afterwards.
        program.settings.FileRecord[settings_record::Mode] = 'D';
        NextProblem(program);
        DrillState& d = program.drill;
        d.RightCount = 5;
        d.WrongCount = 2;
        d.DeductionCount = 1;
        // Snapshot taken after a drill step, so the missing-file case can show the table was not
        // regenerated.
        ShowRightAnswer(program);
        const Problem first = d.Problems[1];
        // Moving the harness clock proves StartTime is stamped anew rather than kept from the
        // drill.
        h.now += 300;

        StartWorksheetCorrection(program);
        EXPECT_EQ(program.settings.Mode, 'P');
        EXPECT_EQ(program.settings.FileRecord[settings_record::Mode], 'D');  // to come back to
        EXPECT_EQ(d.Current, 0);
        EXPECT_EQ(d.RightCount + d.WrongCount + d.DeductionCount, 0);
        EXPECT_EQ(d.StartTime, h.now);
        EXPECT_EQ(d.AdvancePending, 'n');

        // A return of 0 means a problem was taken; the exhausted case returns SetExhausted
        // instead.
        ASSERT_EQ(NextProblem(program), 0);
        EXPECT_EQ(d.Current, 1);
        if (c.fileThere) {
            // 51 and 62 are the tops of the first and last records Worksheet() writes.
            EXPECT_EQ(d.Problems[1].Top, 51);
            EXPECT_EQ(d.Problems[12].Top, 62);
            // TopText holds the top right-aligned in four characters, the same width as in the
            // file.
            EXPECT_EQ(Text(d.TopText), "  51");
        } else {
            EXPECT_EQ(d.Problems[1].Top, first.Top);
        }
    }
}

}  // namespace
}  // namespace zotal
