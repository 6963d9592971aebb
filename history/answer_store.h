#pragma once

// The live answer history of one user on one machine: one SQLite file in the user's data folder,
// made 0600 (its journals take the same mode), written by one program's history thread at a
// time. WAL on a local disk; on a network or FUSE file system a rollback journal, and a WAL file
// left there by an older program is checkpointed and switched off at the first open, without
// ever mapping its shared memory. A version-1 file is upgraded in place: its records get UUIDs.
//
// It answers every step with what happened, so the caller can choose: busy (try again later, the
// records go to the spill file meanwhile), failed (the disk: try again later), or unusable (this
// file cannot be the history: damaged, foreign, newer, not permitted; use another).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/answer_record.h"
#include "file_system.h"
#include "sqlite_handle.h"

namespace history {

enum class StoreStatus { Done, Busy, Failed, Unusable };

struct StoreResult {
    StoreStatus status = StoreStatus::Done;
    std::string why;  // for all but Done
    bool done() const { return status == StoreStatus::Done; }
};

struct StoreOptions {
    // How long a write waits for another connection to let go, before it counts as busy.
    std::chrono::milliseconds busyWait{200};
    // The statfs type of the folder as the tests choose it; else statfs says.
    std::optional<long> fileSystemType;
    // The machine a version-1 file's records came from.
    std::string version1Machine;
};

class AnswerStore {
  public:
    AnswerStore(std::filesystem::path file, StoreOptions options = {});

    // Makes the file where there is none, sets the journal, makes or upgrades the table.
    StoreResult Open();
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    // All the records in one transaction, or none of them.
    StoreResult Write(const std::vector<zotal::AnswerRecord>& records);

    // Up to `most` records the school's server does not have yet, oldest first.
    StoreResult Unsent(std::size_t most, std::vector<zotal::AnswerRecord>& records);
    // The server committed these records (by UUID).
    StoreResult MarkSent(const std::vector<std::string>& uuids);

    // The names of the children with records here.
    std::vector<std::string> Children();

    // A copy of the child's records alone as the bytes of a history file of its own (schema
    // version 2, rollback journal, vacuumed); empty with the reason when it cannot be made.
    StoreResult CopyOfChild(const std::string& child, std::string& bytes);

    // Deletes the child's records made up to `time` (the name in UTF-8 and in its legacy bytes),
    // leaving none of their bytes in the file, its free pages or its WAL.
    StoreResult RemoveChildUpTo(const std::string& child, int64_t time, int& removed);

    JournalMode Journal() const { return journal_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    StoreResult SetJournal(bool fileIsWal);
    StoreResult MakeSchema();
    StoreResult Fail(int code, const std::string& what);
    // `sql` stepped once for each of `rows` rows, `bind` binding row i, in one transaction: all
    // rows or none.
    StoreResult StepEach(const std::string& sql, std::size_t rows,
                         const std::function<void(sqlite3_stmt*, std::size_t)>& bind);

    std::filesystem::path file_;
    StoreOptions options_;
    Database db_{nullptr, sqlite3_close_v2};
    JournalMode journal_ = JournalMode::Wal;
};

// Why a SQLite code stops a store: busy, the disk, or the file itself.
StoreStatus StatusOf(int code);

// "SQLite error text (what)" for messages.
std::string Reason(int code, sqlite3* db);

}  // namespace history
