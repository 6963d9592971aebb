/*
 * Tests ReadHistory and ReadHistoryFile over folders of history files. Reading must leave no new
 * file beside another user's history and must go on when it cannot write the folder or read a
 * file. It must name why a file was skipped, and count a record once when it is in both the live
 * file and a copy. The cases that need another owner run only as root: they hand files to Pupil
 * with chown or run the read through RunAs.
 */
#include "history/history_reader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "history/answer_store.h"
#include "history/history_files.h"
#include "history_fixture.h"
#include "kit/temp_folder.h"

namespace history {
namespace {

using testing::FileNames;
using testing::Record;
using zotal::testing::TempFolder;

constexpr uid_t Pupil = 54321;  // a user of no account: what another user's file looks like

// Makes a history the way the program does, through AnswerStore, unlike Sql below, which issues
// raw statements.
void Write(const std::filesystem::path& file, const std::vector<zotal::AnswerRecord>& records) {
    AnswerStore store(file);
    ASSERT_TRUE(store.Open().done());
    ASSERT_TRUE(store.Write(records).done());
}

// Every result is ignored; the cases use this to build files that are not current histories.
void Sql(const std::filesystem::path& file, const char* statements) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void GiveTo(const std::filesystem::path& folder, uid_t owner) {
    for (const std::string& name : FileNames(folder)) {
        ASSERT_EQ(::chown((folder / name).c_str(), owner, owner), 0);
    }
}

// A teacher's report over a pupil's history in a shared folder: nothing may appear beside the
// pupil's file, or the pupil's next session could not write it.
TEST(HistoryReader, ReadingAHistoryOfAnotherUserMakesNoFileBesideIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "makes files of another user: run as root (as CI does)";
    }
    struct Case {
        const char* name;
        bool walContent;  // the pupil's program was killed: its last records are in the -wal
    };
    // The file is built in a scratch folder and then copied. Without WAL content the store is
    // closed after each write, so the records reach the main file. With WAL content it stays open,
    // and the -wal is copied beside the file. Only after copying is everything handed to Pupil.
    for (const Case c : {Case{"NoWal", false}, Case{"WalWithRecords", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder pupil;
        TempFolder made;
        const auto file = pupil.path() / LiveHistoryFile("pc-1");
        {
            AnswerStore writer(made.path() / "h.sqlite");
            ASSERT_TRUE(writer.Open().done());
            ASSERT_TRUE(writer.Write({Record("Ann", 52, 17, "45", 2000)}).done());
            if (!c.walContent) {
                writer.Close();  // the last connection writes the WAL into the file
                ASSERT_TRUE(writer.Open().done());
            }
            ASSERT_TRUE(writer.Write({Record("Ann", 61, 25, "44", 2010)}).done());
            if (!c.walContent) {
                writer.Close();
            }
            // As a program killed while it writes leaves them, when the WAL is copied too.
            std::filesystem::copy_file(made.path() / "h.sqlite", file);
            if (c.walContent) {
                std::filesystem::copy_file(made.path() / "h.sqlite-wal", Beside(file, "-wal"));
            }
        }
        GiveTo(pupil.path(), Pupil);
        // The listing taken before the read is the check: a -shm or journal the reader made would
        // show up as a new name after it.
        const std::set<std::string> before = FileNames(pupil.path());
        const History read = ReadHistory(pupil.path());
        EXPECT_TRUE(read.skipped.empty()) << read.skipped.front();
        // Both records are expected in either case, so with WalWithRecords the copied -wal must be
        // read, not skipped, even though nothing may be written beside it.
        EXPECT_EQ(read.records.size(), 2u);
        EXPECT_EQ(FileNames(pupil.path()), before);
    }
}

// A teacher who may not write the pupils' folder still reads it; each file the teacher may not
// read is named as such.
TEST(HistoryReader, AFolderTheReaderCannotWriteIsReadAllTheSame) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "reads as another user: run as root (as CI does)";
    }
    TempFolder folder;
    Write(folder.path() / LiveHistoryFile("pc-1"), {Record("Ann", 52, 17, "45", 2000)});
    Write(folder.path() / LiveHistoryFile("pc-2"), {Record("Ben", 61, 25, "36", 2001)});
    // pc-1 is made readable by others and the folder writable only by root. pc-2 keeps the mode
    // the store gave it, which the expected text below shows Pupil cannot read.
    ASSERT_EQ(::chmod((folder.path() / LiveHistoryFile("pc-1")).c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::set<std::string> before = FileNames(folder.path());
    const std::string said = testing::RunAs(Pupil, [&folder] {
        const History read = ReadHistory(folder.path());
        std::string text = std::to_string(read.records.size()) + " read";
        for (const auto& why : read.skipped) {
            text += "; " + why;
        }
        return text;
    });
    // The answer gives the count read, then each skipped file as its path and reason.
    EXPECT_EQ(said,
              "1 read; " + (folder.path() / LiveHistoryFile("pc-2")).string() + ": not permitted");
    EXPECT_EQ(FileNames(folder.path()), before);
}

TEST(HistoryReader, NamesThePreciseReasonAFileCannotBeRead) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
    };
    // Many records make the history span more than its first page, so the Damaged case overwrites
    // bytes past the file's header.
    const auto history = [](const std::filesystem::path& file) {
        std::vector<zotal::AnswerRecord> many;
        for (int i = 0; i < 300; ++i) {
            many.push_back(Record("Ann", 52, 17, "45", 2000 + i));
        }
        Write(file, many);
    };
    const Case cases[] = {
        {"Empty", [](const auto& file) { std::ofstream{file}; }, "empty"},
        {"Garbage",
         [](const auto& file) { std::ofstream(file, std::ios::binary) << std::string(300, 'z'); },
         "not a history file"},
        {"AnotherProgramsDatabase", [](const auto& file) { Sql(file, "CREATE TABLE t (x)"); },
         "not a history file"},
        {"NewerVersion",
         [](const auto& file) { Sql(file, "CREATE TABLE answers (x); PRAGMA user_version = 3"); },
         "written by a newer version"},
        {"Damaged",
         [&history](const auto& file) {
             history(file);
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(4096);  // the table's first page
             bytes << std::string(4096, '\x5a');
         },
         "damaged"},
        {"Locked",
         [&history](const auto& file) {
             history(file);
             // Leaving WAL mode first matters: in WAL mode an exclusive transaction still lets
             // readers in, while with a rollback journal it keeps them out, which is what the
             // Locked case needs.
             Sql(file, "PRAGMA journal_mode=DELETE");
         },
         "locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder.path() / LiveHistoryFile("pc-1");
        c.make(file);
        std::optional<testing::OtherProcess> writer;
        // Only Locked needs the holder. It lives until the end of the iteration, and Holding()
        // confirms the lock was really taken before the read.
        if (std::string(c.name) == "Locked") {
            writer.emplace(file, "BEGIN EXCLUSIVE");
            ASSERT_TRUE(writer->Holding());
        }
        std::vector<zotal::AnswerRecord> records;
        // The reason is the returned text, and a file that fails must leave records empty, with
        // nothing from a partial read.
        EXPECT_EQ(ReadHistoryFile(file, false, records), c.why);
        EXPECT_TRUE(records.empty());
    }
    // The permission case runs only as root, where RunAs can become Pupil, who does not own the
    // file root made.
    if (::geteuid() == 0) {
        TempFolder folder;
        const auto file = folder.path() / LiveHistoryFile("pc-1");
        history(file);
        EXPECT_EQ(testing::RunAs(Pupil,
                                 [&file] {
                                     std::vector<zotal::AnswerRecord> records;
                                     return ReadHistoryFile(file, false, records);
                                 }),
                  "not permitted");
    }
}

// The same record reaches the report from the data folder and from the class folder's copy.
TEST(HistoryReader, KeepsEachRecordOnceWhereverItWasRead) {
    TempFolder folder;
    const zotal::AnswerRecord ann = Record("Ann", 52, 17, "45", 2000);
    const zotal::AnswerRecord ben = Record("Ben", 61, 25, "36", 1990);
    Write(folder.path() / LiveHistoryFile("pc-1"), {ann, ben});
    Write(folder.path() / CopyFile("pc-1", "Ann"), {ann});
    // The expected order puts Ben, answered at 1990, before Ann at 2000, the reverse of the order
    // written. Ann's copy adds nothing.
    History read = ReadHistory(folder.path());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].uuid, ben.uuid);
    EXPECT_EQ(read.records[1].uuid, ann.uuid);

    std::vector<zotal::AnswerRecord> twice{ann, ben, ann, zotal::AnswerRecord{},
                                           zotal::AnswerRecord{}};
    // Records go by UUID: the second Ann is dropped, while the two default records, whose UUIDs
    // are empty, both stay, leaving 4 of 5.
    KeepEachRecordOnce(twice);
    EXPECT_EQ(twice.size(), 4u) << "records without a UUID (version 1) are all kept";
}

}  // namespace
}  // namespace history
