/*
 * Runs the history work on a thread of its own, so Hand only queues under a mutex and never
 * touches files. Callers Hand records into a shared queue and wake the thread. Run copies new
 * records into a batch, offers the batch to Keep outside the lock and drops it from the queue only
 * once it is kept, then calls Tick, which says when to wake next. WaitUntilSettled waits until the
 * thread is idle with every record taken. Finish stops the thread, waits at most exitWait, reports
 * what stayed unkept or was refused, and then joins or detaches the thread.
 */
#include "history_thread.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "core/variant.h"
#include "uuid.h"

namespace history {

// The HistoryThread and its thread both hold this through shared_ptr, so a detached thread keeps
// it alive after the HistoryThread is gone; every field after `options` is guarded by `mutex`.
struct HistoryThread::Shared {
    explicit Shared(std::unique_ptr<HistoryWork> w, HistoryThreadOptions o)
        : work(std::move(w)), options(std::move(o)) {}

    std::unique_ptr<HistoryWork> work;  // the thread's alone
    HistoryThreadOptions options;

    std::mutex mutex;
    std::condition_variable wake;     // the thread waits for work
    std::condition_variable settled;  // others wait for the thread
    // Handed over and not yet kept, oldest first: the thread takes copies, and removes them from
    // the front once kept, so at every moment this is what would be lost.
    std::deque<zotal::AnswerRecord> waiting;
    std::size_t refused = 0;
    // Invariant: taken ≤ waiting.size(), and waiting[0, taken) is exactly what the thread holds in
    // its batch.
    std::size_t taken = 0;  // of `waiting`, copied by the thread
    bool windowClosed = false;
    bool poked = false;
    bool stopping = false;
    // Starts true so that WaitUntilSettled cannot report settled before the first Tick has run.
    bool busy = true;  // until the first Tick is done
    bool finished = false;
};

HistoryThread::HistoryThread(std::unique_ptr<HistoryWork> work, HistoryThreadOptions options)
    : shared_(std::make_shared<Shared>(std::move(work), std::move(options))) {
    // The wake callback lives inside `work`, which Shared owns, so a weak_ptr avoids a cycle that
    // would keep Shared alive forever; a call made after Shared is gone does nothing.
    shared_->work->SetWake([weak = std::weak_ptr<Shared>(shared_)] {
        if (const auto shared = weak.lock()) {
            {
                const std::lock_guard lock(shared->mutex);
                shared->poked = true;
            }
            shared->wake.notify_one();
        }
    });
    // The thread starts last, once the wake callback is set, because from here on only the thread
    // touches `work`.
    thread_ = std::thread(Run, shared_);
}

HistoryThread::~HistoryThread() {
    Finish();
}

void HistoryThread::Hand(zotal::AnswerRecord record) {
    // The UUID is given here, before queuing, so every offer of the record carries the same UUID,
    // and KeepEachRecordOnce removes duplicates by that UUID.
    record.uuid = NewUuid();
    {
        const std::lock_guard lock(shared_->mutex);
        // After Finish has begun, or with mostWaiting records already queued, the record is only
        // counted in `refused`.
        if (shared_->stopping || shared_->waiting.size() >= shared_->options.mostWaiting) {
            ++shared_->refused;
            return;
        }
        shared_->waiting.push_back(std::move(record));
    }
    shared_->wake.notify_one();
}

void HistoryThread::WindowClosed() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->windowClosed = true;
    }
    shared_->wake.notify_one();
}

void HistoryThread::Poke() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->poked = true;
    }
    shared_->wake.notify_one();
}

bool HistoryThread::WaitUntilSettled(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    // Settled means either the thread has finished, or it is idle with no close or poke pending
    // and every queued record in its batch, though not necessarily kept; gives false on timeout.
    return shared_->settled.wait_for(lock, timeout, [this] {
        const Shared& s = *shared_;
        return s.finished ||
               (!s.busy && !s.windowClosed && !s.poked && s.taken == s.waiting.size());
    });
}

HistoryEnding HistoryThread::Finish() {
    // The destructor calls Finish as well, so a second call returns the first ending without
    // waiting again.
    if (ending_) {
        return *ending_;
    }
    HistoryEnding ending;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stopping = true;
        shared_->wake.notify_one();
        ending.finished = shared_->settled.wait_for(lock, shared_->options.exitWait,
                                                    [this] { return shared_->finished; });
        // Everything still queued is reported as unkept, including records in a batch that was not
        // kept.
        ending.unkept.assign(shared_->waiting.begin(), shared_->waiting.end());
        ending.refused = shared_->refused;
    }
    if (ending.finished) {
        thread_.join();
    } else {
        // Stuck in a file system that does not answer: the thread keeps what it shares with us
        // alive, and the process's end ends it.
        thread_.detach();
    }
    ending_ = ending;
    return ending;
}

