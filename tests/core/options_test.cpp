/*
 * Tests the options dialog against a settings file of two 101-byte records, one per program.
 * Started prepares the file, or leaves it missing, read-only or replaced by a folder. It then
 * reads the settings, starts a problem set and moves the clock on. ApplyOptions takes new choices
 * and starts a fresh set at the new level. On Save it also rewrites only the program's own record
 * and reports a fault when it cannot. ShownOptions goes the other way, turning stored settings
 * into the choices the dialog opens with.
 */
#include <gtest/gtest.h>

#include <unistd.h>  // access

#include <filesystem>
#include <optional>
#include <string>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// One record as it stands on disk: switches, mode, level, interval, name, no-break, CR LF.
std::string DiskRecord(std::string_view switches, char mode, int level, std::string_view name) {
    // The record is filled with '.' so any unset byte stands out. Switches take bytes 0-4 and the
    // mode byte 5. Bytes 6-10 hold a level right-aligned in two places plus interval 10, so level
    // 1 gives " 1 10". The name is zero-padded over 11-30, no-break sits at 40, and CR LF at 99.
    std::string r(101, '.');
    r.replace(0, 5, switches);
    r[5] = mode;
    r.replace(6, 5, (level < 10 ? " " : "") + std::to_string(level) + " 10");
    r.replace(11, 20, std::string(name) + std::string(20 - name.size(), '\0'));
    r[40] = 'N';
    r.replace(99, 2, "\r\n");
    return r;
}

// 101 + 99 filler bytes put the second record at 200. The variant's SettingsOffset picks which of
// 0 and 200 is its own.
std::string BothRecords() {
    return DiskRecord("NNNNN", 'T', 1, "Bo") + std::string(99, '-') +
           DiskRecord("NNNNN", 'T', 1, "Bo");
}

enum class File { Both, Missing, ReadOnly, FolderInPlace };

// A program started on a settings file (or none), some way into a set.
struct Started : Harness {
    // The data folder must be set before ReadSettings. The set is generated before RightCount and
    // the clock move, so the test can see ApplyOptions reset RightCount to 0 and StartTime to the
    // later now.
    Started(const Variant& variant, File file) : Harness(variant) {
        program.dataFolder = folder.path();
        if (file == File::FolderInPlace) {
            std::filesystem::create_directory(Path());
        } else if (file != File::Missing) {
            WriteBytes(Path(), BothRecords());
        }
        if (file == File::ReadOnly) {
            std::filesystem::permissions(Path(), std::filesystem::perms::owner_read);
        }
        ReadSettings(program);
        GenerateProblemSet(program);
        program.drill.RightCount = 4;
        now += 600;
    }
    std::filesystem::path Path() const { return folder.path() / "zotal.$$$"; }
    // Root writes a read-only file all the same, as any program run by root would.
    bool Writable() const {
        return std::filesystem::is_regular_file(Path()) && ::access(Path().c_str(), W_OK) == 0;
    }

    TempFolder folder;
};

