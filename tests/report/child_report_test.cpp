/*
 * Checks how the report turns answer records into per-child reports: grouping by child, session
 * and level; the counts of outcomes and helps; and the diagnosis counts per operation. It also
 * checks which records count as answered problems, and how answers to one set form one session
 * across reopenings of the window. Records are either built in memory with Typed or written as
 * per-machine history files that ReadFolders merges in time order before BuildReports groups them.
 * The last test sets and restores environment variables to check how the default data folder is
 * chosen.
 */
#include "report/child_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "kit/temp_folder.h"
#include "report/data_folders.h"
#include "report_fixture.h"

namespace {

using report::testing::Typed;
using zotal::AnswerOutcome;
using zotal::AnswerRecord;

// Takes the record by value and gives back a copy with the outcome and helps replaced; helps
// default to none.
AnswerRecord WithOutcome(AnswerRecord r, AnswerOutcome outcome, unsigned helps = 0) {
    r.outcome = outcome;
    r.helpsUsed = helps;
    return r;
}

TEST(BuildReports, GroupsByChildThenSessionAndCountsAsTheWorkWindowDoes) {
    const AnswerRecord right = Typed("Ben", "ZOSUBH", 1000, 0, {52, 17, "35"});
    const AnswerRecord wrong = Typed("Ben", "ZOSUBH", 1000, 0, {52, 17, "45"});
    std::vector<AnswerRecord> records;
    // Sets the time and the session start, the only fields that differ between the ZOSUBH records
    // added after it.
    auto add = [&records](AnswerRecord r, int64_t time, int64_t session) {
        r.time = time;
        r.sessionStart = session;
        records.push_back(r);
    };
    // Out of time order on purpose: the folders of two machines come one after the other.
    add(WithOutcome(right, AnswerOutcome::Right, zotal::helps::Picture), 3010, 3000);
    add(WithOutcome(wrong, AnswerOutcome::Wrong), 1010, 1000);
    add(WithOutcome(right, AnswerOutcome::Right), 1020, 1000);
    // Two helps are combined as bits in one field; each is counted separately below.
    add(WithOutcome(right, AnswerOutcome::AnswerShown, zotal::helps::Answer | zotal::helps::Table),
        1030, 1000);
    add(WithOutcome(right, AnswerOutcome::Skipped), 1040, 1000);
    add(WithOutcome(right, AnswerOutcome::ChoiceRight), 1050, 1000);
    add(WithOutcome(wrong, AnswerOutcome::ChoiceWrong), 1060, 1000);
    AnswerRecord addition = Typed("Ben", "ZOADDH", 1000, 1070, {48, 27, "75"});
    addition.level = 5;
    addition.mode = 'D';
    records.push_back(addition);  // same second, other program: another session
    records.push_back(Typed("Ann", "ZOSUBH", 2000, 2010, {61, 25, "36"}));

    // Reports are ordered by child name, so Ann comes first although Ben's records come first.
    const std::vector<report::ChildReport> reports = report::BuildReports(records);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].child, "Ann");
    const report::ChildReport& ben = reports[1];
    EXPECT_EQ(ben.child, "Ben");
    // 8 = seven ZOSUBH records + one ZOADDH record.
    EXPECT_EQ(ben.problems, 8);

    // Three sessions: ZOADDH and ZOSUBH both start at 1000 and stay apart, ZOADDH first, then
    // ZOSUBH at 3000.
    ASSERT_EQ(ben.sessions.size(), 3u);
    const report::SessionSummary& first = ben.sessions[0];
    EXPECT_EQ(first.start, 1000);
    EXPECT_EQ(first.program, "ZOADDH");
    EXPECT_EQ(first.mode, 'D');
    EXPECT_EQ(first.right, 1);
    const report::SessionSummary& sub = ben.sessions[1];
    EXPECT_EQ(sub.program, "ZOSUBH");
    EXPECT_EQ(sub.right, 2);  // typed and Standard Test
    EXPECT_EQ(sub.wrong, 2);
    EXPECT_EQ(sub.answersShown, 1);
    EXPECT_EQ(sub.skipped, 1);
    EXPECT_EQ(sub.score, 4);
    EXPECT_EQ(ben.sessions[2].start, 3000);

    // One level entry per program.
    ASSERT_EQ(ben.levels.size(), 2u);
    EXPECT_EQ(ben.levels[0].program, "ZOADDH");
    EXPECT_EQ(ben.levels[0].level, 5);
    EXPECT_EQ(ben.levels[0].mode, 'D');
    EXPECT_EQ(ben.levels[1].program, "ZOSUBH");
    EXPECT_EQ(ben.levels[1].problems, 7);

    // Two records used any help (Picture, and Answer with Table), while each kind of help is
    // counted on its own.
    EXPECT_EQ(ben.helps.problems, 2);
    EXPECT_EQ(ben.helps.picture, 1);
    EXPECT_EQ(ben.helps.answer, 1);
    EXPECT_EQ(ben.helps.table, 1);

    const zotal::OperationDiagnosis& d =
        zotal::DiagnosisFor(ben.diagnosis, zotal::Operation::Subtraction);
    EXPECT_EQ(d.typed, 3);  // Right, Wrong, Right; shown and skipped carry no answer
    EXPECT_EQ(d.wrong, 1);
    // The Standard Test records, ChoiceRight and ChoiceWrong, are counted as choices apart from
    // typed answers.
    EXPECT_EQ(d.standardChoices, 2);
    EXPECT_EQ(zotal::DiagnosisFor(ben.diagnosis, zotal::Operation::Addition).typed, 1);
}

