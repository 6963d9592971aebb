/*
 * Tests AnswerStore, the SQLite file holding one machine's answer records. Each test calls Open
 * before any Write, then reads the result back through ReadHistory on the folder, after Close
 * where a test closes the store. The tests cover duplicate records, file permissions, upgrading a
 * version-1 file to version 2, and choosing WAL or a rollback journal from the file system type.
 * They also cover the reason Open gives when refusing a file, busy results and per-child copies.
 * The last test removes a child's records up to a given time, leaving no copy of them in any file
 * in the folder.
 */
#include "history/answer_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <set>

#include "history/history_files.h"
#include "history/history_reader.h"
#include "history_fixture.h"
#include "kit/temp_folder.h"

namespace history {
namespace {

using testing::Bytes;
using testing::Record;
using zotal::testing::TempFolder;

// The statfs type for NFS, passed through StoreOptions.fileSystemType so the test can claim a
// network file system on a local disk.
constexpr long NfsType = 0x6969;

// The live history file for the machine named "pc-1a2b3c4d" inside the test folder.
std::filesystem::path Live(const TempFolder& folder) {
    return folder.path() / LiveHistoryFile("pc-1a2b3c4d");
}

// The journal the file's header says it has: bytes 18 and 19 are 2 for WAL, 1 for a rollback
// journal.
bool HeaderSaysWal(const std::filesystem::path& file) {
    // The SQLite header is the first 100 bytes, so a shorter file cannot say WAL.
    const std::string header = Bytes(file).substr(0, 100);
    return header.size() == 100 && header[18] == 2 && header[19] == 2;
}

int UserVersion(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
    const int version = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return version;
}

TEST(AnswerStore, KeepsEveryFieldOnceInAFileOnlyItsOwnerReads) {
    TempFolder folder;
    AnswerStore store(Live(folder));
    ASSERT_TRUE(store.Open().done());
    zotal::AnswerRecord first = Record("Ann", 52, 17, "45", 2000);
    first.source = zotal::ProblemSource::WorksheetCorrection;
    first.machine = "pc-1a2b3c4d";
    first.className = "4b";
    first.sent = true;
    first.third = 0;
    zotal::AnswerRecord second = Record("Ben", 61, 25, "36", 1990);
    // A checking worksheet's answer carries the sheet's id in schema 2's source column.
    second.source = zotal::ProblemSource::CheckingWorksheet;
    second.sheetId = "c65f0a3b1-9c2e";
    ASSERT_TRUE(store.Write({first, second}).done());
    // The same record, with the same uuid, written a second time must not add a row: three writes
    // leave two records.
    ASSERT_TRUE(store.Write({first}).done());  // the same record again, from a spill file
    store.Close();

    struct stat info {};
    ASSERT_EQ(::stat(Live(folder).c_str(), &info), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const History read = ReadHistory(folder.path());
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.records.size(), 2u);
    // Records come back sorted by time, so Ben at 1990 comes before Ann at 2000.
    EXPECT_EQ(read.records[0].child, "Ben");  // by time
    EXPECT_EQ(read.records[0].source, zotal::ProblemSource::CheckingWorksheet);
    EXPECT_EQ(read.records[0].sheetId, "c65f0a3b1-9c2e");
    const zotal::AnswerRecord& r = read.records[1];
    EXPECT_EQ(r.uuid, first.uuid);
    EXPECT_EQ(r.time, 2000);
    // These values, like mode, marks and seconds below, come from the fixture's Record defaults,
    // not from this test.
    EXPECT_EQ(r.sessionStart, 1000);
    EXPECT_EQ(r.setStart, 900);
    EXPECT_EQ(r.program, "ZOSUBH");
    EXPECT_EQ(r.child, "Ann");
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.mode, 'T');
    EXPECT_EQ(r.top, 52);
    EXPECT_EQ(r.bottom, 17);
    EXPECT_EQ(r.result, 35);
    EXPECT_EQ(r.answer, "45");
    EXPECT_EQ(r.marks, "4| | ");
    EXPECT_EQ(r.outcome, zotal::AnswerOutcome::Wrong);
    EXPECT_EQ(r.helpsUsed, zotal::helps::Picture);
    EXPECT_EQ(r.seconds, 12);
    EXPECT_EQ(r.source, zotal::ProblemSource::WorksheetCorrection);
    // Only checking-worksheet answers carry a sheet id.
    EXPECT_EQ(r.sheetId, "");
    EXPECT_EQ(r.machine, "pc-1a2b3c4d");
    EXPECT_EQ(r.className, "4b");
    EXPECT_TRUE(r.sent);
}

// A history of the first version, from before records had UUIDs, as a machine's only file; its
// child typed her name on an older system, in ISO-8859-1.
TEST(AnswerStore, UpgradesAVersionOneFileInPlaceGivingOldRecordsUuids) {
    TempFolder folder;
    zotal::AnswerRecord correction = Record("J\xF6rg", 61, 25, "36", 2010);
    correction.mode = 'P';
    testing::WriteVersion1(Live(folder), {Record("Ann", 52, 17, "45", 2000), correction,
                                          Record("Ann", 85, 47, "42", 2020)});

    // The report reads it as it is, without changing it.
    History before = ReadHistory(folder.path());
    ASSERT_EQ(before.records.size(), 3u) << (before.skipped.empty() ? "" : before.skipped[0]);
    // The reader converts the old encoding to UTF-8 in memory, and the file stays at version 1.
    EXPECT_EQ(before.records[1].child, "J\u00f6rg");
    EXPECT_EQ(UserVersion(Live(folder)), 1);

    StoreOptions options;
    // Version-1 records have no machine column, so upgraded ones take this name.
    options.version1Machine = "pc";
    AnswerStore store(Live(folder), options);
    const StoreResult opened = store.Open();
    ASSERT_TRUE(opened.done()) << opened.why;
    ASSERT_TRUE(store.Write({Record("Ann", 92, 56, "44", 2030)}).done());
    store.Close();
    EXPECT_EQ(UserVersion(Live(folder)), 2);

    const History after = ReadHistory(folder.path());
    ASSERT_EQ(after.records.size(), 4u);
    // A version-4 UUID: the version digit is 4 and the variant digit is 8 to b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> uuids;
    for (const auto& r : after.records) {
        EXPECT_TRUE(std::regex_match(r.uuid, uuid)) << r.uuid;
        uuids.insert(r.uuid);
    }
    // Four distinct UUIDs: the three upgraded records and the new one each got their own.
    EXPECT_EQ(uuids.size(), 4u);
    const zotal::AnswerRecord& jorg = after.records[1];
    EXPECT_EQ(jorg.child, "J\u00f6rg");
    // Mode 'P' in a version-1 record becomes the WorksheetCorrection source, while record 0's
    // default mode becomes Drill.
    EXPECT_EQ(jorg.source, zotal::ProblemSource::WorksheetCorrection);
    // Version 1 has no set start, so the upgrade copies the session start into it.
    EXPECT_EQ(jorg.setStart, jorg.sessionStart);
    EXPECT_EQ(jorg.machine, "pc");
    EXPECT_EQ(after.records[0].source, zotal::ProblemSource::Drill);
    // Stored in UTF-8 now, so the teacher's removal and the copies find it by that name.
    EXPECT_NE(Bytes(Live(folder)).find("J\u00f6rg"), std::string::npos);
}

TEST(AnswerStore, UsesWalOnALocalDiskAndARollbackJournalOnANetworkFileSystem) {
    struct Case {
        const char* name;
        // The case named Sshfs passes another non-local type, which must also get a rollback
        // journal.
        std::optional<long> type;  // as statfs says; none: the test's own folder
        bool wal;
    };
    for (const Case& c : {Case{"LocalFolder", std::nullopt, true}, Case{"Nfs", NfsType, false},
                          Case{"Sshfs", 0x65735546, false}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        StoreOptions options;
        options.fileSystemType = c.type;
        AnswerStore store(Live(folder), options);
        ASSERT_TRUE(store.Open().done());
        ASSERT_TRUE(store.Write({Record("Ann", 52, 17, "45", 2000)}).done());
        EXPECT_EQ(store.Journal() == JournalMode::Wal, c.wal);
        EXPECT_EQ(HeaderSaysWal(Live(folder)), c.wal);
        // Beside appends the suffix to the file name, giving the files SQLite keeps next to the
        // database.
        EXPECT_EQ(std::filesystem::exists(Beside(Live(folder), "-wal")), c.wal);
        // In either mode, no rollback journal may remain once the write has finished.
        EXPECT_FALSE(std::filesystem::exists(Beside(Live(folder), "-journal")));
    }
}

// A WAL history left on a network share by an older program, its last records still in the
// -wal: the first open brings them in and switches to a rollback journal without ever mapping
// the -shm.
TEST(AnswerStore, ChecksAndSwitchesOffAWalFoundOnANetworkFileSystem) {
    TempFolder made;
    TempFolder share;
    {
        AnswerStore writer(made.path() / "h.sqlite");
        ASSERT_TRUE(writer.Open().done());
        ASSERT_TRUE(writer.Write({Record("Ann", 52, 17, "45", 2000)}).done());
        ASSERT_TRUE(writer.Write({Record("Ann", 61, 25, "44", 2010)}).done());
        // As a crash leaves them: the database and its WAL, copied while the writer is open.
        std::filesystem::copy_file(made.path() / "h.sqlite", Live(share));
        std::filesystem::copy_file(made.path() / "h.sqlite-wal", Beside(Live(share), "-wal"));
    }
    // A non-empty -wal shows the copied records really are waiting in the WAL.
    ASSERT_GT(std::filesystem::file_size(Beside(Live(share), "-wal")), 0u);
    ASSERT_TRUE(HeaderSaysWal(Live(share)));

    StoreOptions options;
    options.fileSystemType = NfsType;
    AnswerStore store(Live(share), options);
    ASSERT_TRUE(store.Open().done());
    // Opening on NFS must bring in the WAL without creating the shared-memory file.
    EXPECT_FALSE(std::filesystem::exists(Beside(Live(share), "-shm")));
    ASSERT_TRUE(store.Write({Record("Ann", 85, 47, "42", 2020)}).done());
    store.Close();

    EXPECT_FALSE(HeaderSaysWal(Live(share)));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(Beside(Live(share), suffix))) << suffix;
    }
    // Two records recovered from the WAL plus the one written after the switch.
    EXPECT_EQ(ReadHistory(share.path()).records.size(), 3u);
}

