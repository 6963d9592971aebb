/*
 * Checks how the problem file links a printed worksheet to a later correcting run. Each test
 * builds a Harness on a temporary folder through Make and writes or reads the file named by the
 * variant. It then compares bytes and table entries with three fixed sheets of twelve 15-byte
 * records, 180 bytes in all. Writing goes through WriteProblemFile, or through PrepareProblemFile,
 * whose FileReplacement holds the new bytes until Commit. Reading goes through ReadProblemFile
 * into entries 1 to 12, and the last test chains both, so a written record must read back as the
 * same problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/engine.h"
#include "harness.h"
#include "kit/file_size_limit.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Pairs a problem with its fixed-width record; Third is zero except on the three-row sheet.
struct Worksheet {
    Problem problem;
    std::string_view record;  // as the file holds it
};

// Twelve problems of the top subtraction level and their records.
const std::array<Worksheet, 12> SubtractionSheet{{
    {{47, 19, 0, 28}, "  47  19    28 "},
    {{9998, 11, 0, 9987}, "9998  11  9987 "},
    {{11, 11, 0, 0}, "  11  11     0 "},
    {{5, 3, 0, 2}, "   5   3     2 "},
    {{1000, 999, 0, 1}, "1000 999     1 "},
    {{20, 1, 0, 19}, "  20   1    19 "},
    {{305, 148, 0, 157}, " 305 148   157 "},
    {{4000, 3999, 0, 1}, "40003999     1 "},
    {{99, 98, 0, 1}, "  99  98     1 "},
    {{1003, 5, 0, 998}, "1003   5   998 "},
    {{12, 3, 0, 9}, "  12   3     9 "},
    {{5, 5, 0, 0}, "   5   5     0 "},
}};

// Two-row addition records: three 3-wide operand fields with a zero third, a 5-wide result and a
// trailing space, as in " 47"+" 19"+"  0"+"   66"+" " = 15 bytes. Wide values such as 998998 run
// together with no separator.
const std::array<Worksheet, 12> TwoRowSheet{{
    {{47, 19, 0, 66}, " 47 19  0   66 "},
    {{998, 998, 0, 1996}, "998998  0 1996 "},
    {{11, 11, 0, 22}, " 11 11  0   22 "},
    {{5, 5, 0, 10}, "  5  5  0   10 "},
    {{1, 20, 0, 21}, "  1 20  0   21 "},
    {{98, 11, 0, 109}, " 98 11  0  109 "},
    {{500, 499, 0, 999}, "500499  0  999 "},
    {{12, 13, 0, 25}, " 12 13  0   25 "},
    {{20, 20, 0, 40}, " 20 20  0   40 "},
    {{3, 4, 0, 7}, "  3  4  0    7 "},
    {{250, 750, 0, 1000}, "250750  0 1000 "},
    {{66, 77, 0, 143}, " 66 77  0  143 "},
}};

// Three-row records use the same layout with a real third addend; record 9 splits 555, 11 and 432
// only by column position.
const std::array<Worksheet, 12> ThreeRowSheet{{
    {{47, 19, 25, 91}, " 47 19 25   91 "},
    {{998, 998, 998, 2994}, "998998998 2994 "},
    {{11, 11, 11, 33}, " 11 11 11   33 "},
    {{98, 98, 98, 294}, " 98 98 98  294 "},
    {{12, 34, 56, 102}, " 12 34 56  102 "},
    {{100, 200, 300, 600}, "100200300  600 "},
    {{11, 98, 11, 120}, " 11 98 11  120 "},
    {{45, 45, 45, 135}, " 45 45 45  135 "},
    {{555, 11, 432, 998}, "555 11432  998 "},
    {{13, 14, 15, 42}, " 13 14 15   42 "},
    {{99, 11, 22, 132}, " 99 11 22  132 "},
    {{21, 22, 23, 66}, " 21 22 23   66 "},
}};

// Joins the twelve records in sheet order into the exact 180 bytes a file holding that sheet
// contains.
std::string FileOf(const std::array<Worksheet, 12>& sheet) {
    std::string bytes;
    for (const Worksheet& w : sheet) {
        bytes += w.record;
    }
    return bytes;
}

// Gathers all five fields so one EXPECT_EQ compares whole entries, status included.
auto Fields(const Problem& p) {
    return std::tuple(p.Top, p.Bottom, p.Third, p.Result, p.Status);
}

Problem& At(Program& program, int index) {
    return program.drill.Problems[static_cast<std::size_t>(index)];
}

// A table whose every entry is recognisable, with mixed statuses.
void FillTable(Program& program) {
    // Each entry gets Top 1000 + i and Third 7, and every third entry is Solved, so any entry a
    // read rewrites or leaves alone can be told apart; entry 5, for example, is {1005, 5, 7, -5,
    // Pending}.
    for (int i = 0; i < ProblemCapacity; ++i) {
        At(program, i) = Problem{1000 + i, i, 7, -5, i % 3 == 0 ? Solved : Pending};
    }
    // Counters get distinct nonzero values, so the tests see which ones a read resets and which it
    // keeps, such as ProblemCount staying 21.
    program.drill.ProblemCount = 21;
    program.drill.Remaining = 9;
    program.drill.RightCount = 3;
    program.drill.WrongCount = 4;
    program.drill.DeductionCount = 5;
}

class ProblemFileTest : public ::testing::Test {
  protected:
    // The file lives in the test's own temporary folder under the variant's name, so each test
    // starts from a folder it owns.
    std::filesystem::path File(const Variant& variant) const {
        return folder.path() / std::string(variant.ProblemFile);
    }

    // The level is set before any engine call because ReadProblemFile computes results from the
    // level in force.
    std::unique_ptr<Harness> Make(const Variant& variant, int16_t level) const {
        auto h = std::make_unique<Harness>(variant);
        h->program.dataFolder = folder.path();
        h->program.settings.Level = level;
        return h;
    }

    // Puts the sheet's problems into the table far apart and in falling order, and picks them.
    static void Pick(Program& program, const std::array<Worksheet, 12>& sheet) {
        // Pick i goes to entry 400 - 7i, so pick 1 lands at 393 and pick 12 at 316; table order
        // runs opposite to worksheet order, so the written records must follow the picks, not the
        // table.
        for (std::size_t i = 1; i <= 12; ++i) {
            const auto index = static_cast<int16_t>(400 - 7 * static_cast<int>(i));
            At(program, index) = sheet[i - 1].problem;
            // WorksheetPicks is filled from index 1; index 0 is not set here.
            program.drill.WorksheetPicks[i] = index;
        }
    }

    TempFolder folder;
};

struct SheetCase {
    const char* name;
    const Variant* variant;
    int16_t level;
    const std::array<Worksheet, 12>* sheet;
};

// Addition at level 3 gives two-row records and at level 4 three-row ones; subtraction runs at
// level 5, the level its sheet is built for.
const SheetCase Sheets[] = {
    {"Subtraction", &Subtraction, 5, &SubtractionSheet},
    {"AdditionTwoRows", &Addition, 3, &TwoRowSheet},
    {"AdditionThreeRows", &Addition, 4, &ThreeRowSheet},
};

TEST_F(ProblemFileTest, WriteStoresThePicksInWorksheetOrder) {
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.name);
        // The old file is 180 '#' bytes, so every expected byte must come from the write.
        WriteBytes(File(*c.variant), std::string(180, '#'));
        auto h = Make(*c.variant, c.level);
        Pick(h->program, *c.sheet);
        EXPECT_EQ(WriteProblemFile(h->program), FileFault::None);
        EXPECT_EQ(ReadBytes(File(*c.variant)), FileOf(*c.sheet));
        // After writing, Current rests on the twelfth pick, entry 316.
        EXPECT_EQ(h->program.drill.Current, h->program.drill.WorksheetPicks[12]);
    }
}

TEST_F(ProblemFileTest, WriteTouchesNothingBeyondTheRecords) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string tail = "\r\nextra bytes\x1a\0\xff";
    // The 30-byte and empty files show the write extends the file to the full 180 bytes instead of
    // stopping at the old end.
    const Case cases[] = {
        {"LongerFileKeepsItsTail", std::string(180, '#') + tail, FileOf(SubtractionSheet) + tail},
        {"ShorterFileGetsTheTwelve", std::string(30, '#'), FileOf(SubtractionSheet)},
        {"EmptyFileGetsTheTwelve", "", FileOf(SubtractionSheet)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(Subtraction), c.before);
        auto h = Make(Subtraction, 5);
        Pick(h->program, SubtractionSheet);
        WriteProblemFile(h->program);
        EXPECT_EQ(ReadBytes(File(Subtraction)), c.after);
    }
}

TEST_F(ProblemFileTest, WriteNeverCreatesTheFile) {
    // Both variants use level 3; the fault comes from the absent file alone.
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        auto h = Make(*variant, 3);
        Pick(h->program, variant->Subtracts() ? SubtractionSheet : TwoRowSheet);
        EXPECT_EQ(WriteProblemFile(h->program), FileFault::Missing);
        EXPECT_FALSE(std::filesystem::exists(File(*variant)));
    }
}

// The new problems wait beside the file: until they are committed the file keeps the last
// printed worksheet, and dropped they leave nothing behind.
TEST_F(ProblemFileTest, NewProblemsTakeThePlaceOfTheOldOnlyWhenCommitted) {
    // A tail follows the old records, so the committed file shows the bytes after the first 180
    // are kept.
    const std::string old = FileOf(TwoRowSheet) + "tail";
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "Committed" : "Dropped");
        WriteBytes(File(Subtraction), old);
        // Unusual permissions let the test check that the new contents keep the old file's mode.
        std::filesystem::permissions(File(Subtraction), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write |
                                                            std::filesystem::perms::group_read);
        auto h = Make(Subtraction, 5);
        Pick(h->program, SubtractionSheet);
        {
            // The enclosing block destroys the replacement before the checks below, so a dropped
            // replacement has already cleaned up.
            FileReplacement replacement = PrepareProblemFile(h->program);
            ASSERT_EQ(replacement.Fault(), FileFault::None);
            // Preparing alone leaves the file byte for byte as before.
            EXPECT_EQ(ReadBytes(File(Subtraction)), old);
            if (commit) {
                EXPECT_EQ(replacement.Commit(), FileFault::None);
            }
        }
        EXPECT_EQ(ReadBytes(File(Subtraction)), commit ? FileOf(SubtractionSheet) + "tail" : old);
        EXPECT_EQ(std::filesystem::status(File(Subtraction)).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read);
        // Only the problem file may remain in the folder, so any temporary file is gone after both
        // commit and drop.
        const auto entries = std::distance(std::filesystem::directory_iterator(folder.path()),
                                           std::filesystem::directory_iterator());
        EXPECT_EQ(entries, 1) << "no temporary file is left";
    }
}

// A file that cannot take the new problems says so before anything is printed, and stays as it
// was; so does whatever a link in its place points at.
TEST_F(ProblemFileTest, AFileThatCannotTakeTheProblemsSaysWhy) {
    // A second file that the link case points at; its contents must come through unchanged.
    const std::filesystem::path scratch = folder.path() / "grades.txt";
    const std::string old = FileOf(TwoRowSheet);
    struct Case {
        const char* name;
        FileFault fault;
        std::function<void(const std::filesystem::path&)> prepare;
        // When set, a file-size limit in bytes that holds while preparing and committing.
        std::optional<rlim_t> sizeLimit;
    };
    // The 100-byte limit is below the 180 bytes the records need, so preparing fails as DiskFull
    // while the old file stays in place.
    const Case cases[] = {
        {"Missing", FileFault::Missing, [](const auto&) {}, std::nullopt},
        {"LinkToAnotherFile", FileFault::Link,
         [&scratch](const auto& file) { std::filesystem::create_symlink(scratch, file); },
         std::nullopt},
        {"FolderInPlace", FileFault::NotAFile,
         [](const auto& file) { std::filesystem::create_directory(file); }, std::nullopt},
        {"DiskFull", FileFault::DiskFull, [&old](const auto& file) { WriteBytes(file, old); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears the folder left by the FolderInPlace case, not just a file or
        // link.
        std::filesystem::remove_all(File(Subtraction));
        WriteBytes(scratch, "the teacher's grades");
        c.prepare(File(Subtraction));
        auto h = Make(Subtraction, 5);
        Pick(h->program, SubtractionSheet);
        {
            // The limit lives only inside this block, so the reads below are not affected by it.
            std::optional<testing::FileSizeLimit> disk;
            if (c.sizeLimit) {
                disk.emplace(*c.sizeLimit);
            }
            FileReplacement replacement = PrepareProblemFile(h->program);
            EXPECT_EQ(replacement.Fault(), c.fault);
            // Commit returns the same fault Fault() reported, and the checks below show nothing
            // changed.
            EXPECT_EQ(replacement.Commit(), c.fault);
        }
        EXPECT_EQ(ReadBytes(scratch), "the teacher's grades");
        // A link must still point at the same target and a regular file keep its old bytes; a
        // folder is only counted.
        if (std::filesystem::is_symlink(File(Subtraction))) {
            EXPECT_EQ(std::filesystem::read_symlink(File(Subtraction)), scratch);
        } else if (std::filesystem::is_regular_file(File(Subtraction))) {
            EXPECT_EQ(ReadBytes(File(Subtraction)), old);
        }
        const auto entries = std::distance(std::filesystem::directory_iterator(folder.path()),
                                           std::filesystem::directory_iterator());
        // The scratch file plus whatever stands at the problem file's name; in the Missing case
        // nothing does, so there is one entry.
        EXPECT_EQ(entries, c.fault == FileFault::Missing ? 1 : 2) << "no temporary file is left";
    }
}

TEST_F(ProblemFileTest, ReadReplacesProblemsOneToTwelve) {
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(*c.variant), FileOf(*c.sheet) + "tail");
        // The file is made read-only to show that reading needs no write access.
        std::filesystem::permissions(File(*c.variant), std::filesystem::perms::owner_read);
        auto h = Make(*c.variant, c.level);
        Program& program = h->program;
        FillTable(program);
        // A copy of the whole table, for comparing statuses and untouched entries afterwards.
        const auto before = program.drill.Problems;
        // Fixed clock value the read must store as StartTime.
        h->now = 424242;

        EXPECT_EQ(ReadProblemFile(program), 0);

        const DrillState& d = program.drill;
        for (int i = 1; i <= 12; ++i) {
            SCOPED_TRACE(i);
            const Problem& expected = (*c.sheet)[static_cast<std::size_t>(i - 1)].problem;
            const Problem& read = At(program, i);
            EXPECT_EQ(read.Top, expected.Top);
            EXPECT_EQ(read.Bottom, expected.Bottom);
            EXPECT_EQ(read.Result, expected.Result);
            // Subtraction keeps FillTable's Third of 7, while addition takes the file's third
            // operand.
            EXPECT_EQ(read.Third, c.variant->Subtracts() ? 7 : expected.Third);
            // Statuses are never taken from the file.
            EXPECT_EQ(read.Status, before[static_cast<std::size_t>(i)].Status);
        }
        // Entry 0 and entries 13 and up lie outside the twelve and must be unchanged.
        EXPECT_EQ(Fields(d.Problems[0]), Fields(before[0]));
        for (std::size_t i = 13; i < before.size(); ++i) {
            EXPECT_EQ(Fields(d.Problems[i]), Fields(before[i])) << i;
        }
        // ProblemCount and Remaining keep FillTable's 21 and 9, Current moves to 13, one past the
        // twelve, and the answer counters restart.
        EXPECT_EQ(d.ProblemCount, 21);
        EXPECT_EQ(d.Remaining, 9);
        EXPECT_EQ(d.Current, 13);
        EXPECT_EQ(d.StartTime, 424242);
        EXPECT_EQ(d.RightCount, 0);
        EXPECT_EQ(d.WrongCount, 0);
        EXPECT_EQ(d.DeductionCount, 0);
    }
}

// The result is never read from the file: it follows the operands and the level in force.
TEST_F(ProblemFileTest, ReadComputesTheResultForTheLevelInForce) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        std::string_view record;
        std::array<int32_t, 4> expected;  // top, bottom, third, result
    };
    // Every record states 9999 as its result, so each expected result comes from the operands.
    // Level 4 gives 47 + 19 + 25 = 91, level 3 gives 47 + 19 = 66, and subtraction gives 47 - 19 =
    // 28.
    const Case cases[] = {
        {"ThreeRowsAddTheThird", &Addition, 4, " 47 19 25 9999 ", {47, 19, 25, 91}},
        {"ThreeRowsAddAZeroThird", &Addition, 4, " 11 11  0 9999 ", {11, 11, 0, 22}},
        {"TwoRowsIgnoreTheThird", &Addition, 3, " 47 19 25 9999 ", {47, 19, 25, 66}},
        {"TopThreeRowLevel", &Addition, 6, "998998998 9999 ", {998, 998, 998, 2994}},
        {"TopTwoRowLevel", &Addition, 5, "998998998 9999 ", {998, 998, 998, 1996}},
        {"LevelAboveTheTableAsLevel6", &Addition, 99, " 47 19 25 9999 ", {47, 19, 25, 91}},
        {"LevelBelowTheTableAsLevel0", &Addition, -1, " 47 19 25 9999 ", {47, 19, 25, 66}},
        {"NumbersWrittenLeftAligned", &Addition, 4, "1  2  3       ", {1, 2, 3, 6}},
        {"SubtractionDifference", &Subtraction, 3, "  47  19  9999 ", {47, 19, 7, 28}},
        {"SubtractionDigitThenJunk", &Subtraction, 3, "  47 9xy  9999 ", {47, 9, 7, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        for (int i = 0; i < 12; ++i) {
            // Each record is padded with spaces to 15 bytes and repeated twelve times; the 14-byte
            // left-aligned record gets one space.
            file += std::string(c.record).append(15 - c.record.size(), ' ');
        }
        // In "9xy" only the leading digit counts, giving 47 - 9 = 38, and subtraction keeps the
        // table's Third of 7.
        WriteBytes(File(*c.variant), file);
        auto h = Make(*c.variant, c.level);
        FillTable(h->program);
        ReadProblemFile(h->program);
        for (int i = 1; i <= 12; ++i) {
            const Problem& p = At(h->program, i);
            EXPECT_EQ((std::array{p.Top, p.Bottom, p.Third, p.Result}), c.expected) << i;
        }
    }
}

TEST_F(ProblemFileTest, ReadLeavesEntriesWithoutAProblemAlone) {
    struct Case {
        const char* name;
        const Variant* variant;
        std::optional<std::string> file;  // nullopt: no file
        std::vector<int> replaced;        // entries that take the file's problem
    };
    // Overwrites record n, counted from 1, at byte (n - 1) * 15; record 5 starts at byte 60.
    const auto with = [](const std::array<Worksheet, 12>& sheet, int record,
                         std::string_view bytes) {
        std::string file = FileOf(sheet);
        file.replace(static_cast<std::size_t>((record - 1) * 15), 15, bytes);
        return file;
    };
    // The corrupting cases touch only record 5, so the other eleven must still be replaced.
    const std::vector<int> allBut5{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    // A 52-byte file holds three whole records (45 bytes) and seven bytes of the fourth, so only 1
    // to 3 are replaced; 179 bytes leave the twelfth one byte short. A negative number, a
    // subtraction top below its bottom, or a blank third at three-row level 4 rejects the record.
    const Case cases[] = {
        {"MissingFile", &Subtraction, std::nullopt, {}},
        {"EmptyFile", &Addition, "", {}},
        {"ShortFile", &Subtraction, FileOf(SubtractionSheet).substr(0, 52), {1, 2, 3}},
        {"ElevenRecords",
         &Addition,
         FileOf(ThreeRowSheet).substr(0, 179),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"Junk", &Subtraction, with(SubtractionSheet, 5, "abcdefghijklmno"), allBut5},
        {"Blanks", &Addition, with(ThreeRowSheet, 5, std::string(15, ' ')), allBut5},
        {"ZeroBytes", &Addition, with(ThreeRowSheet, 5, std::string(15, '\0')), allBut5},
        {"TopBelowBottom", &Subtraction, with(SubtractionSheet, 5, "  19  47   -28 "), allBut5},
        {"NegativeNumber", &Subtraction, with(SubtractionSheet, 5, "  -5   3    -8 "), allBut5},
        {"BlankThird", &Addition, with(ThreeRowSheet, 5, " 47 19      66 "), allBut5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes any file left by the previous case, so MissingFile really has none.
        std::filesystem::remove(File(*c.variant));
        if (c.file) {
            WriteBytes(File(*c.variant), *c.file);
        }
        // Level 4 throughout; for subtraction, record 2's 9998 is still replaced, so reading does
        // not hold operands to the level's bound.
        auto h = Make(*c.variant, 4);
        Program& program = h->program;
        FillTable(program);
        const auto before = program.drill.Problems;
        // Replaced entries are compared with the sheet the test file was built from.
        const auto& sheet = c.variant->Subtracts() ? SubtractionSheet : ThreeRowSheet;
        h->now = 777;

        ReadProblemFile(program);
        for (int i = 1; i <= 12; ++i) {
            SCOPED_TRACE(i);
            const bool replaced =
                std::find(c.replaced.begin(), c.replaced.end(), i) != c.replaced.end();
            const Problem& read = At(program, i);
            if (replaced) {
                EXPECT_EQ(read.Top, sheet[static_cast<std::size_t>(i - 1)].problem.Top);
                EXPECT_EQ(read.Result, sheet[static_cast<std::size_t>(i - 1)].problem.Result);
            } else {
                // A rejected or absent record leaves the whole entry, status included, as it was.
                EXPECT_EQ(Fields(read), Fields(before[static_cast<std::size_t>(i)]));
            }
        }
        // Current, clock and counters are reset even when no record was read, as the missing and
        // empty files show.
        EXPECT_EQ(program.drill.Current, 13);
        EXPECT_EQ(program.drill.StartTime, 777);
        EXPECT_EQ(program.drill.RightCount, 0);
        EXPECT_EQ(program.drill.WrongCount, 0);
        EXPECT_EQ(program.drill.DeductionCount, 0);
        if (c.file) {
            EXPECT_EQ(ReadBytes(File(*c.variant)), *c.file) << "reading never writes";
        } else {
            EXPECT_FALSE(std::filesystem::exists(File(*c.variant)));
        }
    }
}

// What one run prints, a later run corrects.
TEST_F(ProblemFileTest, WrittenWorksheetReadsBackInALaterRun) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
    };
    // Covers three- and four-digit subtraction operands and both two-row and three-row addition
    // layouts.
    const Case cases[] = {
        {"SubtractionLevel4", &Subtraction, 4},
        {"SubtractionLevel5", &Subtraction, 5},
        {"AdditionLevel5", &Addition, 5},
        {"AdditionLevel6", &Addition, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A blank 180-byte file is created first because writing never creates one.
        WriteBytes(File(*c.variant), std::string(180, ' '));
        auto printing = Make(*c.variant, c.level);
        GenerateProblemSet(printing->program);
        for (std::size_t i = 1; i <= 12; ++i) {
            // Picks go to entries 99 - 8i, from 91 down to 3, all inside the hundred drawn
            // problems.
            printing->program.drill.WorksheetPicks[i] = static_cast<int16_t>(99 - 8 * i);
        }
        WriteProblemFile(printing->program);

        auto correcting = Make(*c.variant, c.level);
        correcting->state = 99;  // a set of its own, as a later run draws
        GenerateProblemSet(correcting->program);
        // The read overwrites entries 1 to 12 of the second set, so these are compared with the
        // picked entries of the first run.
        ReadProblemFile(correcting->program);
        for (std::size_t i = 1; i <= 12; ++i) {
            SCOPED_TRACE(i);
            const Problem& printed =
                printing->program.drill.Problems[static_cast<std::size_t>(99 - 8 * i)];
            const Problem& read = correcting->program.drill.Problems[i];
            EXPECT_EQ(read.Top, printed.Top);
            EXPECT_EQ(read.Bottom, printed.Bottom);
            EXPECT_EQ(read.Result, printed.Result);
            // Subtraction records have no third field, so only addition compares it.
            if (!c.variant->Subtracts()) {
                EXPECT_EQ(read.Third, printed.Third);
            }
        }
    }
}

}  // namespace
}  // namespace zotal
