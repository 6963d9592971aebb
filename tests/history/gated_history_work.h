#pragma once

// A history writer a test holds up: Keep waits until the test opens the gate, as a hung network
// share would; what it kept and what it heard are there to look at.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "history/history_thread.h"

namespace history::testing {

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<zotal::AnswerRecord> kept;
    int windowsClosed = 0;
    int ticks = 0;
    bool finished = false;

    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

class GatedWork final : public HistoryWork {
  public:
    explicit GatedWork(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    bool Keep(const std::vector<zotal::AnswerRecord>& records, HistoryClock::time_point) override {
        std::unique_lock lock(gate_->mutex);
        gate_->opened.wait(lock, [this] { return gate_->open; });
        gate_->kept.insert(gate_->kept.end(), records.begin(), records.end());
        return true;
    }
    void WindowClosed(HistoryClock::time_point) override {
        const std::lock_guard lock(gate_->mutex);
        ++gate_->windowsClosed;
    }
    std::optional<HistoryClock::time_point> Tick(HistoryClock::time_point) override {
        const std::lock_guard lock(gate_->mutex);
        ++gate_->ticks;
        return std::nullopt;
    }
    void Finish(HistoryClock::time_point) override {
        const std::lock_guard lock(gate_->mutex);
        gate_->finished = true;
        gate_->opened.notify_all();
    }

  private:
    std::shared_ptr<Gate> gate_;
};

}  // namespace history::testing
