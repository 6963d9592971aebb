/*
 * Exercises reading and saving the settings file that the Addition and Subtraction programs share,
 * which holds one 101-byte record for each. Addition's record sits at byte 0 and Subtraction's at
 * byte 200, with 99 unrelated bytes between and a tail after. DiskRecord and Between fill bytes no
 * program owns with control and high bytes, so any conversion or stray write shows as a mismatch.
 * Each SettingsFileTest has its own TempFolder, and Make points a Program at it before
 * ReadSettings decodes the record into Settings and keeps its raw bytes in FileRecord. The save
 * tests compare the whole file byte for byte for short, missing, unwritable and foreign files.
 */
#include <gtest/gtest.h>

#include <grp.h>  // setgroups
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"
#include "harness.h"
#include "kit/file_size_limit.h"

namespace zotal {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The record's field bytes are: switches at 0 to 4, mode at 5, level at 6 and 7, interval at 8 to
// 10, name at 11 to 30, and the no-break switch at 40.
struct RecordFields {
    std::string_view switches = "NNNNN";
    char mode = 'T';
    std::string_view level = " 0";
    std::string_view interval = " 10";
    std::string_view name;  // zero padded to 20 bytes
    char noBreak = 'N';
    char fillerSeed = 'a';  // keeps the unowned bytes of different records apart
};

// One settings record as it stands on disk: record bytes 0 to 98, then CR LF.
std::string DiskRecord(const RecordFields& f) {
    // The string starts all zero, so a short name leaves zero bytes up to byte 30. Only bytes 31
    // to 98 get filler, shifted by fillerSeed so the two records differ.
    std::string r(101, '\0');
    for (std::size_t i = 31; i < 99; ++i) {
        r[i] = static_cast<char>(f.fillerSeed + static_cast<char>(i % 40));
    }
    // Bytes that any text-mode conversion would change or stop at.
    r[45] = '\r';
    r[46] = '\n';
    r[60] = '\x1a';
    r[70] = '\0';
    r[80] = '\xff';
    // Byte 98 is the record's last owned byte. As a CR it makes the record end CR CR LF, and
    // InMemory keeps this first CR as data.
    r[98] = '\r';
    r.replace(0, 5, f.switches);
    r[5] = f.mode;
    r.replace(6, 2, f.level);
    r.replace(8, 3, f.interval);
    r.replace(11, f.name.size(), f.name);
    r[40] = f.noBreak;
    r[99] = '\r';
    r[100] = '\n';
    return r;
}

// Bytes 101 to 199, which belong to neither program.
std::string Between() {
    std::string b(99, '\0');
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<char>(0x80 + i % 60);
    }
    // The LF comes before the CR, the reverse of a line end. Every other byte lies from 0x80 to
    // 0xBB.
    b[10] = '\n';
    b[11] = '\r';
    return b;
}

// The two records differ in switches, mode, level, name, no-break switch and filler, so reading
// the wrong offset fails at once.
const RecordFields AdditionRecord{"YNYNY", 'D', " 4", " 25", "Alexandra Smith", 'Y', 'A'};
const RecordFields SubtractionRecord{"NYNYN", 'S', " 2", " 25", " Bo Kim", 'N', 'a'};
const std::string Tail = "bytes after both records";

// Addition's record takes bytes 0 to 100, the unowned bytes 101 to 199, Subtraction's record 200
// to 300, and Tail starts at 301.
std::string BothRecords() {
    return DiskRecord(AdditionRecord) + Between() + DiskRecord(SubtractionRecord) + Tail;
}

std::string CaptionOf(const Program& program) {
    return std::string(Text(program.settings.Caption));
}

std::string NameOf(const Program& program) {
    return std::string(Text(program.settings.Name));
}

// The record as the program should hold it after reading `disk`: bytes 0 to 98, then LF.
std::string InMemory(const std::string& disk) {
    // Only disk bytes 0 to 98 are kept and the CR LF becomes one LF, so FileRecord holds 100
    // bytes.
    return disk.substr(0, 99) + "\n";
}

std::string FileRecordOf(const Program& program) {
    return std::string(program.settings.FileRecord.data(), program.settings.FileRecord.size());
}

class SettingsFileTest : public ::testing::Test {
  protected:
    // Both programs use this one file name inside the test's folder.
    std::filesystem::path File() const { return folder.path() / "zotal.$$$"; }

