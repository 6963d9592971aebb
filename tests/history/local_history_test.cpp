/*
 * Tests LocalHistory as driven by a HistoryThread on temporary folders: each test builds a
 * ProgramRun, hands it answer records, waits for the thread to settle or moves its clock, then
 * ends it and reads the files back. ProgramRun feeds a fake clock to the thread and keeps every
 * line the history says, so tests can step time by hand and count messages. The first group covers
 * the data folder: file modes, locks held by another process, the spill file, a killed program,
 * lock files of other writers, unusable files and version 1 histories. The ClassFolder tests then
 * cover per-child copies, removal markers and injected faults of the class folder. Most tests
 * follow the same order: Hand, then Settle or After, then End, and only then read the files.
 */
#include "history/local_history.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>

#include "history/answer_store.h"
#include "history/history_files.h"
#include "history/history_reader.h"
#include "history_fixture.h"
#include "kit/temp_folder.h"

namespace history {
namespace {

using testing::FileNames;
using testing::Record;
using zotal::testing::TempFolder;

// Settle and the killed child both wait this long at most, so a hang fails the test instead of
// stalling it.
constexpr auto Long = std::chrono::seconds(30);  // never reached when the test passes
constexpr const char* Id = "0123abcd";           // the id this host's history is given

// Time source for the history thread; the count is atomic because the test advances it while the
// thread reads it through threadOptions.now.
struct FakeClock {
    std::atomic<int64_t> seconds{1'000'000};
    HistoryClock::time_point Now() const {
        return HistoryClock::time_point(std::chrono::seconds(seconds.load()));
    }
    // The thread only sees the new time when it next calls Now, which is why After pokes it.
    void Advance(std::chrono::seconds by) { seconds += by.count(); }
};

// One run of a program's history: the thread and its work on a data folder, with a clock the
// test moves and the log kept.
class ProgramRun {
  public:
    // Builds the usual options for a test run; `adjust` is applied last, so whatever it sets wins
    // over the defaults below.
    ProgramRun(const std::filesystem::path& data, const zotal::Configuration& configuration = {},
               const std::function<void(LocalHistoryOptions&)>& adjust = {}) {
        LocalHistoryOptions options;
        options.dataFolder = data;
        options.configuration = configuration;
        // Host "pc" and this boot string are what the lock-file cases below compare against, and
        // the pid is this test process, so a lock naming pid 1 or 999999 belongs to another
        // process on this machine.
        options.writer = {"pc", "boot-of-this-test", static_cast<long>(::getpid())};
        // A short busyWait keeps the runs that meet a locked history from waiting long before they
        // fall back.
        options.store.busyWait = std::chrono::milliseconds(20);
        // The history thread calls `say` while the test may be reading Said(), so both go through
        // mutex_.
        options.say = [this](const std::string& line) {
            const std::lock_guard lock(mutex_);
            said_.push_back(line);
        };
        if (adjust) {
            adjust(options);
        }
        HistoryThreadOptions threadOptions;
        // Time only moves when the test moves it, which makes the five-minute and retry steps
        // exact.
        threadOptions.now = [this] { return clock.Now(); };
        threadOptions.exitWait = std::chrono::seconds(5);
        // The thread owns the LocalHistory from here on; the test reaches it only through the
        // thread.
        thread = std::make_unique<HistoryThread>(std::make_unique<LocalHistory>(std::move(options)),
                                                 threadOptions);
    }

    void Hand(const zotal::AnswerRecord& record) { thread->Hand(record); }
    // The ASSERT only returns from Settle, so callers keep running after a timeout; the test is
    // still marked failed.
    void Settle() { ASSERT_TRUE(thread->WaitUntilSettled(Long)); }
    // Moves the clock and lets the thread's timed steps see it.
    void After(std::chrono::seconds time) {
        clock.Advance(time);
        // Poke wakes the thread without a new record, so steps that are due by time alone run now.
        thread->Poke();
        Settle();
    }
    // The ending's `unkept` holds the records that neither the history nor the spill file took.
    HistoryEnding End() { return thread->Finish(); }