TEST(ApplyOptions, SaveAndExitApplyWhatEachProgramApplies) {
    struct Case {
        const char* name;
        const Variant* variant;
        OptionsButton button;
        File file;
        bool switchesApplied;
    };
    const Case cases[] = {
        {"SubtractionSave", &Subtraction, OptionsButton::Save, File::Both, true},
        {"SubtractionExit", &Subtraction, OptionsButton::Exit, File::Both, false},
        {"AdditionSave", &Addition, OptionsButton::Save, File::Both, true},
        {"AdditionExit", &Addition, OptionsButton::Exit, File::Both, true},
        {"SubtractionSaveWithoutAFile", &Subtraction, OptionsButton::Save, File::Missing, true},
        {"SubtractionExitWithoutAFile", &Subtraction, OptionsButton::Exit, File::Missing, false},
        {"AdditionSaveOntoAReadOnlyFile", &Addition, OptionsButton::Save, File::ReadOnly, true},
        {"AdditionSaveWhereAFolderStands", &Addition, OptionsButton::Save, File::FolderInPlace,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started started(*c.variant, c.file);
        Program& program = started.program;
        const bool folder = c.file == File::FolderInPlace;
        // A folder in place has no bytes to compare.
        const std::optional<std::string> before = folder ? std::nullopt : ReadBytes(started.Path());
        const bool save = c.button == OptionsButton::Save;
        // Only Save writes, and only to a regular file the process may write to; run by root, that
        // includes the read-only file.
        const bool written = save && started.Writable();
        FileFault fault = FileFault::None;
        // On Save the expected fault is Missing for no file, NotAFile for a folder, and ReadOnly
        // for any other file that cannot be written. Exit expects no fault.
        if (save && c.file == File::Missing) {
            fault = FileFault::Missing;
        } else if (save && c.file == File::FolderInPlace) {
            fault = FileFault::NotAFile;
        } else if (save && !written) {
            fault = FileFault::ReadOnly;
        }

        OptionChoices choices;
        choices.name = "Cy";
        choices.level = 2;
        choices.mode = 'D';
        choices.DivideByTime = true;
        choices.NoBreak = true;
        // Level, mode and name apply under either button. The DivideByTime and NoBreak switches
        // apply on Save, and on Exit only in addition.
        EXPECT_EQ(ApplyOptions(program, choices, c.button), fault);

        const Settings& s = program.settings;
        EXPECT_EQ(s.Level, 2);
        EXPECT_EQ(s.Mode, 'D');
        EXPECT_EQ(Text(s.Name), "Cy");
        EXPECT_EQ(IsOn(s.DivideByTime), c.switchesApplied);
        EXPECT_EQ(IsOn(s.NoBreak), c.switchesApplied);
        // The caption and a new set of the new level: counters and clock start again.
        EXPECT_NE(Text(s.Caption).find(" <- Level 0-20 -> "), std::string_view::npos);
        EXPECT_NE(Text(s.Caption).find("Drill"), std::string_view::npos);
        // ProblemCount is that of a fresh level-2 set, which differs between the programs. This
        // shows the set was made again at the new level.
        EXPECT_EQ(program.drill.ProblemCount, c.variant->Subtracts() ? 231 : 441);
        EXPECT_EQ(program.drill.RightCount, 0);
        EXPECT_EQ(program.drill.StartTime, started.now);

        if (folder) {
            EXPECT_TRUE(std::filesystem::is_empty(started.Path()));
            continue;
        }
        const std::optional<std::string> after = ReadBytes(started.Path());
        ASSERT_EQ(after.has_value(), before.has_value());
        if (!written) {
            EXPECT_EQ(after, before);
            continue;
        }
        const auto at = static_cast<std::size_t>(c.variant->SettingsOffset);
        // The first five bytes are the switches, the second belonging to DivideByTime, the only
        // one chosen. Then come mode D, level " 2", interval 10 kept, and the name.
        EXPECT_EQ(after->substr(at, 13), std::string("NYNNND 2 10Cy"));
        EXPECT_EQ(after->at(at + 40), 'Y');
        EXPECT_EQ(after->substr(at + 99, 2), "\r\n");
        // The other program's record must come through byte for byte.
        const std::size_t other = at == 0 ? 200 : 0;
        EXPECT_EQ(after->substr(other, 101), before->substr(other, 101));
    }
}

// A group with no button checked: the level becomes 0, the mode stays, and a blank mode (a
// correction begun without a settings file) becomes Tutorial with the new set.
TEST(ApplyOptions, NothingCheckedGivesLevelZeroAndKeepsTheMode) {
    struct Case {
        const char* name;
        OptionsButton button;
        char modeBefore;
        char modeAfter;
    };
    const Case cases[] = {
        {"SaveKeepsStandardTest", OptionsButton::Save, 'S', 'S'},
        {"ExitKeepsTest", OptionsButton::Exit, 'X', 'X'},
        {"BlankBecomesTutorial", OptionsButton::Exit, '\0', 'T'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started started(Subtraction, File::Both);
        Program& program = started.program;
        // Starting from an out-of-range level shows that an empty level group still writes 0.
        program.settings.Level = 9;  // a damaged file
        program.settings.Mode = c.modeBefore;
        ApplyOptions(program, OptionChoices{}, c.button);
        EXPECT_EQ(program.settings.Level, 0);
        EXPECT_EQ(program.settings.Mode, c.modeAfter);
        // 21 is the problem count of the new level-0 set, so the set follows the level just
        // written.
        EXPECT_EQ(program.drill.ProblemCount, 21);
    }
}

// Each switch shows checked only for a stored 'Y'. A level shows only if the program has it: 6
// exists in addition but not in subtraction, and -1 in neither. The mode shows for T, S, D and X,
// but not for a correction's P or a blank from a missing file.
TEST(ShownOptions, ChecksTheButtonsOfWhatIsInForce) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        char mode;
        std::optional<int16_t> levelShown;
        std::optional<char> modeShown;
    };
    const Case cases[] = {
        {"Tutorial", &Subtraction, 3, 'T', 3, 'T'},
        {"StandardTest", &Addition, 0, 'S', 0, 'S'},
        {"TopAdditionLevel", &Addition, 6, 'D', 6, 'D'},
        {"NoLevelSixInSubtraction", &Subtraction, 6, 'X', std::nullopt, 'X'},
        {"NegativeLevel", &Subtraction, -1, 'T', std::nullopt, 'T'},
        // A correction's mode is never shown (Options restores the stored one first).
        {"Correction", &Subtraction, 2, 'P', 2, std::nullopt},
        {"NoSettingsFile", &Addition, 0, '\0', 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(*c.variant);
        Settings& s = program.settings;
        s.Level = c.level;
        s.Mode = c.mode;
        SetText(s.Name, "Ann");
        s.SubtractWrong = 'Y';
        s.DivideByTime = 'N';
        s.DeductLookup = 'y';  // only 'Y' is on
        s.DeductPicture = '\0';
        s.DeductAnswer = 'Y';
        s.NoBreak = 'Y';
        const OptionChoices shown = ShownOptions(program);
        EXPECT_EQ(shown.name, "Ann");
        EXPECT_EQ(shown.level, c.levelShown);
        EXPECT_EQ(shown.mode, c.modeShown);
        EXPECT_TRUE(shown.SubtractWrong);
        EXPECT_FALSE(shown.DivideByTime);
        EXPECT_FALSE(shown.DeductLookup);
        EXPECT_FALSE(shown.DeductPicture);
        EXPECT_TRUE(shown.DeductAnswer);
        EXPECT_TRUE(shown.NoBreak);
    }
}

}  // namespace
}  // namespace zotal