    // A program of `variant` whose data folder is this test's.
    Program Make(const Variant& variant) const {
        Program program(variant);
        program.dataFolder = folder.path();
        return program;
    }

    TempFolder folder;
};

TEST_F(SettingsFileTest, EachProgramReadsItsOwnRecord) {
    WriteBytes(File(), BothRecords());
    struct Case {
        const char* name;
        const Variant* variant;
        const RecordFields* record;
        int16_t level;
        char mode;
        const char* switches;  // the five scoring switches, then the no-break switch
        const char* userName;
        std::string_view caption;
    };
    const Case cases[] = {
        {"Addition", &Addition, &AdditionRecord, 4, 'D', "YNYNYY", "Alexandra",
         "Addition <- Level 11-99, 3 Rows ->  <-   Drill  ->"},
        {"Subtraction", &Subtraction, &SubtractionRecord, 2, 'S', "NYNYNN", " Bo",
         "Subtraction <- Level 0-20 ->  <- Standard ->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program = Make(*c.variant);
        ReadSettings(program);
        const Settings& s = program.settings;
        EXPECT_EQ(s.Level, c.level);
        EXPECT_EQ(s.Mode, c.mode);
        // SubtractWrong is record byte 0 through DeductAnswer at byte 4, then byte 40. Addition's
        // YNYNY plus its 'Y' at byte 40 gives YNYNYY.
        const std::string switches{s.SubtractWrong, s.DivideByTime, s.DeductLookup,
                                   s.DeductPicture, s.DeductAnswer, s.NoBreak};
        EXPECT_EQ(switches, c.switches);
        EXPECT_EQ(s.BreakInterval, 10) << "the file's interval is ignored";
        EXPECT_EQ(NameOf(program), c.userName);
        EXPECT_EQ(CaptionOf(program), c.caption);
        // Both levels are above zero, so the direction is 'l'; LevelFieldGivesLevelAndDirection
        // covers the rule.
        EXPECT_EQ(program.drill.Direction, 'l');
        EXPECT_EQ(Text(program.drill.DirectionText), "L");
        EXPECT_EQ(FileRecordOf(program), InMemory(DiskRecord(*c.record)));
    }
}

TEST_F(SettingsFileTest, NameEndsAtItsFirstBlankAfterTheFirstCharacter) {
    struct Case {
        const char* name;
        std::string_view field;
        std::string_view expected;
    };
    // The cut falls at the first blank at index 1 or later, so a leading blank stays and '  x'
    // keeps only its first blank. A field of 20 non-blank bytes is kept whole, and the read stops
    // at 20 though filler follows at byte 31.
    const Case cases[] = {
        {"TwoWords", "Ann Lee", "Ann"},
        {"LeadingBlankKept", " Bo Kim", " Bo"},
        {"TwoLeadingBlanks", "  x", " "},
        {"FullTwentyCharacters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"TrailingBlank", "Kim ", "Kim"},
        {"Empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFields fields;
        fields.name = c.field;
        WriteBytes(File(), DiskRecord(fields));
        Program program = Make(Addition);
        ReadSettings(program);
        EXPECT_EQ(NameOf(program), c.expected);
    }
}

TEST_F(SettingsFileTest, LevelFieldGivesLevelAndDirection) {
    struct Case {
        const char* name;
        std::string_view field;
        int16_t level;
        char direction;
    };
    // The level is read as a leading integer: leading blanks are skipped, a sign and digits are
    // read up to the first non-digit, and no digits give 0. The direction is 'l' only for a level
    // above zero, so 0 and -1 both give 'r'.
    const Case cases[] = {
        {"One", " 1", 1, 'l'},       {"Three", " 3", 3, 'l'},
        {"Zero", " 0", 0, 'r'},      {"NoLeadingBlank", "05", 5, 'l'},
        {"Blank", "  ", 0, 'r'},     {"ZeroBytes", std::string_view("\0\0", 2), 0, 'r'},
        {"NoDigits", "ab", 0, 'r'},  {"DigitThenJunk", "6x", 6, 'l'},
        {"Negative", "-1", -1, 'r'}, {"TwoDigits", "99", 99, 'l'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFields fields;
        fields.level = c.field;
        WriteBytes(File(), DiskRecord(fields));
        Program program = Make(Addition);
        program.drill.Direction = c.direction == 'l' ? 'r' : 'l';  // the read must set it
        ReadSettings(program);
        EXPECT_EQ(program.settings.Level, c.level);
        EXPECT_EQ(program.drill.Direction, c.direction);
        EXPECT_EQ(Text(program.drill.DirectionText), c.direction == 'l' ? "L" : "R");
    }
}

TEST(SettingsCaption, FollowsLevelAndMode) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        char mode;
        std::string_view caption;
    };
    // The caption is the program name, then a level range only while the level is in the table,
    // then the mode part; '\0' and 'P' keep Tutorial. Addition's Standard part is '<Standard
    // Test>'. It follows a level part after one space but joins the name with no space.
    const Case cases[] = {
        {"SubtractionDrill", &Subtraction, 3, 'D', "Subtraction <- Level 11-99 ->  <-   Drill  ->"},
        {"SubtractionTutorial", &Subtraction, 0, 'T',
         "Subtraction <- Level 0-5 ->  <- Tutorial ->"},
        {"SubtractionTest", &Subtraction, 4, 'X', "Subtraction <- Level 11-999 ->  <-   Test   ->"},
        {"SubtractionStandard", &Subtraction, 5, 'S',
         "Subtraction <- Level 11-9999 ->  <- Standard ->"},
        {"AdditionStandard", &Addition, 4, 'S',
         "Addition <- Level 11-99, 3 Rows -> <Standard Test>"},
        {"AdditionLongest", &Addition, 6, 'T',
         "Addition <- Level 11-999, 3 Rows ->  <- Tutorial ->"},
        {"AdditionDrill", &Addition, 1, 'D', "Addition <- Level 0-10 ->  <-   Drill  ->"},
        {"SubtractionLevelSixHasNoLevelPart", &Subtraction, 6, 'T', "Subtraction <- Tutorial ->"},
        {"NegativeLevelHasNoLevelPart", &Subtraction, -1, 'D', "Subtraction <-   Drill  ->"},
        {"AdditionFarAbove", &Addition, 99, 'X', "Addition <-   Test   ->"},
        {"AdditionLevelSeven", &Addition, 7, 'S', "Addition<Standard Test>"},
        {"NoModeKeepsTheDefault", &Subtraction, 0, '\0',
         "Subtraction <- Level 0-5 ->  <- Tutorial ->"},
        {"PaperworkModeKeepsTheDefault", &Addition, 0, 'P',
         "Addition <- Level 0-5 ->  <- Tutorial ->"},
        // Generation turns any other letter into Tutorial, so the caption says so at once.
        {"UnknownModeReadsAsTutorial", &Subtraction, 3, 'Q',
         "Subtraction <- Level 11-99 ->  <- Tutorial ->"},
    };
    // One program per variant for all rows, so a caption left over from a longer one shows.
    Program subtraction(Subtraction);
    Program addition(Addition);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program& program = c.variant == &Subtraction ? subtraction : addition;
        program.settings.Level = c.level;
        program.settings.Mode = c.mode;
        BuildCaption(program);
        EXPECT_EQ(CaptionOf(program), c.caption);
    }
}

TEST(SettingsCaption, SelectsTheLayoutOfTheLevel) {
    // The expected layouts are whole values, compared field by field with the layout BuildCaption
    // picks.
    const LevelLayout twoRows{50, 10, 50, 50, 130, 0, 225, 130, 215, 100};
    const LevelLayout smallAddition{50, 10, 50, 50, 140, 0, 235, 140, 225, 100};
    const LevelLayout tenAddition{50, 10, 50, 50, 140, 0, 235, 140, 235, 100};
    const LevelLayout threeRows{50, 10, 50, 50, 120, 190, 285, 190, 275, 80};
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        LevelLayout layout;
    };
    // Rows run in order on one program per variant: a level outside the table keeps the
    // layout the row before selected.
    const Case cases[] = {
        {"SubtractionLevel0", &Subtraction, 0, twoRows},
        {"SubtractionLevel5", &Subtraction, 5, twoRows},
        {"AdditionLevel0", &Addition, 0, smallAddition},
        {"AdditionLevel1", &Addition, 1, tenAddition},
        {"AdditionLevel2", &Addition, 2, twoRows},
        {"AdditionLevel3", &Addition, 3, twoRows},
        {"AdditionLevel4", &Addition, 4, threeRows},
        {"AdditionLevel9KeepsLevel4", &Addition, 9, threeRows},
        {"AdditionLevel5", &Addition, 5, twoRows},
        {"AdditionLevel6", &Addition, 6, threeRows},
        {"AdditionNegativeKeepsLevel6", &Addition, -2, threeRows},
    };
    Program subtraction(Subtraction);
    Program addition(Addition);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program& program = c.variant == &Subtraction ? subtraction : addition;
        program.settings.Level = c.level;
        BuildCaption(program);
        EXPECT_EQ(program.layout, c.layout);
    }
}