TEST(AnswerStore, SaysWhyAFileCannotBeTheHistory) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        StoreStatus status;
        const char* why;
    };
    // Builds a maker that runs raw SQL on the file, ignoring any errors it gives.
    const auto sql = [](const char* statements) {
        return [statements](const std::filesystem::path& file) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
    };
    const Case cases[] = {
        {"Garbage",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
         },
         StoreStatus::Unusable, "not a history file"},
        {"AnotherProgramsDatabase", sql("CREATE TABLE pictures (id INTEGER)"),
         StoreStatus::Unusable, "not a history file"},
        {"NewerVersion", sql("CREATE TABLE answers (id INTEGER); PRAGMA user_version = 3"),
         StoreStatus::Unusable, "newer version"},
        {"Folder",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         StoreStatus::Unusable, "Is a directory"},
        {"StaleWalItCannotUse",
         [&sql](const std::filesystem::path& file) {
             sql("PRAGMA journal_mode=WAL; CREATE TABLE t (x)")(file);
             // A directory in place of the -wal file leaves the WAL unusable. The expected reason
             // is empty because any message contains "".
             std::filesystem::create_directory(Beside(file, "-wal"));
         },
         StoreStatus::Unusable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(Live(folder));
        AnswerStore store(Live(folder));
        const StoreResult opened = store.Open();
        EXPECT_EQ(opened.status, c.status) << opened.why;
        EXPECT_NE(opened.why.find(c.why), std::string::npos) << opened.why;
        // A refused file leaves the store closed.
        EXPECT_FALSE(store.IsOpen());
    }
}

