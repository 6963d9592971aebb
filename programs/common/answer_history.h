#pragma once

// The answer history as the programs see it: a place to hand each record to, and to tell when the
// work window closes. It lives in a module of its own beside the program (the history's thread,
// the store and SQLite), loaded with the first record, so that a program that is only started
// and closed maps none of it and starts no thread.

#include <filesystem>

#include "core/answer_record.h"

namespace programs {

class AnswerHistory {
  public:
    // Waits a bounded time for what is still to be kept, and says on stderr what was not.
    virtual ~AnswerHistory() = default;
    // Hands the record to the history's thread; returns at once.
    virtual void Add(const zotal::AnswerRecord& record) = 0;
    virtual void WindowClosed() = 0;
};

// The module's file and its one entry, which opens the history of this user and machine in
// `folder`; the caller owns what it answers.
inline constexpr const char* HistoryModuleFile = "zotal-history.so";
inline constexpr const char* OpenHistoryEntry = "ZotalOpenAnswerHistory";
using OpenHistoryFunction = AnswerHistory* (*)(const std::filesystem::path& folder);

}  // namespace programs