// A damaged level: the caption and the layout follow the text, everything else the nearest
// level of the table.
TEST_F(SettingsFileTest, LevelOutsideTheTableKeepsTheStartLayout) {
    // This is the layout expected after reading an out-of-range level. It matches none that a
    // table level selects in SelectsTheLayoutOfTheLevel.
    const LevelLayout start{50, 10, 50, 50, 130, 210, 290, 130, 300, 100};
    struct Case {
        const char* name;
        const Variant* variant;
        std::string_view field;
        std::string_view caption;
    };
    const Case cases[] = {
        {"SubtractionLevel6", &Subtraction, " 6", "Subtraction <-   Drill  ->"},
        {"AdditionLevel9", &Addition, " 9", "Addition <-   Drill  ->"},
        {"AdditionNegative", &Addition, "-3", "Addition <-   Drill  ->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFields fields;
        fields.mode = 'D';
        fields.level = " 4";
        // Both records get the same field, so each variant reads it at its own offset.
        std::string file = DiskRecord(fields) + Between() + DiskRecord(fields);
        WriteBytes(File(), file);
        Program program = Make(*c.variant);
        ReadSettings(program);
        // The level-4 read must move the layout off `start`; otherwise the final check would pass
        // without the second read doing anything.
        ASSERT_NE(program.layout, start);

        fields.level = c.field;
        file = DiskRecord(fields) + Between() + DiskRecord(fields);
        WriteBytes(File(), file);
        // A second ReadSettings on the same program brings the layout back to `start`.
        // BuildCaption alone, by contrast, keeps the previous level's layout.
        ReadSettings(program);
        EXPECT_EQ(CaptionOf(program), c.caption);
        EXPECT_EQ(program.layout, start);
    }
}

TEST_F(SettingsFileTest, FirstStartWithoutAFile) {
    struct Case {
        const char* name;
        const Variant* variant;
        bool directoryInstead;  // a file that exists but cannot be read as one
        std::string_view caption;
        LevelLayout layout;
    };
    const Case cases[] = {
        {"Subtraction",
         &Subtraction,
         false,
         "Subtraction <- Level 0-5 ->  <- Tutorial ->",
         {50, 10, 50, 50, 130, 0, 225, 130, 215, 100}},
        {"Addition",
         &Addition,
         false,
         "Addition <- Level 0-5 ->  <- Tutorial ->",
         {50, 10, 50, 50, 140, 0, 235, 140, 225, 100}},
        {"UnreadableSubtraction",
         &Subtraction,
         true,
         "Subtraction <- Level 0-5 ->  <- Tutorial ->",
         {50, 10, 50, 50, 130, 0, 225, 130, 215, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears a directory that an earlier row left in the file's place.
        std::filesystem::remove_all(File());
        if (c.directoryInstead) {
            std::filesystem::create_directory(File());
        }
        Program program = Make(*c.variant);
        ReadSettings(program);
        const Settings& s = program.settings;
        // Every setting stays at its default: level 0, no mode, all switches off, empty name,
        // interval 10 and direction 'r'.
        EXPECT_EQ(s.Level, 0);
        EXPECT_EQ(s.Mode, '\0');
        for (const char flag : {s.SubtractWrong, s.DivideByTime, s.DeductLookup, s.DeductPicture,
                                s.DeductAnswer, s.NoBreak}) {
            EXPECT_FALSE(IsOn(flag));
        }
        EXPECT_EQ(NameOf(program), "");
        EXPECT_EQ(s.BreakInterval, 10);
        EXPECT_EQ(program.drill.Direction, 'r');
        EXPECT_EQ(Text(program.drill.DirectionText), "R");
        EXPECT_EQ(CaptionOf(program), c.caption);
        EXPECT_EQ(program.layout, c.layout);

        // SAVE from the options dialog then changes nothing on disk.
        program.settings.Mode = 'D';
        // Missing means there was no file to write into, and SaveSettings creates none. A
        // directory in its place is reported as NotAFile and left standing.
        EXPECT_EQ(SaveSettings(program),
                  c.directoryInstead ? FileFault::NotAFile : FileFault::Missing);
        EXPECT_EQ(std::filesystem::exists(File()), c.directoryInstead);
        EXPECT_EQ(std::filesystem::is_directory(File()), c.directoryInstead);
    }
}

TEST_F(SettingsFileTest, ShortFileKeepsTheRestOfTheRecord) {
    RecordFields newer;
    newer.switches = "YYYYY";
    newer.mode = 'X';
    newer.level = " 1";
    newer.name = "Zed";
    newer.fillerSeed = 'K';
    // This file has the same layout but differs from BothRecords in switches, mode, level, name
    // and filler.
    const std::string newerFile = DiskRecord(newer) + Between() + DiskRecord(newer);
    struct Case {
        const char* name;
        const Variant* variant;
        std::size_t fileSize;
        std::size_t bytesRead;
    };
    // bytesRead counts the record bytes the short file still holds past the variant's offset. For
    // Subtraction, a 250-byte file leaves 250 - 200 = 50, and one ending at or before 200 leaves
    // none. For Addition, all 8 bytes of an 8-byte file count.
    const Case cases[] = {
        {"SubtractionHalfRecord", &Subtraction, 250, 50},
        {"SubtractionEndsBeforeItsRecord", &Subtraction, 150, 0},
        {"SubtractionEndsAtItsRecord", &Subtraction, 200, 0},
        {"AdditionSwitchesAndLevelOnly", &Addition, 8, 8},
        {"AdditionEmpty", &Addition, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), BothRecords());
        Program program = Make(*c.variant);
        ReadSettings(program);
        const std::string before = FileRecordOf(program);

        WriteBytes(File(), newerFile.substr(0, c.fileSize));
        ReadSettings(program);
        // The bytes the file still has come from the newer file, and the rest of the 100 stay as
        // the earlier read left them. With 0 bytes read, the record is unchanged.
        const std::string expected =
            newerFile.substr(static_cast<std::size_t>(c.variant->SettingsOffset), c.bytesRead) +
            before.substr(c.bytesRead);
        EXPECT_EQ(FileRecordOf(program), expected);
    }
}

TEST_F(SettingsFileTest, ShortFileDecodesWhatItHolds) {
    RecordFields newer;
    newer.switches = "YYYYY";
    newer.mode = 'X';
    newer.level = " 1";
    WriteBytes(File(), BothRecords());
    Program program = Make(Addition);
    ReadSettings(program);

    // Eight bytes cover only the switches, the mode and the level.
    WriteBytes(File(), DiskRecord(newer).substr(0, 8));
    ReadSettings(program);
    EXPECT_EQ(program.settings.Level, 1);
    EXPECT_EQ(program.settings.Mode, 'X');
    EXPECT_EQ(program.settings.DeductLookup, 'Y');
    EXPECT_EQ(NameOf(program), "Alexandra") << "the name comes from the earlier read";
    // Byte 40 lies past the end, so NoBreak keeps Addition's 'Y' from the first read.
    EXPECT_EQ(program.settings.NoBreak, 'Y');
}

// The program's own fields of the record, as SaveSettings writes them.
void ApplyChanges(Program& program) {
    Settings& s = program.settings;
    s.SubtractWrong = 'Y';
    s.DivideByTime = 'Y';
    s.DeductLookup = 'N';
    s.DeductPicture = 'N';
    s.DeductAnswer = 'Y';
    s.Mode = 'X';
    s.Level = 5;
    SetText(s.Name, "Kim");
    s.NoBreak = 'Y';
}

// `disk` with the record at `offset` changed as ApplyChanges and a save change it.
std::string WithChanges(std::string disk, std::size_t offset) {
    // Switches YYNNY follow the order SubtractWrong, DivideByTime, DeductLookup, DeductPicture,
    // DeductAnswer.
    disk.replace(offset, 5, "YYNNY");
    disk[offset + 5] = 'X';
    disk.replace(offset + 6, 2, " 5");
    // The interval is written as ' 10', the BreakInterval kept from the read, not the file's '
    // 25'.
    disk.replace(offset + 8, 3, " 10");
    // The name is zero padded to its 20 bytes. Filler bytes 31 to 98, other than byte 40, stay as
    // they were on disk.
    disk.replace(offset + 11, 20, std::string("Kim") + std::string(17, '\0'));
    disk[offset + 40] = 'Y';
    // The save ends the record with CR LF at bytes 99 and 100.
    disk.replace(offset + 99, 2, "\r\n");
    return disk;
}

TEST_F(SettingsFileTest, SaveWritesOnlyItsOwnRecord) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        WriteBytes(File(), BothRecords());
        Program program = Make(*variant);
        ReadSettings(program);
        ApplyChanges(program);
        EXPECT_EQ(SaveSettings(program), FileFault::None);

        const auto offset = static_cast<std::size_t>(variant->SettingsOffset);
        const std::string expected = WithChanges(BothRecords(), offset);
        const auto saved = ReadBytes(File());
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, expected);
        // The bytes outside the record are checked on their own: those before byte 200 for
        // Subtraction, and those from byte 101 on for Addition.
        if (variant == &Subtraction) {
            EXPECT_EQ(saved->substr(0, 200), BothRecords().substr(0, 200));
        } else {
            EXPECT_EQ(saved->substr(101), BothRecords().substr(101));
        }
        // After a save, FileRecord holds the bytes just written, cut to 99 bytes plus LF as a read
        // does.
        EXPECT_EQ(FileRecordOf(program), InMemory(expected.substr(offset, 101)));
    }
}