TEST(AnswerStore, ABusyDatabaseIsSaidToBeBusyAndWrittenOnceFree) {
    TempFolder folder;
    AnswerStore store(Live(folder));
    ASSERT_TRUE(store.Open().done());
    {
        // Another process holds an exclusive lock until this scope ends, so the write inside the
        // scope must report Busy.
        testing::OtherProcess other(Live(folder), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.Holding());
        const StoreResult busy = store.Write({Record("Ann", 52, 17, "45", 2000)});
        EXPECT_EQ(busy.status, StoreStatus::Busy) << busy.why;
    }
    // Once the lock is released, the same record goes in.
    EXPECT_TRUE(store.Write({Record("Ann", 52, 17, "45", 2000)}).done());
}

TEST(AnswerStore, CopiesOneChildAsAHistoryOfItsOwn) {
    TempFolder folder;
    AnswerStore store(Live(folder));
    ASSERT_TRUE(store.Open().done());
    ASSERT_TRUE(store
                    .Write({Record("Ann", 52, 17, "45", 2000), Record("Ben", 61, 25, "36", 2001),
                            Record("Ann", 85, 47, "42", 2002)})
                    .done());
    // Each child is listed once, in name order.
    EXPECT_EQ(store.Children(), (std::vector<std::string>{"Ann", "Ben"}));

    std::string bytes;
    ASSERT_TRUE(store.CopyOfChild("Ann", bytes).done());
    ASSERT_GE(bytes.size(), 100u);
    // Byte 18 set to 1 marks a rollback-journal header, so the copy stands alone without a -wal.
    EXPECT_EQ(bytes[18], 1) << "a copy needs no WAL";
    std::vector<zotal::AnswerRecord> copied;
    // An empty string means the bytes read as a history.
    ASSERT_EQ(ReadHistoryBytes(bytes, copied), "");
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].child, "Ann");
    EXPECT_EQ(copied[1].answer, "42");
    // The copy holds no trace of the other child, not even the name in free pages.
    EXPECT_EQ(bytes.find("Ben"), std::string::npos);
}