TEST(AnsweredProblemOf, HearsTypedAnswersAndChoicesOfKnownPrograms) {
    const AnswerRecord base = Typed("Ann", "ZOSUBH", 1, 1, {85, 47, "48"});
    struct Case {
        const char* name;
        AnswerOutcome outcome;
        std::string program;
        std::string answer;
        bool heard;
        zotal::AnswerSource source;
    };
    // Heard only for Right, Wrong or a choice in ZOSUBH or ZOADDH, with a non-empty answer of
    // digits alone. Nineteen nines exceed the int64_t maximum of 9223372036854775807, and that
    // answer is not heard.
    const Case cases[] = {
        {"wrong", AnswerOutcome::Wrong, "ZOSUBH", "48", true, zotal::AnswerSource::Typed},
        {"right", AnswerOutcome::Right, "ZOSUBH", "38", true, zotal::AnswerSource::Typed},
        {"choice", AnswerOutcome::ChoiceWrong, "ZOSUBH", "48", true,
         zotal::AnswerSource::StandardChoice},
        {"addition", AnswerOutcome::Wrong, "ZOADDH", "48", true, zotal::AnswerSource::Typed},
        {"shown", AnswerOutcome::AnswerShown, "ZOSUBH", "38", false, {}},
        {"skipped", AnswerOutcome::Skipped, "ZOSUBH", "", false, {}},
        {"nothing typed", AnswerOutcome::Wrong, "ZOSUBH", "", false, {}},
        {"not digits", AnswerOutcome::Wrong, "ZOSUBH", "4 8", false, {}},
        {"too long", AnswerOutcome::Wrong, "ZOSUBH", std::string(19, '9'), false, {}},
        {"other program", AnswerOutcome::Wrong, "ZOMULH", "48", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRecord r = base;
        r.outcome = c.outcome;
        r.program = c.program;
        r.answer = c.answer;
        const auto heard = report::AnsweredProblemOf(r);
        ASSERT_EQ(heard.has_value(), c.heard);
        if (c.heard) {
            EXPECT_EQ(heard->Top, 85);
            EXPECT_EQ(heard->Bottom, 47);
            // The heard answer is the typed text read as a number.
            EXPECT_EQ(heard->Answer, std::stoll(c.answer));
            EXPECT_EQ(heard->source, c.source);
            EXPECT_EQ(heard->operation, c.program == "ZOADDH" ? zotal::Operation::Addition
                                                              : zotal::Operation::Subtraction);
        }
    }
}

// The child left the work window and came back to the same set: one session; a new set is a
// new one. Records from before sets were recorded fall back on the window's opening.
TEST(BuildReports, OneSetIsOneSessionOverEveryOpeningOfTheWindow) {
    std::vector<AnswerRecord> records;
    // Pairs of set start and window opening. The three openings of set 1000 give one session with
    // 3 right, and set 2000 gives one. Set start 0 falls back on the opening: the two records at
    // 3000 make one session with 2 right, and 4000 makes one.
    for (const auto& [setStart, sessionStart] : {std::pair{int64_t{1000}, int64_t{1000}},
                                                 {1000, 1500},
                                                 {1000, 1900},
                                                 {2000, 2000},
                                                 {0, 3000},
                                                 {0, 3000},
                                                 {0, 4000}}) {
        AnswerRecord r = Typed("Ann", "ZOSUBH", sessionStart, sessionStart + 5, {52, 17, "35"});
        r.setStart = setStart;
        records.push_back(r);
    }
    const auto reports = report::BuildReports(records);
    ASSERT_EQ(reports.size(), 1u);
    std::vector<std::pair<int64_t, int>> sessions;
    for (const auto& s : reports[0].sessions) {
        sessions.emplace_back(s.start, s.right);
    }
    EXPECT_EQ(sessions,
              (std::vector<std::pair<int64_t, int>>{{1000, 3}, {2000, 1}, {3000, 2}, {4000, 1}}));
}

// Two classrooms' folders, one of them shared by two machines, read together.
TEST(ReadFolders, ReadsEveryMachineOfEveryFolderInTimeOrder) {
    zotal::testing::TempFolder one;
    zotal::testing::TempFolder two;
    const auto ann = report::testing::SmallerFromLargerChild("Ann", 5000);
    // Ann's records are split over two machines sharing folder one: the first three on pc-a, the
    // rest on pc-b.
    report::testing::WriteHistory(one.path(), "pc-a", {ann.begin(), ann.begin() + 3});
    report::testing::WriteHistory(one.path(), "pc-b", {ann.begin() + 3, ann.end()});
    report::testing::WriteHistory(two.path(), "pc-c",
                                  {Typed("Cy", "ZOADDH", 100, 110, {48, 27, "65"})});

    // The folders are passed in the opposite order to their writing; Cy's time 110 is before all
    // of Ann's, so Cy comes first after sorting by time.
    const history::History read = report::ReadFolders({two.path(), one.path()});
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.records.size(), ann.size() + 1);
    EXPECT_EQ(read.records.front().child, "Cy");
    for (std::size_t i = 1; i < read.records.size(); ++i) {
        EXPECT_LE(read.records[i - 1].time, read.records[i].time);
    }
    const auto reports = report::BuildReports(read.records);
    ASSERT_EQ(reports.size(), 2u);
    // Records of one session written by two machines still form one session.
    EXPECT_EQ(reports[0].sessions.size(), 1u);  // one session, written by two machines' files

    // Removal gives the number of records it removed, all of Ann's; only Cy's record is left.
    EXPECT_EQ(report::RemoveChildFromFolders({one.path(), two.path()}, "Ann").Records(),
              static_cast<int>(ann.size()));
    EXPECT_EQ(report::ReadFolders({one.path(), two.path()}).records.size(), 1u);
}