TEST_F(SettingsFileTest, SavedSettingsReadBack) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        WriteBytes(File(), BothRecords());
        Program writer = Make(*variant);
        ReadSettings(writer);
        ApplyChanges(writer);
        SaveSettings(writer);

        Program reader = Make(*variant);
        ReadSettings(reader);
        EXPECT_EQ(reader.settings.Level, 5);
        EXPECT_EQ(reader.settings.Mode, 'X');
        const Settings& s = reader.settings;
        const std::string switches{s.SubtractWrong, s.DivideByTime, s.DeductLookup,
                                   s.DeductPicture, s.DeductAnswer, s.NoBreak};
        EXPECT_EQ(switches, "YYNNYY");
        EXPECT_EQ(NameOf(reader), "Kim");
        // A fresh read yields the writer's FileRecord, so the save kept every record byte it does
        // not set.
        EXPECT_EQ(FileRecordOf(reader), FileRecordOf(writer));
    }
}

// Both programs keep their settings in one file, each in its own record.
TEST_F(SettingsFileTest, TheTwoProgramsShareOneFile) {
    WriteBytes(File(), BothRecords());

    Program addition = Make(Addition);
    ReadSettings(addition);
    addition.settings.Level = 6;
    addition.settings.Mode = 'S';
    SetText(addition.settings.Name, "Ada");
    SaveSettings(addition);

    Program subtraction = Make(Subtraction);
    ReadSettings(subtraction);
    // Subtraction still reads its own untouched record after Addition's save.
    EXPECT_EQ(subtraction.settings.Level, 2);
    EXPECT_EQ(subtraction.settings.Mode, 'S');
    EXPECT_EQ(NameOf(subtraction), " Bo");
    EXPECT_EQ(FileRecordOf(subtraction), InMemory(DiskRecord(SubtractionRecord)));
    subtraction.settings.Level = 1;
    subtraction.settings.Mode = 'T';
    SetText(subtraction.settings.Name, "Sid");
    SaveSettings(subtraction);

    Program additionAgain = Make(Addition);
    ReadSettings(additionAgain);
    EXPECT_EQ(additionAgain.settings.Level, 6);
    EXPECT_EQ(additionAgain.settings.Mode, 'S');
    EXPECT_EQ(NameOf(additionAgain), "Ada");
    // Addition's record came through Subtraction's save byte for byte.
    EXPECT_EQ(FileRecordOf(additionAgain), FileRecordOf(addition));

    Program subtractionAgain = Make(Subtraction);
    ReadSettings(subtractionAgain);
    EXPECT_EQ(subtractionAgain.settings.Level, 1);
    EXPECT_EQ(subtractionAgain.settings.Mode, 'T');
    EXPECT_EQ(NameOf(subtractionAgain), "Sid");

    const auto file = ReadBytes(File());
    ASSERT_TRUE(file);
    // Neither save touched the unowned bytes or the tail.
    EXPECT_EQ(file->substr(101, 99), Between());
    EXPECT_EQ(file->substr(301), Tail);
}