TEST(AnswerStore, RemovesAChildsRecordsUpToATimeWithoutATrace) {
    TempFolder folder;
    AnswerStore store(Live(folder));
    ASSERT_TRUE(store.Open().done());
    zotal::AnswerRecord marked = Record("Zo\u00eb", 52, 17, "45", 2000);
    marked.marks = "9|8|7";
    ASSERT_TRUE(store
                    .Write({marked, Record("Zo\u00eb", 61, 25, "36", 3000),
                            Record("Ben", 85, 47, "38", 2000)})
                    .done());
    int removed = 0;
    // Zoë's record at 2000 falls at or before 2500 and goes. Her 3000 record stays, and Ben's 2000
    // record is another child's and stays too.
    ASSERT_TRUE(store.RemoveChildUpTo("Zo\u00eb", 2500, removed).done());
    EXPECT_EQ(removed, 1);
    const History left = ReadHistory(folder.path());
    ASSERT_EQ(left.records.size(), 2u);
    EXPECT_EQ(left.records[0].child, "Ben");
    EXPECT_EQ(left.records[1].time, 3000);
    // The removed record's marks must be found in no file in the folder, including any journal or
    // WAL left beside the history.
    EXPECT_TRUE(testing::FilesHolding({folder.path()}, {"9|8|7"}).empty());
}

}  // namespace
}  // namespace history
