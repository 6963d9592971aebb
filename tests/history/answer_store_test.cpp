#include "history/answer_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "history/history_reader.h"
#include "kit/temp_folder.h"

namespace {

using zotal::AnswerOutcome;
using zotal::AnswerRecord;
using zotal::testing::TempFolder;

AnswerRecord Record(const std::string& child, int top, int bottom, const std::string& answer,
                    int64_t time) {
    AnswerRecord r;
    r.time = time;
    r.sessionStart = 1000;
    r.program = "ZOSUBH";
    r.child = child;
    r.level = 3;
    r.mode = 'T';
    r.top = top;
    r.bottom = bottom;
    r.result = top - bottom;
    r.answer = answer;
    r.marks = "4| | ";
    r.outcome =
        std::to_string(top - bottom) == answer ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    r.helpsUsed = zotal::helps::Picture;
    r.seconds = 12;
    return r;
}

TEST(AnswerStore, KeepsEveryFieldInOneFilePerMachine) {
    TempFolder folder;
    {
        history::AnswerStore store(folder.path(), "pc-one");
        store.Add(Record("Ann", 52, 17, "45", 2000));
        store.Add(Record("Ann", 61, 25, "36", 2010));
        EXPECT_EQ(store.Waiting(), 0u);
    }
    {
        history::AnswerStore store(folder.path(), "pc-two");
        store.Add(Record("Ben", 85, 47, "48", 2005));
    }
    EXPECT_TRUE(std::filesystem::exists(history::HistoryFile(folder.path(), "pc-one")));
    EXPECT_TRUE(std::filesystem::exists(history::HistoryFile(folder.path(), "pc-two")));

    const history::History read = history::ReadHistory(folder.path());
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[1].child, "Ben");  // by time, across machines
    const AnswerRecord& first = read.records[0];
    const AnswerRecord expected = Record("Ann", 52, 17, "45", 2000);
    EXPECT_EQ(first.time, expected.time);
    EXPECT_EQ(first.sessionStart, expected.sessionStart);
    EXPECT_EQ(first.program, expected.program);
    EXPECT_EQ(first.level, expected.level);
    EXPECT_EQ(first.mode, expected.mode);
    EXPECT_EQ(first.top, 52);
    EXPECT_EQ(first.bottom, 17);
    EXPECT_EQ(first.result, 35);
    EXPECT_EQ(first.answer, "45");
    EXPECT_EQ(first.marks, "4| | ");
    EXPECT_EQ(first.outcome, AnswerOutcome::Wrong);
    EXPECT_EQ(first.helpsUsed, zotal::helps::Picture);
    EXPECT_EQ(first.seconds, 12);

    EXPECT_EQ(history::RemoveChild(folder.path(), "Ann"), 2);
    ASSERT_EQ(history::ReadHistory(folder.path()).records.size(), 1u);
}

// Another program holding the database: the record waits in memory, the drill does not.
TEST(AnswerStore, ABusyDatabaseHoldsNothingUpAndIsWrittenLater) {
    TempFolder folder;
    history::AnswerStore store(folder.path(), "pc");
    store.Add(Record("Ann", 52, 17, "35", 2000));  // made, with its schema

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(history::HistoryFile(folder.path(), "pc").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.Add(Record("Ann", 61, 25, "36", 2010));  // returns while the other holds on
    EXPECT_EQ(store.Waiting(), 1u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(history::ReadHistory(folder.path()).records.size(), 2u);
}

// A database that cannot be kept loses records only: the store goes on taking them, quietly
// after one line on stderr.
TEST(AnswerStore, ADamagedOrMissingPlaceLosesRecordsOnly) {
    struct Case {
        const char* name;
        bool damaged;  // else the folder is missing
    };
    for (const Case c : {Case{"Damaged", true}, Case{"MissingFolder", false}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto where = c.damaged ? folder.path() : folder.path() / "gone";
        if (c.damaged) {
            std::ofstream(history::HistoryFile(where, "pc"), std::ios::binary)
                << std::string(4096, 'x');
        }
        history::AnswerStore store(where, "pc");
        testing::internal::CaptureStderr();
        store.Add(Record("Ann", 52, 17, "35", 2000));
        store.Add(Record("Ann", 52, 17, "35", 2001));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.Waiting(), 0u);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        if (c.damaged) {
            const history::History read = history::ReadHistory(where);
            EXPECT_TRUE(read.records.empty());
            EXPECT_EQ(read.skipped.size(), 1u);
        }
    }
}

TEST(AnswerStore, MachineNamesMakePlainFileNames) {
    const std::string name = history::MachineName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"),
        std::string::npos);
}

}  // namespace
