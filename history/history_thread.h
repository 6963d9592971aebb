#pragma once

// The history's own thread. The window's thread only hands a finished record over (a UUID is
// given to it, it joins a queue) and goes back to the child's keys; everything that can wait on
// a disk or a network (opening the database, writing, the spill file, the class folder) runs
// here, one step at a time, through a HistoryWork. A second consumer of the records (the school
// server's push) runs on a thread of its own and wakes this one when it has news.
//
// At the program's end the thread is given a bounded time to keep what waits and publish; what
// it could not keep by then is answered, so the program can say so, and a thread still stuck in
// a hung file system is left to the end of the process.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/answer_record.h"

namespace history {

using HistoryClock = std::chrono::steady_clock;

// What the thread does with the records, each call on the thread alone.
class HistoryWork {
  public:
    virtual ~HistoryWork() = default;
    // Keeps the records for good (a database, a spill file); false when nothing took them:
    // they are offered again on the next step.
    virtual bool Keep(const std::vector<zotal::AnswerRecord>& records,
                      HistoryClock::time_point now) = 0;
    virtual void WindowClosed(HistoryClock::time_point now) = 0;
    // Retries and timed steps; answers when to be asked again (nullopt: only on the next event).
    virtual std::optional<HistoryClock::time_point> Tick(HistoryClock::time_point now) = 0;
    // The program ends: the last steps.
    virtual void Finish(HistoryClock::time_point now) = 0;
    // Given, before any step, what another thread of the work calls to have Tick asked soon.
    virtual void SetWake(std::function<void()> /*wake*/) {}
};

struct HistoryThreadOptions {
    // How long the program's end waits for the thread.
    std::chrono::milliseconds exitWait{2000};
    // The clock the work's timed steps go by; tests move their own.
    std::function<HistoryClock::time_point()> now = [] { return HistoryClock::now(); };
    // Records waiting beyond this are not taken (and are counted at the end).
    std::size_t mostWaiting = 10000;
};

struct HistoryEnding {
    bool finished = false;                    // the thread ended within the time given
    std::vector<zotal::AnswerRecord> unkept;  // handed over, never kept
    std::size_t refused = 0;                  // not taken at all: the queue was full
};

// The work's Tick is asked once as the thread starts, then after every event.
class HistoryThread {
  public:
    HistoryThread(std::unique_ptr<HistoryWork> work, HistoryThreadOptions options = {});
    ~HistoryThread();  // Finish(), when not called yet
    HistoryThread(const HistoryThread&) = delete;
    HistoryThread& operator=(const HistoryThread&) = delete;

    // The window's thread: gives the record its UUID and queues it. Never waits on the work.
    void Hand(zotal::AnswerRecord record);
    void WindowClosed();
    // Asks the work's timed steps now (a test that moved the clock).
    void Poke();

    // Waits until every record handed so far went through Keep and every event was handled;
    // false when `timeout` passed first.
    bool WaitUntilSettled(std::chrono::milliseconds timeout);

    HistoryEnding Finish();

  private:
    struct Shared;
    static void Run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    std::optional<HistoryEnding> ending_;
};

// The line the program ends with when records were lost ("zotal: 3 answers could not be kept
// ..."), naming them; empty when none were.
std::string UnkeptLine(const HistoryEnding& ending);

}  // namespace history