    // Returns a copy taken under the lock, so callers can iterate while the thread goes on
    // appending.
    std::vector<std::string> Said() {
        const std::lock_guard lock(mutex_);
        return said_;
    }
    // How many lines of the log hold `words`.
    int SaidWith(const std::string& words) {
        const auto lines = Said();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(words) != std::string::npos;
        }));
    }

    // Both are public so tests can move the clock without a poke and call Poke or WindowClosed
    // themselves.
    FakeClock clock;
    std::unique_ptr<HistoryThread> thread;

  private:
    std::mutex mutex_;
    std::vector<std::string> said_;
};

// Name of the live history that a run uses once the id file holds `id`.
std::filesystem::path LiveFile(const std::filesystem::path& data, const std::string& id = Id) {
    return data / LiveHistoryFile("pc-" + id);
}

// Writing the id before a run makes that run use LiveFile(data, id) instead of making up an id of
// its own.
void GiveId(const std::filesystem::path& data, const std::string& id = Id) {
    std::ofstream(data / HistoryIdFile("pc")) << id << "\n";
}

// Any reason text from the reader fails the calling test, but whatever records were read are still
// returned; `copy` is set for class-folder copies.
std::vector<zotal::AnswerRecord> RecordsIn(const std::filesystem::path& file, bool copy = false) {
    std::vector<zotal::AnswerRecord> records;
    const std::string why = ReadHistoryFile(file, copy, records);
    EXPECT_EQ(why, "") << file;
    return records;
}

// Keeps only the permission bits; if stat fails the zeroed struct gives 0, which fails any mode
// check.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// Two runs on the same folder: the first makes the id file and one history, the second appends to
// that same file, giving 2 + 1 = 3 records.
TEST(LocalHistory, KeepsTheRecordsInAPrivateFileOfThisUserAndMachineAcrossRuns) {
    TempFolder data;
    {
        ProgramRun run(data.path());
        run.Hand(Record("Ann", 52, 17, "45", 2000));
        run.Hand(Record("Ann", 61, 25, "36", 2001));
        run.Settle();
        EXPECT_TRUE(std::filesystem::exists(data.path() / HistoryIdFile("pc")));
        EXPECT_EQ(run.End().unkept.size(), 0u);
        EXPECT_TRUE(run.Said().empty());
    }
    std::vector<std::string> histories;
    for (const std::string& name : FileNames(data.path())) {
        if (IsHistoryFile(name)) {
            histories.push_back(name);
        }
        // The lock file is gone once its program has ended.
        EXPECT_FALSE(name.ends_with(".lock")) << "the lock goes with its program";
    }
    ASSERT_EQ(histories.size(), 1u);
    const std::filesystem::path file = data.path() / histories[0];
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(data.path() / HistoryIdFile("pc")), 0600u);
    {
        ProgramRun next(data.path());
        next.Hand(Record("Ann", 85, 47, "42", 2100));
        next.End();
    }
    const auto records = RecordsIn(file);
    ASSERT_EQ(records.size(), 3u);
    // The machine stored in the record is the middle of the history's file name, with 14 leading
    // and 7 trailing characters dropped.
    EXPECT_EQ(records[2].machine, histories[0].substr(14, histories[0].size() - 14 - 7));
}

// With another process inside an exclusive transaction, the five new records go to the spill file
// and "is busy" is said once, not once per record.
TEST(LocalHistory, ABusyHistoryKeepsRecordsInTheSpillFileUntilItIsFree) {
    TempFolder data;
    GiveId(data.path());
    ProgramRun run(data.path());
    run.Hand(Record("Ann", 52, 17, "45", 2000));
    run.Settle();
    {
        testing::OtherProcess other(LiveFile(data.path()), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.Holding());
        for (int i = 0; i < 5; ++i) {
            run.Hand(Record("Ann", 60 + i, 25, "44", 2010 + i));
        }
        run.Settle();
        EXPECT_EQ(SpillFile(Beside(LiveFile(data.path()), ".spill")).Read().size(), 5u);
        EXPECT_EQ(run.SaidWith("is busy"), 1) << run.Said().front();
    }
    // Once the lock is released, one second and a poke later the spill is merged: 1 + 5 = 6
    // records in the live file, and the spill file is removed.
    run.After(std::chrono::seconds(1));
    EXPECT_FALSE(std::filesystem::exists(Beside(LiveFile(data.path()), ".spill")));
    EXPECT_EQ(RecordsIn(LiveFile(data.path())).size(), 6u);
    EXPECT_TRUE(run.End().unkept.empty());
}

