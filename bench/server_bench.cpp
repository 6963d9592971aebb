// The school server under load, on a private PostgreSQL (max_connections 340):
//
// 1. 300 machines at once, each with 200 answers waiting in its history, push them through the
//    real outbox (LocalHistory and its server push, one history thread each): the time until
//    all 60,000 are on the server, the rows a second, and that each arrived exactly once.
// 2. The teacher's summary of one class (zotal-report --summary --class, as a process) over
//    100,000 and then 1,000,000 answers of 40 classes: its time and peak memory, which should not
//    grow with the table.
//
// server_bench ZOTAL_REPORT_BINARY

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "history/answer_store.h"
#include "history/history_files.h"
#include "history/history_thread.h"
#include "history/local_history.h"
#include "history/server_schema.h"
#include "history/uuid.h"
#include "kit/private_postgres.h"

namespace {

using Clock = std::chrono::steady_clock;

// Machines times AnswersEach, 300 x 200 = 60,000, is the row count Push waits for and checks
// against the server's distinct ids.
constexpr int Machines = 300;
constexpr int AnswersEach = 200;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Each record gets a fresh uuid, so a count of distinct ids on the server shows whether any answer
// arrived twice; top runs 52 to 91 as i % 40 cycles, and the answer is always the right result.
zotal::AnswerRecord Answer(int machine, int i) {
    zotal::AnswerRecord r;
    r.uuid = history::NewUuid();
    r.time = 1'700'000'000 + i;
    r.sessionStart = r.setStart = 1'700'000'000;
    r.program = "ZOSUBH";
    r.child = "child-" + std::to_string(machine);
    r.level = 3;
    r.top = 52 + i % 40;
    r.bottom = 17;
    r.result = r.top - r.bottom;
    r.answer = std::to_string(r.result);
    r.marks = "4| | ";
    r.seconds = 9;
    return r;
}

// All 300 history files are written through AnswerStore before any history thread exists, so the
// timed part covers only the push. Every machine uses the same id "00000000" in its own folder.
void Push(zotal::testing::PrivatePostgres& server, const std::filesystem::path& root) {
    const std::string pupil = server.Conninfo("pupil");
    std::vector<std::filesystem::path> folders;
    for (int m = 0; m < Machines; ++m) {
        const std::filesystem::path data = root / ("machine-" + std::to_string(m));
        std::filesystem::create_directories(data);
        std::ofstream(data / history::HistoryIdFile("pc")) << "00000000\n";
        history::AnswerStore store(data / history::LiveHistoryFile("pc-00000000"));
        std::vector<zotal::AnswerRecord> records;
        for (int i = 0; i < AnswersEach; ++i) {
            records.push_back(Answer(m, i));
        }
        // A store that cannot be opened or written ends the run with status 1, since the row
        // counts would then mean nothing.
        if (!store.Open().done() || !store.Write(records).done()) {
            std::fprintf(stderr, "server_bench: cannot write %s\n", data.c_str());
            std::exit(1);
        }
        folders.push_back(data);
    }

    // The clock starts before the threads are built, so their start-up is counted in the push
    // time.
    const auto start = Clock::now();
    std::vector<std::unique_ptr<history::HistoryThread>> threads;
    for (int m = 0; m < Machines; ++m) {
        history::LocalHistoryOptions options;
        options.dataFolder = folders[static_cast<std::size_t>(m)];
        zotal::Configuration configuration;
        configuration.server = pupil;
        // m % 10 spreads the machines over class-0 to class-9, thirty each.
        configuration.className = "class-" + std::to_string(m % 10);
        options.configuration = configuration;
        options.writer = {"pc", "boot", static_cast<long>(m)};
        options.say = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        threads.push_back(std::make_unique<history::HistoryThread>(
            std::make_unique<history::LocalHistory>(std::move(options))));
    }
    const int expected = Machines * AnswersEach;
    int rows = 0;
    // The count is polled every 50 ms for at most 300 s; if the limit is hit, rows keeps the last
    // count and the check below reports the shortfall.
    while (Seconds(Clock::now() - start) < 300) {
        rows = std::stoi(server.AdminValue("SELECT count(*) FROM zotal.answers"));
        if (rows >= expected) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const double took = Seconds(Clock::now() - start);
    // The threads are destroyed after took is read, so their shutdown is not timed, and before the
    // distinct count, so nothing is still writing.
    threads.clear();
    const std::string distinct = server.AdminValue("SELECT count(DISTINCT id) FROM zotal.answers");
    std::printf("push: %d machines x %d answers: %d rows (%s distinct) in %.2f s, %.0f rows/s\n",
                Machines, AnswersEach, rows, distinct.c_str(), took, rows / took);
    // A duplicate makes rows exceed 60,000 and a loss makes it fall short; either way this line is
    // printed.
    if (rows != expected || distinct != std::to_string(expected)) {
        std::printf("push: FAILED, not every answer arrived exactly once\n");
    }
}

// Adds `count` answers of classes from..to-1, 25 children each, as a year of a school would.
void Fill(zotal::testing::PrivatePostgres& server, int count, int fromClass, int classes) {
    // One INSERT ... SELECT over generate_series makes every row. With fromClass 0 and classes 4,
    // n = 5 goes to class-01 as child-1 (5 / 4 % 25). Every 20 consecutive n share a session
    // start. ANALYZE follows so the summary is planned on the new table size.
    const std::string sql =
        "INSERT INTO zotal.answers (id, time, session_start, set_start, program, child, level, "
        "mode, top, bottom, third, result, answer, marks, outcome, helps, seconds, source, "
        "machine, class) "
        "SELECT gen_random_uuid(), 1700000000 + n, 1700000000 + n / 20 * 20, "
        "1700000000 + n / 20 * 20, CASE WHEN n % 3 = 0 THEN 'ZOADDH' ELSE 'ZOSUBH' END, "
        "'child-' || (n / " +
        std::to_string(classes) +
        " % 25), n % 8, 'T', 52 + n % 40, 17 + n % 9, 0, 35, "
        "CASE WHEN n % 5 = 0 THEN '45' ELSE (35 + n % 40 - n % 9)::text END, '', "
        "CASE WHEN n % 5 = 0 THEN 'wrong' ELSE 'right' END, n % 8, 12, 'drill', 'pc', "
        "'class-' || lpad((" +
        std::to_string(fromClass) + " + n % " + std::to_string(classes) +
        ")::text, 2, '0') FROM generate_series(1, " + std::to_string(count) + ") AS n";
    const std::string error = server.Admin(sql + "; ANALYZE zotal.answers");
    if (!error.empty()) {
        std::fprintf(stderr, "server_bench: %s\n", error.c_str());
        std::exit(1);
    }
}

void Summary(const char* report, zotal::testing::PrivatePostgres& server,
             const std::filesystem::path& root) {
    // The report finds the server through this file, named in ZOTAL_CONFIG in the child; it logs
    // in as the teacher.
    const std::filesystem::path conf = root / "teacher.conf";
    std::ofstream(conf) << "server = " << server.Conninfo("teacher") << "\n";
    std::fflush(stdout);  // else the child writes it again
    const auto start = Clock::now();
    // The timing includes fork and exec. Output is sent to /dev/null so only this program's line
    // is printed. If exec fails, the child exits with 127.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("ZOTAL_CONFIG", conf.c_str(), 1);
        ::unsetenv("DISPLAY");
        std::freopen("/dev/null", "w", stdout);
        ::execl(report, report, "--summary", "--class", "class-07", nullptr);
        ::_exit(127);
    }
    int status = 0;
    // wait4 fills in the child's resource use. ru_maxrss is in KiB on Linux, so dividing by 1024
    // gives MiB.
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double took = Seconds(Clock::now() - start);
    const std::string rows = server.AdminValue("SELECT count(*) FROM zotal.answers");
    const std::string own =
        server.AdminValue("SELECT count(*) FROM zotal.answers WHERE class = 'class-07'");
    // The status is -1 when the report did not exit normally, for example when it was killed by a
    // signal.
    std::printf("summary of one class (%s of %s rows): %.2f s, peak memory %ld MiB, status %d\n",
                own.c_str(), rows.c_str(), took, usage.ru_maxrss / 1024,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: server_bench ZOTAL_REPORT_BINARY\n", stderr);
        return 2;
    }
    zotal::testing::PrivatePostgres server({.maxConnections = 340});
    if (!server.Problem().empty()) {
        std::fprintf(stderr, "server_bench: %s\n", server.Problem().c_str());
        return 1;
    }
    // SetUpServer runs only on an open connection, and it reports through the same outcome, so one
    // check covers both steps.
    history::PgConnection admin;
    history::PgOutcome outcome = admin.Open(server.Conninfo("postgres"), {});
    if (outcome.ok()) {
        history::SetUpServer(admin, outcome);
    }
    if (!outcome.ok()) {
        std::fprintf(stderr, "server_bench: %s\n", outcome.why.c_str());
        return 1;
    }
    server.AddLogin("pupil", "pupil-bench", {"zotal_pupil"});
    server.AddLogin("teacher", "teacher-bench", {"zotal_teacher"});
    const std::filesystem::path root = server.Folder() / "machines";

    Push(server, root);

    // The pushed rows are removed so the summaries count only the generated table.
    server.Admin("TRUNCATE zotal.answers");
    Fill(server, 100'000, 0, 4);  // class-00 .. class-03, 25,000 answers each
    // Renaming class-03 gives class-07 its 25,000 of the 100,000 answers.
    server.Admin("UPDATE zotal.answers SET class = 'class-07' WHERE class = 'class-03'");
    Summary(argv[1], server, root);
    // The new classes are 10 to 45, so class-07 stays at 25,000 while the table grows to
    // 1,000,000. The two summaries then compare the same class against a table ten times larger.
    Fill(server, 900'000, 10, 36);  // 36 more classes, 1,000,000 in all
    Summary(argv[1], server, root);
    return 0;
}