TEST_F(SettingsFileTest, SaveLeavesAFileThatEndsBeforeItsRecordAlone) {
    struct Case {
        const char* name;
        const Variant* variant;
        std::size_t fileSize;
        std::size_t sizeAfter;
        FileFault fault;
    };
    // Subtraction refuses a file too short to reach its offset, 0 or 150 bytes, and leaves it as
    // is; a file ending exactly at 200 grows to 301. Addition's record starts at 0, so an empty or
    // 20-byte file grows to 101.
    const Case cases[] = {
        {"SubtractionShortFile", &Subtraction, 150, 150, FileFault::Short},
        {"SubtractionEmptyFile", &Subtraction, 0, 0, FileFault::Empty},
        {"SubtractionEndsAtItsRecord", &Subtraction, 200, 301, FileFault::None},
        {"AdditionEmptyFile", &Addition, 0, 101, FileFault::None},
        {"AdditionShortFile", &Addition, 20, 101, FileFault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string original = BothRecords().substr(0, c.fileSize);
        WriteBytes(File(), original);
        Program program = Make(*c.variant);
        ReadSettings(program);
        ApplyChanges(program);
        EXPECT_EQ(SaveSettings(program), c.fault);

        const auto saved = ReadBytes(File());
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->size(), c.sizeAfter);
        const auto offset = static_cast<std::size_t>(c.variant->SettingsOffset);
        // Rows whose size stays the same must be unwritten. The others must keep every byte before
        // the offset and end with the new record.
        if (c.sizeAfter == c.fileSize) {
            EXPECT_EQ(*saved, original);
            continue;
        }
        EXPECT_EQ(saved->substr(0, offset), original.substr(0, offset));
        // These are the first 11 record bytes as ApplyChanges sets them: switches, mode, level and
        // the interval the save writes.
        EXPECT_EQ(saved->substr(offset, 11), "YYNNYX 5 10");
        EXPECT_EQ(saved->substr(offset + 99), "\r\n");
    }
}