// Ending while the history is still locked leaves the five records in the spill; the next run
// merges them, so 1 + 5 + 1 = 7.
TEST(LocalHistory, AtTheEndWithTheHistoryStillLockedTheRecordsWaitForTheNextStart) {
    TempFolder data;
    GiveId(data.path());
    {
        ProgramRun run(data.path());
        run.Hand(Record("Ann", 52, 17, "45", 2000));
        run.Settle();
        testing::OtherProcess other(LiveFile(data.path()), "BEGIN EXCLUSIVE");
        ASSERT_TRUE(other.Holding());
        for (int i = 0; i < 5; ++i) {
            run.Hand(Record("Ann", 60 + i, 25, "44", 2010 + i));
        }
        const HistoryEnding ending = run.End();
        EXPECT_TRUE(ending.unkept.empty());
        EXPECT_EQ(run.SaidWith("5 answers wait in"), 1);
        EXPECT_EQ(run.SaidWith("the next start adds them"), 1);
    }
    ProgramRun next(data.path());
    next.Hand(Record("Ann", 70, 25, "45", 2100));
    next.End();
    EXPECT_EQ(RecordsIn(LiveFile(data.path())).size(), 7u);
}

// A directory where the spill file should be means neither file can take the records, so both come
// back in `unkept` and UnkeptLine names each of them.
TEST(LocalHistory, WhenNothingCanTakeTheRecordsTheEndNamesThem) {
    TempFolder data;
    GiveId(data.path());
    ProgramRun run(data.path());
    run.Hand(Record("Ann", 52, 17, "45", 2000));
    run.Settle();
    testing::OtherProcess other(LiveFile(data.path()), "BEGIN EXCLUSIVE");
    ASSERT_TRUE(other.Holding());
    std::filesystem::create_directory(Beside(LiveFile(data.path()), ".spill"));
    run.Hand(Record("Ann", 61, 25, "44", 2010));
    run.Hand(Record("Ben", 85, 47, "42", 2011));
    const HistoryEnding ending = run.End();
    ASSERT_EQ(ending.unkept.size(), 2u);
    const std::string line = UnkeptLine(ending);
    EXPECT_NE(line.find("Ann ZOSUBH 61 - 25 answered 44"), std::string::npos) << line;
    EXPECT_NE(line.find("Ben ZOSUBH 85 - 47 answered 42"), std::string::npos) << line;
    EXPECT_EQ(run.SaidWith("cannot wait in"), 1);
}

