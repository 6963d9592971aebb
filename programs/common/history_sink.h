#pragma once

// What the engine's answer sink writes to: the answer history in the data folder, opened with the
// first record (the module that holds it is loaded then, not at start-up).

#include <filesystem>
#include <memory>

#include "answer_history.h"

namespace programs {

class HistorySink {
  public:
    explicit HistorySink(std::filesystem::path folder);
    ~HistorySink();
    HistorySink(const HistorySink&) = delete;
    HistorySink& operator=(const HistorySink&) = delete;

    // A history that cannot be loaded loses its records; the program goes on.
    void Add(const zotal::AnswerRecord& record);
    // The work window closed; nothing happens before the first record.
    void WindowClosed();

  private:
    std::filesystem::path folder_;
    std::unique_ptr<AnswerHistory> history_;
    bool unavailable_ = false;
};

}  // namespace programs
