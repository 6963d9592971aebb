// The hand-over of a finished record from the window's thread to the history's: the time from
// the call to the window having control back, with the history's database locked by another
// process the whole time (the history's thread waits on it, then spills). Each hand-over is timed
// on its own; the counters give the median, the 99th percentile and the longest, in µs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "history/history_files.h"
#include "history/history_thread.h"
#include "history/local_history.h"

namespace {

using Clock = std::chrono::steady_clock;

// Another process holding the history with BEGIN EXCLUSIVE until it is let go.
class Locker {
  public:
    explicit Locker(const std::filesystem::path& file) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            std::abort();
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(release[1]);
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            const char held =
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'y'
                                                                                            : 'n';
            [[maybe_unused]] const ssize_t said = ::write(ready[1], &held, 1);
            char ignored = 0;
            [[maybe_unused]] const ssize_t got = ::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(release[0]);
        release_ = release[1];
        char held = 'n';
        if (::read(ready[0], &held, 1) != 1 || held != 'y') {
            std::abort();
        }
    }
    ~Locker() {
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
};

zotal::AnswerRecord Answer(int i) {
    zotal::AnswerRecord r;
    r.time = 1'800'000'000 + i;
    r.sessionStart = 1'800'000'000;
    r.setStart = 1'800'000'000;
    r.program = "ZOSUBH";
    r.child = "Ann";
    r.level = 3;
    r.top = 52;
    r.bottom = 17;
    r.result = 35;
    r.answer = "45";
    r.marks = "4| | ";
    r.outcome = zotal::AnswerOutcome::Wrong;
    return r;
}

// `pause`: the time between two answers (none: as fast as the loop goes).
void HandOverWithTheDatabaseLocked(benchmark::State& state, std::chrono::microseconds pause) {
    char pattern[] = "/tmp/zotal-history-bench-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    std::ofstream(folder / history::HistoryIdFile(history::MachineName())) << "0123abcd\n";
    history::LocalHistoryOptions options;
    options.dataFolder = folder;
    options.configuration = zotal::Configuration{};
    options.say = [](const std::string&) {};
    std::vector<double> micros;
    {
        history::HistoryThread thread(std::make_unique<history::LocalHistory>(options));
        thread.Hand(Answer(0));
        thread.WaitUntilSettled(std::chrono::seconds(10));
        const Locker locker(folder /
                            history::LiveHistoryFile(history::MachineName() + "-0123abcd"));
        int i = 1;
        for (auto _ : state) {
            const auto start = Clock::now();
            thread.Hand(Answer(i++));
            const auto took = std::chrono::duration<double>(Clock::now() - start);
            state.SetIterationTime(took.count());
            micros.push_back(took.count() * 1e6);
            if (pause.count() > 0) {
                std::this_thread::sleep_for(pause);
            }
        }
    }
    std::filesystem::remove_all(folder);
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double share) {
        return micros[static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

BENCHMARK_CAPTURE(HandOverWithTheDatabaseLocked, AsFastAsTheLoopGoes, std::chrono::microseconds(0))
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
// A child's pace, much quickened: an answer every 2 ms.
BENCHMARK_CAPTURE(HandOverWithTheDatabaseLocked, AnAnswerEvery2ms, std::chrono::microseconds(2000))
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