// A program killed outright keeps every answer committed before: each is committed as it
// comes, not at the end.
TEST(LocalHistory, AKilledProgramLosesNothingItHadHandedOver) {
    TempFolder data;
    GiveId(data.path());
    // The child reports through this pipe whether its thread settled, so the parent kills it only
    // after all four records were handed over and settled.
    int settled[2];
    ASSERT_EQ(::pipe(settled), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ProgramRun run(data.path());
        for (int i = 0; i < 4; ++i) {
            run.Hand(Record("Ann", 60 + i, 25, "44", 2000 + i));
        }
        // No End is called in the child: the records must already be in the file when SIGKILL
        // arrives.
        const char done = run.thread->WaitUntilSettled(Long) ? 'y' : 'n';
        [[maybe_unused]] const ssize_t wrote = ::write(settled[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char done = 'n';
    ASSERT_EQ(::read(settled[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(settled[0]);
    ::close(settled[1]);
    EXPECT_EQ(done, 'y');
    // After the kill, all 4 records can be read from the live file.
    EXPECT_EQ(RecordsIn(LiveFile(data.path())).size(), 4u);
}

// Only a fresh lock from another boot makes this run write a file of its own; an old lock, or a
// lock from this boot with a different pid, leaves the usual file in use.
TEST(LocalHistory, ASecondWriterFromAnotherMachineMovesToAFileOfItsOwn) {
    struct Case {
        const char* name;
        const char* lock;
        int ageSeconds;
        bool ownFile;  // else this program writes the usual file
    };
    const Case cases[] = {
        {"AnotherMachineWritingNow", "host=pc\nboot=another-boot\npid=4711\ntoken=ffff\n", 0, true},
        {"AnotherMachineLongGone", "host=pc\nboot=another-boot\npid=4711\ntoken=ffff\n", 3600,
         false},
        {"ThisMachineProcessGone", "host=pc\nboot=boot-of-this-test\npid=999999\ntoken=ffff\n", 0,
         false},
        {"ThisMachineOtherProgram", "host=pc\nboot=boot-of-this-test\npid=1\ntoken=ffff\n", 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        GiveId(data.path());
        const auto lock = Beside(LiveFile(data.path()), ".lock");
        std::ofstream(lock) << c.lock;
        // The lock's modification time is set `ageSeconds` in the past, which separates the
        // writing-now case from the long-gone one.
        const auto age =
            std::filesystem::file_time_type::clock::now() - std::chrono::seconds(c.ageSeconds);
        std::filesystem::last_write_time(lock, age);
        {
            ProgramRun run(data.path());
            run.Hand(Record("Ann", 52, 17, "45", 2000));
            run.End();
            EXPECT_EQ(run.SaidWith("is being written by another machine (pc, process 4711)"),
                      c.ownFile ? 1 : 0);
        }
        // With its own file, the run never creates the usual live file.
        EXPECT_EQ(std::filesystem::exists(LiveFile(data.path())), !c.ownFile);
        // ReadHistory reads the whole folder, so the one record is found whichever file took it.
        const History read = ReadHistory(data.path());
        EXPECT_EQ(read.records.size(), 1u);
    }
}

// 8192 bytes of 'x' cannot be opened as a history: the run picks a new id, writes there, and
// leaves a notice naming the new file.
TEST(LocalHistory, AFileThatCannotBeTheHistoryIsLeftForANewOneAndTheNextStartSaysSo) {
    TempFolder data;
    GiveId(data.path());
    std::ofstream(LiveFile(data.path()), std::ios::binary) << std::string(8192, 'x');
    {
        ProgramRun run(data.path());
        run.Hand(Record("Ann", 52, 17, "45", 2000));
        run.End();
        EXPECT_EQ(run.SaidWith("cannot be used (not a history file)"), 1);
    }
    std::ifstream idFile(data.path() / HistoryIdFile("pc"));
    std::string id;
    idFile >> id;
    EXPECT_NE(id, Id);
    EXPECT_EQ(RecordsIn(LiveFile(data.path(), id)).size(), 1u);
    const std::string notice = testing::Bytes(data.path() / NoticeFile);
    EXPECT_NE(notice.find("could not be used (not a history file)"), std::string::npos) << notice;
    EXPECT_NE(notice.find(LiveFile(data.path(), id).string()), std::string::npos) << notice;

    // With the notice removed, the next run under the new id says nothing, writes no new notice
    // and appends its record: 1 + 1 = 2.
    std::filesystem::remove(data.path() / NoticeFile);  // the program showed it
    ProgramRun next(data.path());
    next.Hand(Record("Ann", 61, 25, "36", 2100));
    next.End();
    EXPECT_TRUE(next.Said().empty());
    EXPECT_FALSE(std::filesystem::exists(data.path() / NoticeFile));
    EXPECT_EQ(RecordsIn(LiveFile(data.path(), id)).size(), 2u);
}

// What an older report left beside a pupil's history: a -wal and -shm of the teacher's, 0644,
// which the pupil's program may open but not write.
TEST(LocalHistory, StaleJournalFilesOfAnotherUserCostNoAnswerAndAreSaidOnTheScreen) {
    // Only root can chown files to another user.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "makes files of another user: run as root (as CI does)";
    }
    constexpr uid_t Pupil = 54321;
    TempFolder data;
    GiveId(data.path());
    {
        AnswerStore store(LiveFile(data.path()));
        ASSERT_TRUE(store.Open().done());
        ASSERT_TRUE(store.Write({Record("Ann", 52, 17, "45", 2000)}).done());
    }
    // Everything made so far, the history included, goes to the pupil; the -wal and -shm made
    // after this loop stay root's.
    for (const std::string& name : FileNames(data.path())) {
        ASSERT_EQ(::chown((data.path() / name).c_str(), Pupil, Pupil), 0);
    }
    std::ofstream(Beside(LiveFile(data.path()), "-wal"));
    std::ofstream(Beside(LiveFile(data.path()), "-shm"), std::ios::binary)
        << std::string(32768, '\0');
    ::chmod(Beside(LiveFile(data.path()), "-wal").c_str(), 0644);
    ::chmod(Beside(LiveFile(data.path()), "-shm").c_str(), 0644);
    // The folder is the pupil's own and closed to others, as a data folder would be.
    ASSERT_EQ(::chown(data.path().c_str(), Pupil, Pupil), 0);
    ASSERT_EQ(::chmod(data.path().c_str(), 0700), 0);

    const std::string said = testing::RunAs(Pupil, [&data] {
        ProgramRun run(data.path());
        run.Hand(Record("Ann", 61, 25, "44", 2010));
        run.Hand(Record("Ann", 85, 47, "42", 2011));
        const HistoryEnding ending = run.End();
        std::string lines = std::to_string(ending.unkept.size()) + " unkept";
        for (const std::string& line : run.Said()) {
            lines += "\n" + line;
        }
        return lines;
    });
    // Checks that the text starts with "0 unkept": no record was lost even though the journal
    // files could not be written.
    EXPECT_EQ(said.rfind("0 unkept\n", 0), 0u) << said;
    EXPECT_NE(said.find("cannot be used"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(data.path() / NoticeFile));
    const History read = ReadHistory(data.path());
    // One record from the store plus the two from the pupil's run gives 3 across the folder.
    EXPECT_EQ(read.records.size(), 3u) << (read.skipped.empty() ? "" : read.skipped[0]);
}

// The version 1 file of host "pc" is read into the live history and removed; its two records plus
// the new one give 3, and the first migrated record has a uuid.
TEST(LocalHistory, AVersionOneHistoryOfThisHostBecomesTheLiveHistory) {
    TempFolder data;
    GiveId(data.path());
    testing::WriteVersion1(data.path() / Version1HistoryFile("pc"),
                           {Record("Ann", 52, 17, "45", 2000), Record("Ann", 61, 25, "44", 2010)});
    ProgramRun run(data.path());
    run.Hand(Record("Ann", 85, 47, "42", 2100));
    run.End();
    EXPECT_FALSE(std::filesystem::exists(data.path() / Version1HistoryFile("pc")));
    const auto records = RecordsIn(LiveFile(data.path()));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[0].uuid.empty());
}

// A data folder whose history has a known id, and a class folder in the configuration.
struct Folders {
    // Every Folders gets its history id and a class folder "4b" before any run starts.
    Folders() {
        GiveId(data.path());
        configuration.classFolder = classes.path();
        configuration.className = "4b";
    }

    // Path of the class-folder copy that this host's history makes for `child`.
    std::filesystem::path Copy(const std::string& child) const {
        return configuration.classFolder / CopyFile(std::string("pc-") + Id, child);
    }
    // An absent copy reads as no records, so tests can check sizes before any copy exists.
    std::vector<zotal::AnswerRecord> CopyOf(const std::string& child) const {
        return std::filesystem::exists(Copy(child)) ? RecordsIn(Copy(child), true)
                                                    : std::vector<zotal::AnswerRecord>{};
    }

    TempFolder data;
    TempFolder classes;
    zotal::Configuration configuration;
};

// Lets TEST_F bodies use data, classes and configuration directly.
class ClassFolder : public ::testing::Test, public Folders {};

// At t=0 each child gets a copy; a record at +60s changes no copy; at +300s Ann's copy has 2; a
// record at 2300 waits until WindowClosed makes 3; Ben's second record reaches his copy only
// through End.
TEST_F(ClassFolder, EachChildGetsACopyAtTheFirstRecordThenEveryFiveMinutesAndWhenTheWindowCloses) {
    ProgramRun run(data.path(), configuration);
    run.Hand(Record("Ann", 52, 17, "45", 2000));
    run.Hand(Record("Ben", 61, 25, "36", 2001));
    run.Settle();
    EXPECT_EQ(CopyOf("Ann").size(), 1u);
    EXPECT_EQ(CopyOf("Ben").size(), 1u);
    EXPECT_EQ(CopyOf("Ann")[0].className, "4b");

    run.clock.Advance(std::chrono::seconds(60));
    run.Hand(Record("Ann", 85, 47, "42", 2060));
    run.Settle();
    EXPECT_EQ(CopyOf("Ann").size(), 1u) << "at most every five minutes";
    run.After(std::chrono::seconds(240));
    EXPECT_EQ(CopyOf("Ann").size(), 2u);

    run.Hand(Record("Ann", 92, 56, "44", 2300));
    run.Settle();
    EXPECT_EQ(CopyOf("Ann").size(), 2u);
    run.thread->WindowClosed();
    run.Settle();
    EXPECT_EQ(CopyOf("Ann").size(), 3u);

    run.Hand(Record("Ben", 73, 28, "45", 2400));
    EXPECT_TRUE(run.End().unkept.empty());
    EXPECT_EQ(CopyOf("Ben").size(), 2u) << "the program's end publishes";

    // Each copy whole, readable by the teachers' group alone, and nothing else left there.
    EXPECT_EQ(ModeOf(Copy("Ann")), 0640u);
    EXPECT_EQ(FileNames(classes.path()), (std::set<std::string>{Copy("Ann").filename().string(),
                                                                Copy("Ben").filename().string()}));
    EXPECT_TRUE(run.Said().empty());
}

// A marker at 2050 removes Ann's record of 2000 both from the copy and from the data folder, so
// the copy holds only 2100, and locally Ben's 2001 and Ann's 2100 remain.
TEST_F(ClassFolder, ARemovalMarkerDeletesTheChildsRecordsUpToItsTimeBeforeTheCopyIsMade) {
    ProgramRun run(data.path(), configuration);
    run.Hand(Record("Ann", 52, 17, "45", 2000));
    run.Hand(Record("Ben", 61, 25, "36", 2001));
    run.Settle();
    ASSERT_TRUE(MarkRemoved(classes.path(), "Ann", 2050).done());
    std::filesystem::remove(Copy("Ann"));  // as the teacher's removal does
    run.Hand(Record("Ann", 85, 47, "42", 2100));
    run.thread->WindowClosed();
    run.Settle();
    const auto copy = CopyOf("Ann");
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].time, 2100);
    run.End();
    const auto local = RecordsIn(LiveFile(data.path()));
    EXPECT_EQ(local.size(), 2u) << "Ann's record of 2000 is gone from the data folder too";

    // A removal of everything the child did: no copy comes back.
    ASSERT_TRUE(MarkRemoved(data.path(), "Ben", 3000).done());
    std::filesystem::remove(Copy("Ben"));
    ProgramRun next(data.path(), configuration);
    next.Hand(Record("Ann", 92, 56, "44", 2200));
    next.End();
    EXPECT_FALSE(std::filesystem::exists(Copy("Ben")));
    EXPECT_EQ(CopyOf("Ann").size(), 2u);
}

// Pupils may add files to the class folder: a marker one of them left there removes nothing.
TEST_F(ClassFolder, AMarkerNotMadeByTheFoldersOwnerIsIgnored) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "makes a file of another user: run as root (as CI does)";
    }
    // A marker chowned to another user removes nothing: Ann's copy and her local history both keep
    // their one record.
    ASSERT_TRUE(MarkRemoved(classes.path(), "Ann", 9999).done());
    ASSERT_EQ(::chown((classes.path() / RemovalMarkerFile("Ann")).c_str(), 54321, 54321), 0);
    ProgramRun run(data.path(), configuration);
    run.Hand(Record("Ann", 52, 17, "45", 2000));
    run.End();
    EXPECT_EQ(CopyOf("Ann").size(), 1u);
    EXPECT_EQ(RecordsIn(LiveFile(data.path())).size(), 1u);
}

// Faults of the class folder cost the drill nothing: every record stays in the data folder, each
// cause is said once, and the copy comes when the fault has passed.
TEST(ClassFolderFaults, EachFaultIsSaidOnceAndLosesNothingLocally) {
    // Each case makes the class folder fail, then mends it; the message `said` must appear exactly
    // once however often the copy is retried.
    struct Case {
        const char* name;
        std::function<void(Folders&, LocalHistoryOptions&)> fault;
        std::function<void(Folders&)> mend;
        const char* said;
    };
    // Shared between the fault and mend lambdas of a case; mend sets it back to 0 so the injected
    // calls pass through to the real ones.
    const auto failing = std::make_shared<std::atomic<int>>(0);
    const Case cases[] = {
        {"Missing",
         [](Folders& f, LocalHistoryOptions&) {
             f.configuration.classFolder = f.classes.path() / "4b";
         },
         [](Folders& f) { std::filesystem::create_directory(f.classes.path() / "4b"); },
         "does not exist"},
        {"Full",
         [failing](Folders&, LocalHistoryOptions& o) {
             *failing = 1;
             o.fileCalls.write = [failing](int fd, const void* data, std::size_t size) {
                 if (*failing != 0) {
                     errno = ENOSPC;
                     return ssize_t{-1};
                 }
                 return ::write(fd, data, size);
             };
         },
         [failing](Folders&) { *failing = 0; }, "is full"},
        {"RenameRefusedWhileAReaderHoldsTheCopy",
         [failing](Folders&, LocalHistoryOptions& o) {
             *failing = 1;
             o.fileCalls.rename = [failing](const char* from, const char* to) {
                 if (*failing != 0) {
                     errno = EBUSY;
                     return -1;
                 }
                 return ::rename(from, to);
             };
         },
         [failing](Folders&) { *failing = 0; }, "refused to replace a copy"},
        {"GoneMidSession",
         [](Folders& f, LocalHistoryOptions&) {
             f.configuration.classFolder = f.classes.path() / "4b";
             std::filesystem::create_directory(f.classes.path() / "4b");
         },
         [](Folders& f) { std::filesystem::create_directory(f.classes.path() / "4b"); },
         "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        // The fault writes its file calls into `faulty`; the adjust lambda copies only the ones
        // that were set, so the others keep their defaults.
        LocalHistoryOptions faulty;
        c.fault(f, faulty);
        ProgramRun run(f.data.path(), f.configuration, [&faulty](LocalHistoryOptions& o) {
            if (faulty.fileCalls.write) {
                o.fileCalls.write = faulty.fileCalls.write;
            }
            if (faulty.fileCalls.rename) {
                o.fileCalls.rename = faulty.fileCalls.rename;
            }
        });
        const std::filesystem::path copy = f.Copy("Ann");
        run.Hand(Record("Ann", 52, 17, "45", 2000));
        run.Settle();
        // In this case the first copy is made, and then the folder is taken away during the
        // session.
        if (std::string(c.name) == "GoneMidSession") {
            EXPECT_TRUE(std::filesystem::exists(copy));
            std::filesystem::remove_all(f.configuration.classFolder);
        }
        // Three records, each followed by a closed window and 40 seconds, give the history several
        // chances to retry, all failing; locally there are 1 + 3 = 4 records.
        for (int i = 0; i < 3; ++i) {
            run.Hand(Record("Ann", 60 + i, 25, "44", 2010 + i));
            run.thread->WindowClosed();
            run.After(std::chrono::seconds(40));
        }
        EXPECT_EQ(run.SaidWith(c.said), 1) << (run.Said().empty() ? "" : run.Said()[0]);
        EXPECT_EQ(run.Said().size(), 1u);
        EXPECT_EQ(RecordsIn(LiveFile(f.data.path())).size(), 4u);

        c.mend(f);
        // After mending, 40 more seconds and a closed window let the retry write a copy holding
        // all 4 records, with no temporary file left behind.
        run.After(std::chrono::seconds(40));  // past the retry
        run.thread->WindowClosed();
        run.Settle();
        ASSERT_TRUE(std::filesystem::exists(copy));
        EXPECT_EQ(RecordsIn(copy, true).size(), 4u);
        for (const std::string& name : FileNames(f.configuration.classFolder)) {
            EXPECT_FALSE(name.starts_with(".zotal-tmp-")) << "a temporary file left: " << name;
        }
        run.End();
    }
}

}  // namespace
}  // namespace history