void HistoryThread::Run(std::shared_ptr<Shared> shared) {
    Shared& s = *shared;
    std::vector<zotal::AnswerRecord> batch;  // copies of the front of `waiting`
    std::optional<HistoryClock::time_point> wakeAt = s.work->Tick(s.options.now());
    while (true) {
        bool closed = false;
        bool stopping = false;
        {
            std::unique_lock lock(s.mutex);
            s.busy = false;
            s.settled.notify_all();
            const auto ready = [&s] {
                return s.taken < s.waiting.size() || s.windowClosed || s.poked || s.stopping;
            };
            // The wait has a limit when a failed batch must be offered again or when Tick asked
            // for a time. With no batch pending, it waits until wakeAt, clamped to 0 to 1000 ms:
            // 250 ms ahead waits 250 ms, 5 s ahead waits 1000 ms, and a time already past waits 0
            // ms. With neither, it sleeps until something is ready.
            if (!batch.empty() || wakeAt) {
                // Records not kept are offered again within a second; a clock a test moves is
                // looked at as often.
                auto delay = std::chrono::milliseconds(1000);
                if (wakeAt && batch.empty()) {
                    const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(
                        *wakeAt - s.options.now());
                    delay = std::clamp(until, std::chrono::milliseconds(0), delay);
                }
                s.wake.wait_for(lock, delay, ready);
            } else {
                s.wake.wait(lock, ready);
            }
            s.busy = true;
            // New records join a batch that failed before, so the whole front of the queue is
            // offered again together.
            for (; s.taken < s.waiting.size(); ++s.taken) {
                batch.push_back(s.waiting[s.taken]);
            }
            // Clearing the flag passes each close on only once.
            closed = std::exchange(s.windowClosed, false);
            s.poked = false;
            stopping = s.stopping;
        }

        const auto now = s.options.now();
        // Keep runs without the lock, so Hand is not held up by a slow file system. On success the
        // batch is exactly waiting[0, taken), so erasing it brings taken back to 0.
        if (!batch.empty() && s.work->Keep(batch, now)) {
            const std::lock_guard lock(s.mutex);
            s.waiting.erase(s.waiting.begin(),
                            s.waiting.begin() + static_cast<std::ptrdiff_t>(batch.size()));
            s.taken -= batch.size();
            batch.clear();
        }
        if (closed) {
            s.work->WindowClosed(now);
        }
        wakeAt = s.work->Tick(now);
        // When stopping, one last Keep and Tick have already run; whatever Keep did not keep stays
        // in `waiting` for Finish to report.
        if (stopping) {
            s.work->Finish(s.options.now());
            const std::lock_guard lock(s.mutex);
            s.finished = true;
            s.busy = false;
            s.settled.notify_all();
            return;
        }
    }
}

std::string UnkeptLine(const HistoryEnding& ending) {
    // For example, 2 unkept and 1 refused give "zotal: 3 answers could not be kept in the answer
    // history: A; B; 1 more that found the queue full".
    const std::size_t count = ending.unkept.size() + ending.refused;
    if (count == 0) {
        return {};
    }
    std::string line = "zotal: " + std::to_string(count) + (count == 1 ? " answer" : " answers") +
                       " could not be kept in the answer history";
    if (!ending.finished) {
        line += " (it did not answer within the time the program waits at its end)";
    }
    std::string names;
    for (const zotal::AnswerRecord& r : ending.unkept) {
        names += names.empty() ? ": " : "; ";
        const zotal::Variant* variant = zotal::FindVariant(r.program);
        const bool subtracts = variant != nullptr && variant->Subtracts();
        // Each record reads "<child> <program> <top> - <bottom> answered <answer> (<outcome>)".
        // The '-' appears only for a known variant that subtracts, " + <third>" only when third is
        // non-zero, "(no name)" stands in for an empty child and "nothing" for an empty answer.
        names += (r.child.empty() ? std::string("(no name)") : r.child) + " " + r.program + " " +
                 std::to_string(r.top) + (subtracts ? " - " : " + ") + std::to_string(r.bottom) +
                 (r.third != 0 ? " + " + std::to_string(r.third) : std::string()) + " answered " +
                 (r.answer.empty() ? std::string("nothing") : r.answer) + " (" +
                 zotal::OutcomeName(r.outcome) + ")";
    }
    if (ending.refused > 0) {
        names += (names.empty() ? ": " : "; ") + std::to_string(ending.refused) +
                 " more that found the queue full";
    }
    return line + names;
}

}  // namespace history
