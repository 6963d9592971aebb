#pragma once

// The answer history as the programs see it: a place to hand each record to. It lives in a module
// of its own beside the program (the store and SQLite), loaded with the first record, so that a
// program that is only started and closed maps none of it.

#include <filesystem>

#include "core/answer_record.h"

namespace programs {

class AnswerHistory {
  public:
    virtual ~AnswerHistory() = default;  // one last try for records that wait
    virtual void Add(const zotal::AnswerRecord& record) = 0;
};

// The module's file and its one entry, which opens the history of this machine in `folder`; the
// caller owns what it answers.
inline constexpr const char* HistoryModuleFile = "zotal-history.so";
inline constexpr const char* OpenHistoryEntry = "ZotalOpenAnswerHistory";
using OpenHistoryFunction = AnswerHistory* (*)(const std::filesystem::path& folder);

}  // namespace programs
