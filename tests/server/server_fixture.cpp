/*
 * Shares one private PostgreSQL server across the tests of a program and gives each test a fresh
 * schema and a running local history. Server() starts that server once and creates the pupil and
 * teacher roles and logins on first use. ServerTest::SetUp drops and rebuilds the zotal schema
 * before every test. Rows and WaitForRows count answer rows through the admin connection, polling
 * because uploads happen on a background thread. ServerRun builds a LocalHistory with short retry
 * times, collects its messages under a mutex, and runs it on a HistoryThread.
 */
#include "server_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "history/history_reader.h"
#include "history/pg_connection.h"
#include "history/server_schema.h"

namespace history::testing {

zotal::testing::PrivatePostgres& Server() {
    static zotal::testing::PrivatePostgres server;
    // The lambda runs once per program because it initialises a function-local static. Logins are
    // added only when the server came up without a problem; otherwise SetUp reports that problem.
    static const bool logins = [] {
        if (server.Problem().empty()) {
            server.Admin("CREATE ROLE zotal_pupil NOLOGIN; CREATE ROLE zotal_teacher NOLOGIN");
            server.AddLogin("pupil", "pupil-pass", {"zotal_pupil"});
            server.AddLogin("teacher", "teacher-pass", {"zotal_teacher"});
            server.AddLogin("stranger", "stranger-pass", {});
            server.AddLogin("forgetful", "right-pass", {"zotal_pupil"}, "wrong-pass");
        }
        return true;
    }();
    (void)logins;
    return server;
}

void ServerTest::SetUp() {
    zotal::testing::PrivatePostgres& server = Server();
    // A server that could not be prepared fails every test here with its problem text, instead of
    // failing later on a connection.
    ASSERT_EQ(server.Problem(), "");
    ASSERT_TRUE(server.Start());
    // Dropping with CASCADE removes every table and row left by the previous test, so each test
    // starts from an empty schema built by SetUpServer.
    ASSERT_EQ(server.Admin("DROP SCHEMA IF EXISTS zotal CASCADE"), "");
    PgConnection admin;
    ASSERT_TRUE(admin.Open(server.Conninfo("postgres"), {}).ok());
    PgOutcome outcome;
    SetUpServer(admin, outcome);
    ASSERT_TRUE(outcome.ok()) << outcome.why;
}

int ServerTest::Rows(const std::string& where) const {
    const std::string count =
        Server().AdminValue("SELECT count(*) FROM zotal.answers WHERE " + where);
    // An empty answer from the admin query becomes -1. No expected count can equal it, so
    // WaitForRows keeps polling until its deadline.
    return count.empty() ? -1 : std::stoi(count);
}

bool ServerTest::WaitForRows(int rows, int seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The rows arrive from the history thread, so the count is polled every 20 ms until it matches
    // or the deadline passes.
    while (Rows() != rows) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

ServerRun::ServerRun(const std::filesystem::path& data, const std::string& server,
                     const std::function<void(LocalHistoryOptions&)>& adjust) {
    LocalHistoryOptions options;
    options.dataFolder = data;
    zotal::Configuration configuration;
    configuration.server = server;
    configuration.className = "4b";
    options.configuration = configuration;
    options.writer = {"pc", "boot-of-this-test", static_cast<long>(::getpid())};
    // Short retry delays and connect timeout keep reconnect attempts within a fraction of a
    // second, so a test does not wait long for them.
    options.server.firstRetry = std::chrono::milliseconds(50);
    options.server.mostRetry = std::chrono::milliseconds(200);
    options.server.timeouts.connect = std::chrono::milliseconds(2000);
    // The history thread may call this while the test reads Said(), hence the lock around said_.
    options.say = [this](const std::string& line) {
        const std::lock_guard lock(mutex_);
        said_.push_back(line);
    };
    // adjust runs last, so it can override any of the defaults set above.
    if (adjust) {
        adjust(options);
    }
    thread = std::make_unique<HistoryThread>(std::make_unique<LocalHistory>(std::move(options)));
}

ServerRun::~ServerRun() {
    // Resetting here stops the history thread before said_ and mutex_ are destroyed, so a late say
    // callback cannot touch them.
    thread.reset();
}

// Returns a copy taken under the lock, so the caller can read it while the thread keeps adding
// lines.
std::vector<std::string> ServerRun::Said() {
    const std::lock_guard lock(mutex_);
    return said_;
}

int ServerRun::SaidWith(const std::string& words) {
    const auto lines = Said();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(words) != std::string::npos;
    }));
}

std::vector<zotal::AnswerRecord> LocalRecords(const std::filesystem::path& data) {
    return ReadHistory(data).records;
}

}  // namespace history::testing
