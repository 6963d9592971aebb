/*
 * Checks, against the test program's private PostgreSQL, that a program's history sends its
 * answers to the school server, marks them sent and keeps them locally whatever the server does.
 * Each test runs a ServerRun on a data folder and hands it records. It then waits until the
 * superuser sees the rows or until the history thread settles, ends the run, and compares the
 * server's rows, the local sent marks and the run's log lines. Faults come from superuser
 * statements before the run, from stopping the shared server, or from a socket that never answers.
 * Retries are quick, so short sleeps let several of them happen.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "history/answer_store.h"
#include "history/history_files.h"
#include "history/server_push.h"
#include "history/sqlite_handle.h"
#include "history/uuid.h"
#include "server_fixture.h"
#include "tests/history/history_fixture.h"

namespace history::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Builds `count` records for one child with times from, from + 1 and so on; the first number
// cycles through 52 to 91, so the record with i = 45 gets 57.
std::vector<zotal::AnswerRecord> Answers(const std::string& child, int count, int64_t from) {
    std::vector<zotal::AnswerRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(Record(child, 52 + i % 40, 17, "45", from + i));
    }
    return records;
}

// Counts the records of every history in `data` whose sent mark is still clear.
int UnsentIn(const std::filesystem::path& data) {
    const auto records = LocalRecords(data);
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const auto& r) { return !r.sent; }));
}

// Forgets, in every history of `data`, that the server has the records: what a crash between
// the server's commit and the marks leaves.
void ForgetSent(const std::filesystem::path& data) {
    // Only the .sqlite files are histories; anything else in the folder, such as a history id
    // file, is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".sqlite") {
            continue;
        }
        int code = 0;
        Database db = OpenDatabase(entry.path().string(), SQLITE_OPEN_READWRITE, code);
        // An ASSERT in this void helper ends only the helper, not the calling test.
        ASSERT_TRUE(db);
        ASSERT_EQ(Execute(db.get(), "UPDATE answers SET sent = 0"), SQLITE_OK);
    }
}

TEST_F(ServerTest, EveryRecordArrivesOnceAndIsMarkedSentEvenWhenSentAgain) {
    const std::string pupil = Server().Conninfo("pupil");
    {
        ServerRun run(temp.path(), pupil);
        for (const auto& record : Answers("Ann", 30, 5000)) {
            run.Hand(record);
        }
        ASSERT_TRUE(WaitForRows(30));
        run.End();
        // A run against a healthy server must log no lines at all.
        EXPECT_EQ(run.Said(), std::vector<std::string>{});
    }
    EXPECT_EQ(UnsentIn(temp.path()), 0);
    // The filter checks that the rows carry class 4b and a machine name beginning with pc-, not
    // only that 30 of them arrived.
    EXPECT_EQ(Rows("child = 'Ann' AND class = '4b' AND machine LIKE 'pc-%'"), 30);

    // The marks lost (a reply that never came, a crash after the commit): the next run sends
    // them all again, and the server keeps each once.
    ForgetSent(temp.path());
    // All 30 marks must be cleared; otherwise the second run would have nothing to resend and the
    // test would prove nothing.
    ASSERT_EQ(UnsentIn(temp.path()), 30);
    {
        ServerRun run(temp.path(), pupil);
        run.Hand(Answers("Ben", 1, 6000)[0]);
        // 31 is the 30 resent records, kept once, plus Ben's one; keeping a duplicate of each
        // would make 61, which the exact count below catches.
        ASSERT_TRUE(WaitForRows(31));
        run.End();
    }
    EXPECT_EQ(Rows(), 31);
    EXPECT_EQ(UnsentIn(temp.path()), 0);
}

TEST_F(ServerTest, RecordsOfEarlierRunsGoAtTheStartWithoutANewAnswer) {
    {
        // A history kept with no server configured.
        AnswerStore store(temp.path() / LiveHistoryFile("pc-0123abcd"));
        ASSERT_TRUE(store.Open().done());
        ASSERT_TRUE(store.Write(Answers("Ann", 12, 5000)).done());
    }
    // The id file names the same id as the history file written above.
    std::ofstream(temp.path() / HistoryIdFile("pc")) << "0123abcd\n";
    ServerRun run(temp.path(), Server().Conninfo("pupil"));
    // No answer is handed to this run, so the 12 rows can only come from the records it finds at
    // its start.
    EXPECT_TRUE(WaitForRows(12));
    run.End();
    EXPECT_EQ(UnsentIn(temp.path()), 0);
}

TEST_F(ServerTest, ServerStoppedInTheMiddleOfASessionGetsEverythingOnceWhenBack) {
    ServerRun run(temp.path(), Server().Conninfo("pupil"));
    for (const auto& record : Answers("Ann", 10, 5000)) {
        run.Hand(record);
    }
    ASSERT_TRUE(WaitForRows(10));

    // The server is shared by the whole test program; it must be started again below, or later
    // tests would find it down.
    Server().Stop();
    for (const auto& record : Answers("Ann", 25, 6000)) {
        run.Hand(record);
    }
    // Once settled, the 35 local records are the 10 sent before the stop plus the 25 handed while
    // the server was down.
    ASSERT_TRUE(run.thread->WaitUntilSettled(std::chrono::seconds(30)));
    // Kept locally meanwhile, the drill never waiting on the server.
    EXPECT_EQ(LocalRecords(temp.path()).size(), 35u);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a few retries
    // The ASSERT ends this test at once if the server cannot come back.
    ASSERT_TRUE(Server().Start());

    EXPECT_TRUE(WaitForRows(35));
    run.End();
    EXPECT_EQ(Rows(), 35);
    // Counting distinct ids shows that no answer was stored twice when the run resent them.
    EXPECT_EQ(Server().AdminValue("SELECT count(DISTINCT id) FROM zotal.answers"), "35");
    EXPECT_EQ(UnsentIn(temp.path()), 0);
    // Several failed retries while the server was down must still give one line, and its return
    // one more.
    EXPECT_EQ(run.SaidWith("cannot be reached"), 1) << ::testing::PrintToString(run.Said());
    EXPECT_EQ(run.SaidWith("takes the answers again"), 1);
}

// A server that takes the connection and then says nothing.
class SilentServer {
  public:
    // libpq looks for a socket named .s.PGSQL.5432 in the folder given as host, 5432 being the
    // default port. Connects complete through the listen backlog without accept, and nothing is
    // ever read or written, so a client waits for a reply that never comes.
    explicit SilentServer(const std::filesystem::path& folder) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder / ".s.PGSQL.5432").string();
        // The address is zeroed and at most size - 1 bytes are copied, so the path stays
        // terminated; a longer path would be cut.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
    }
    // Closing the socket leaves its file in the folder; the test removes that folder itself.
    ~SilentServer() { ::close(fd_); }

  private:
    int fd_ = -1;
};

TEST_F(ServerTest, AHungServerHoldsUpNeitherTheHistoryNorTheProgramsEnd) {
    // A socket's path has at most 107 bytes.
    std::string made = "/tmp/zotal-silent-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the string's own buffer is passed.
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const std::filesystem::path socket = made;
    const std::filesystem::path data = temp.path() / "data";
    std::filesystem::create_directory(data);
    const SilentServer silent(socket);
    // A host that begins with a slash makes libpq use a Unix socket in that folder.
    ServerRun run(data, "host=" + socket.string() + " dbname=zotal user=pupil",
                  [](LocalHistoryOptions& options) {
                      // The connect timeout is cut to 300 ms, so the 800 ms sleep below outlasts
                      // it.
                      options.server.timeouts.connect = std::chrono::milliseconds(300);
                  });
    const auto start = Clock::now();
    for (const auto& record : Answers("Ann", 20, 5000)) {
        run.Hand(record);
    }
    ASSERT_TRUE(run.thread->WaitUntilSettled(std::chrono::seconds(30)));
    EXPECT_EQ(LocalRecords(data).size(), 20u);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));  // past a connect timeout
    const HistoryEnding ending = run.End();
    EXPECT_TRUE(ending.finished);
    EXPECT_TRUE(ending.unkept.empty());
    // End must not wait on the silent server: the whole run, End included, must take under ten
    // seconds.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(run.SaidWith("does not answer"), 1) << ::testing::PrintToString(run.Said());
    // Nothing reached a server, so all 20 records stay unsent locally.
    EXPECT_EQ(UnsentIn(data), 20);
    std::filesystem::remove_all(socket);
}

TEST_F(ServerTest, EachFaultIsOneLineTheRecordsWaitAndNothingArrives) {
    struct Case {
        const char* name;
        std::string user;
        std::string prepare;  // as the superuser, after the schema is made
        const char* line;
    };
    const Case cases[] = {
        {"WrongPassword", "forgetful", "", "refused the login"},
        {"UnknownLogin", "nobody", "", "refused the login"},
        {"MissingGrant", "stranger", "", "does not let this login add answers"},
        {"NoInsertGrant", "pupil", "REVOKE INSERT ON zotal.answers FROM zotal_pupil",
         "does not let this login add answers"},
        {"NoSchema", "pupil", "DROP SCHEMA zotal CASCADE",
         "has no Zotal schema, older than this program's 1: the administrator runs zotal-report "
         "--setup-server"},
        {"OlderSchema", "pupil", "UPDATE zotal.schema_version SET version = 0",
         "the administrator runs zotal-report --setup-server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case calls SetUp again, so it gets a fresh schema and fresh logins after the damage
        // done by the case before it.
        SetUp();
        if (!c.prepare.empty()) {
            ASSERT_EQ(Server().Admin(c.prepare), "");
        }
        // Each case gets its own data folder, so the unsent counts of different cases do not mix.
        const std::filesystem::path data = temp.path() / c.name;
        std::filesystem::create_directory(data);
        ServerRun run(data, Server().Conninfo(c.user));
        for (const auto& record : Answers("Ann", 5, 5000)) {
            run.Hand(record);
        }
        ASSERT_TRUE(run.thread->WaitUntilSettled(std::chrono::seconds(30)));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // several retries
        run.End();
        const std::vector<std::string> said = run.Said();
        // Each fault must give exactly one log line, however many retries happened during the
        // sleep.
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        EXPECT_NE(said[0].find(c.line), std::string::npos) << said[0];
        // The host and database, never the connection string or its password file.
        EXPECT_NE(said[0].find("database zotal"), std::string::npos) << said[0];
        EXPECT_EQ(said[0].find("pgpass"), std::string::npos) << said[0];
        EXPECT_EQ(UnsentIn(data), 5);
        // After DROP SCHEMA, zotal.answers no longer exists and Rows would fail, so the row count
        // is checked only in the other cases.
        if (c.prepare.find("DROP") == std::string::npos) {
            EXPECT_EQ(Rows(), 0);
        }
    }
}

TEST_F(ServerTest, AFixedGrantLetsTheWaitingRecordsGo) {
    // With INSERT revoked, the pupil's records can only wait locally.
    ASSERT_EQ(Server().Admin("REVOKE INSERT ON zotal.answers FROM zotal_pupil"), "");
    ServerRun run(temp.path(), Server().Conninfo("pupil"));
    for (const auto& record : Answers("Ann", 7, 5000)) {
        run.Hand(record);
    }
    ASSERT_TRUE(run.thread->WaitUntilSettled(std::chrono::seconds(30)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Rows(), 0);
    ASSERT_EQ(Server().Admin("GRANT INSERT ON zotal.answers TO zotal_pupil"), "");
    // The same run, never restarted, must send all 7 once the grant is back.
    EXPECT_TRUE(WaitForRows(7));
    run.End();
    EXPECT_EQ(UnsentIn(temp.path()), 0);
}

}  // namespace
}  // namespace history::testing
