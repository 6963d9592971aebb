#pragma once

// The answer history on disk: one SQLite file per machine in the data folder,
// "zotal-history-<machine>.sqlite", so that machines sharing a network folder never write the
// same file. WAL journal, a versioned schema, made on the first record.
//
// It never holds up a drill: a busy database gets a few milliseconds, then the records wait in
// memory for the next record or the end of the program. A database that cannot be made, opened
// or written (missing folder, read-only, damaged, from a newer program) loses records only, with
// one line on stderr.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/answer_record.h"

struct sqlite3;

namespace history {

// The machine's name as it goes into a file name: letters, digits, '-' and '_' only.
std::string MachineName();

// Where the history of `machine` lies in `folder`.
std::filesystem::path HistoryFile(const std::filesystem::path& folder, const std::string& machine);

class AnswerStore {
  public:
    AnswerStore(std::filesystem::path folder, std::string machine);
    ~AnswerStore();  // one last try for what waits
    AnswerStore(const AnswerStore&) = delete;
    AnswerStore& operator=(const AnswerStore&) = delete;

    // Keeps the record and writes all that waits, if the database lets it at once.
    void Add(const zotal::AnswerRecord& record);
    // Writes what waits; true when nothing waits any more.
    bool Flush();
    std::size_t Waiting() const { return waiting_.size(); }

  private:
    enum class Write { Done, Busy, Failed };
    bool Open();
    Write WriteWaiting();
    void GiveUp(const std::string& why);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::vector<zotal::AnswerRecord> waiting_;
    bool broken_ = false;  // failed once: records are dropped from then on
};

}  // namespace history
