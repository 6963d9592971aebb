#include <gtest/gtest.h>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(RestoreStoredMode, LeavesCorrectionForTheRecordsModeOnly) {
    struct Case {
        const char* name;
        char mode;
        char stored;
        char expected;
    };
    const Case cases[] = {
        {"Tutorial", 'P', 'T', 'T'},
        {"Drill", 'P', 'D', 'D'},
        {"Test", 'P', 'X', 'X'},
        {"StandardTest", 'P', 'S', 'S'},
        // No settings file: the record is all zero bytes, and the zero byte comes back as is.
        {"NoFile", 'P', '\0', '\0'},
        {"UnknownLetterUnchanged", 'P', 'q', 'q'},
        {"OtherModeStays", 'D', 'T', 'D'},
        {"BlankModeStays", '\0', 'S', '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Subtraction);
        program.settings.Mode = c.mode;
        program.settings.FileRecord[settings_record::Mode] = c.stored;
        RestoreStoredMode(program);
        EXPECT_EQ(program.settings.Mode, c.expected);
        EXPECT_EQ(program.settings.FileRecord[5], c.stored);  // the record itself is not touched
    }
}

}  // namespace
}  // namespace zotal