// A save that cannot write says why, leaves everything on disk as it was, and the new values
// stay in force. Each cause is reached whoever runs the test; a read-only file and another
// user's file need a user other than root (below).
TEST_F(SettingsFileTest, SaveThatCannotWriteSaysWhyAndLeavesTheDiskAlone) {
    // This is the file the Link row points at; it must stay byte for byte as written.
    const std::filesystem::path scratch = folder.path() / "grades.txt";
    struct Case {
        const char* name;
        const Variant* variant;
        FileFault fault;
        std::function<void(const std::filesystem::path&)> prepare;
        std::optional<rlim_t> sizeLimit;  // the disk holds no more than this
    };
    // Builds a prepare step that writes the first `size` bytes of BothRecords as the settings
    // file.
    const auto sized = [](std::size_t size) {
        return [size](const std::filesystem::path& file) {
            WriteBytes(file, BothRecords().substr(0, size));
        };
    };
    const Case cases[] = {
        {"Missing", &Subtraction, FileFault::Missing, [](const auto&) {}, std::nullopt},
        {"Empty", &Subtraction, FileFault::Empty, sized(0), std::nullopt},
        {"EndsBeforeItsRecord", &Subtraction, FileFault::Short, sized(150), std::nullopt},
        {"FolderInPlace", &Addition, FileFault::NotAFile,
         [](const auto& file) { std::filesystem::create_directory(file); }, std::nullopt},
        {"LinkToAnotherFile", &Subtraction, FileFault::Link,
         [&scratch](const auto& file) { std::filesystem::create_symlink(scratch, file); },
         std::nullopt},
        // The record would make the file longer than the disk allows.
        {"DiskFull", &Subtraction, FileFault::DiskFull, sized(200), 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(File());
        WriteBytes(scratch, BothRecords());
        c.prepare(File());
        // is_regular_file follows the link, so the Link row captures the scratch file's bytes; a
        // missing file or a directory captures nothing.
        const std::optional<std::string> before =
            std::filesystem::is_regular_file(File()) ? ReadBytes(File()) : std::nullopt;
        Program program = Make(*c.variant);
        ReadSettings(program);
        const std::string recordBefore = FileRecordOf(program);
        ApplyChanges(program);
        {
            // The size limit lives only inside these braces, so it covers SaveSettings and not the
            // checks after it. In DiskFull the 301 bytes the save needs exceed the 250 allowed.
            std::optional<testing::FileSizeLimit> disk;
            if (c.sizeLimit) {
                disk.emplace(*c.sizeLimit);
            }
            EXPECT_EQ(SaveSettings(program), c.fault);
        }
        EXPECT_EQ(program.settings.Level, 5) << "the new values stay in force";
        EXPECT_EQ(FileRecordOf(program), recordBefore) << "the record as last read or written";
        // The linked file must stay unchanged, so the save did not write through the link.
        EXPECT_EQ(ReadBytes(scratch), BothRecords());
        if (std::filesystem::is_symlink(File())) {
            EXPECT_EQ(std::filesystem::read_symlink(File()), scratch);
        } else if (std::filesystem::is_directory(File())) {
            // A directory in the file's place gains no entries from the save.
            EXPECT_TRUE(std::filesystem::is_empty(File()));
        } else {
            // In the other rows the file exists only if it did before, and it holds the same
            // bytes.
            EXPECT_EQ(std::filesystem::exists(File()), before.has_value());
            EXPECT_EQ(ReadBytes(File()), before);
        }
    }
}

// Runs `save` as the unprivileged user `uid` in a process of its own; answers its fault.
FileFault SaveAsUser(uid_t uid, const std::function<FileFault()>& save) {
    // Forking gives the save its own process, so the user change stays out of the test process and
    // the child works on its own copy of the Program.
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups and group ids change before the user id, because a process no
        // longer running as root cannot change them afterwards.
        const bool changed = ::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 &&
                             ::setresuid(uid, uid, uid) == 0;
        ::_exit(changed ? static_cast<int>(save()) : 100);
    }
    // Only the low 8 bits of the exit status come back, so the FileFault values and the marker 100
    // must stay distinct within them.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "could not become user " << uid;
    return static_cast<FileFault>(WEXITSTATUS(status));
}