TEST(ReadFolders, NamesAFileItCannotReadWithItsFolder) {
    zotal::testing::TempFolder folder;
    report::testing::WriteHistory(folder.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 5000));
    {
        // The file is named like a machine's history file, so ReadFolders tries to read it.
        std::ofstream bad(folder.path() / "zotal-history-pc-b.sqlite", std::ios::binary);
        bad << "not a database at all, but long enough to look like a header of one........";
    }
    const history::History read = report::ReadFolders({folder.path()});
    // The good file's six records are still read.
    EXPECT_EQ(read.records.size(), 6u);
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_NE(read.skipped[0].find((folder.path() / "zotal-history-pc-b.sqlite").string()),
              std::string::npos)
        << read.skipped[0];
}

TEST(DefaultDataFolder, FollowsTheProgramsLauncher) {
    // Saves a variable's value, or that it was unset, so the test can put the environment back.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = keep("ZOTAL_DATA");
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");

    // The order of choice: ZOTAL_DATA over XDG_DATA_HOME over HOME/.local/share, each followed by
    // zotal except ZOTAL_DATA, which is taken as it stands.
    setenv("HOME", "/home/t", 1);
    unsetenv("ZOTAL_DATA");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(report::DefaultDataFolder(), "/home/t/.local/share/zotal");
    setenv("XDG_DATA_HOME", "/x", 1);
    EXPECT_EQ(report::DefaultDataFolder(), "/x/zotal");
    setenv("ZOTAL_DATA", "/school/zotal", 1);
    EXPECT_EQ(report::DefaultDataFolder(), "/school/zotal");

    // Restores each variable to its saved value, or unsets it if it was unset before.
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    restore("ZOTAL_DATA", data);
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