// Root may write any file, so the save runs as "nobody" where the test runs as root; run as
// anyone else, the test's user owns every file it makes and another user's file is out of reach.
TEST_F(SettingsFileTest, SaveOntoAFileItMayNotWriteSaysWhose) {
    const bool root = ::geteuid() == 0;
    // As root the save runs as uid 65534; otherwise it runs as the test's own user.
    const uid_t saver = root ? 65534 : ::geteuid();
    struct Case {
        const char* name;
        bool saversFile;
        std::filesystem::perms mode;
        FileFault fault;
    };
    using std::filesystem::perms;
    // A writable own file saves. A read-only own file gives ReadOnly. A file owned by root that
    // the saver may only read gives OtherUsers.
    const Case cases[] = {
        {"OwnWritable", true, perms::owner_read | perms::owner_write, FileFault::None},
        {"OwnReadOnly", true, perms::owner_read | perms::group_read | perms::others_read,
         FileFault::ReadOnly},
        {"AnotherUsers", false, perms::owner_read | perms::owner_write | perms::others_read,
         FileFault::OtherUsers},
    };
    // The saver must reach the folder and make nothing in it.
    std::filesystem::permissions(folder.path(),
                                 perms::owner_all | perms::group_exec | perms::others_exec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.saversFile && !root) {
            // GTEST_SKIP leaves the test body, and AnotherUsers is the last row, so no other row
            // is lost.
            GTEST_SKIP() << "another user's file needs the test to run as root";
        }
        WriteBytes(File(), BothRecords());
        if (root && c.saversFile) {
            // As root the file goes to the saver, so the own-file rows test the saver's file
            // rather than root's.
            ASSERT_EQ(::chown(File().c_str(), saver, saver), 0);
        }
        std::filesystem::permissions(File(), c.mode);
        Program program = Make(Subtraction);
        ReadSettings(program);
        ApplyChanges(program);
        const auto save = [&program] { return SaveSettings(program); };
        // As root the save runs in a child as the saver, without root's power to write any file;
        // otherwise the test process saves directly.
        EXPECT_EQ(root ? SaveAsUser(saver, save) : save(), c.fault);
        // Only a successful save changes the file, at Subtraction's offset 200; a refused save
        // leaves BothRecords as written.
        const std::string expected =
            c.fault == FileFault::None ? WithChanges(BothRecords(), 200) : BothRecords();
        EXPECT_EQ(ReadBytes(File()), expected);
    }
}

}  // namespace
}  // namespace zotal
