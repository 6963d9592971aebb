#include "answer_store.h"

#include <sqlite3.h>
#include <unistd.h>  // gethostname

#include <array>
#include <cstdio>
#include <memory>

#include "schema.h"

namespace history {

namespace {

constexpr int BusyMilliseconds = 5;
constexpr std::size_t MostWaiting = 10000;  // a database busy for hours drops the oldest

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement, sqlite3_finalize);
}

void BindText(sqlite3_stmt* s, int at, const std::string& text) {
    sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int Bind(sqlite3_stmt* s, const zotal::AnswerRecord& r) {
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, r.time);
    sqlite3_bind_int64(s, 2, r.sessionStart);
    BindText(s, 3, r.program);
    BindText(s, 4, r.child);
    sqlite3_bind_int(s, 5, r.level);
    BindText(s, 6, std::string(1, r.mode));
    sqlite3_bind_int(s, 7, r.top);
    sqlite3_bind_int(s, 8, r.bottom);
    sqlite3_bind_int(s, 9, r.third);
    sqlite3_bind_int(s, 10, r.result);
    BindText(s, 11, r.answer);
    BindText(s, 12, r.marks);
    BindText(s, 13, zotal::OutcomeName(r.outcome));
    sqlite3_bind_int(s, 14, static_cast<int>(r.helpsUsed));
    sqlite3_bind_int(s, 15, r.seconds);
    return sqlite3_step(s);
}

bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

}  // namespace

std::string MachineName() {
    std::array<char, 256> host{};
    if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0') {
        return "machine";
    }
    std::string name;
    for (const char c : std::string(host.data())) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name;
}

std::filesystem::path HistoryFile(const std::filesystem::path& folder, const std::string& machine) {
    return folder / ("zotal-history-" + machine + ".sqlite");
}

AnswerStore::AnswerStore(std::filesystem::path folder, std::string machine)
    : file_(HistoryFile(folder, machine)) {}

AnswerStore::~AnswerStore() {
    Flush();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
    }
}

void AnswerStore::Add(const zotal::AnswerRecord& record) {
    if (broken_) {
        return;
    }
    if (waiting_.size() >= MostWaiting) {
        waiting_.erase(waiting_.begin());
    }
    waiting_.push_back(record);
    Flush();
}

bool AnswerStore::Flush() {
    if (broken_ || waiting_.empty()) {
        waiting_.clear();
        return true;
    }
    if (db_ == nullptr && !Open()) {
        return waiting_.empty();
    }
    WriteWaiting();
    return waiting_.empty();
}

bool AnswerStore::Open() {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const std::string why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close_v2(db);
        GiveUp(why);
        return false;
    }
    sqlite3_busy_timeout(db, BusyMilliseconds);
    db_ = db;

    // The journal mode needs the file for itself for a moment; a busy file is asked again next
    // time, with the schema.
    int version = -1;
    {
        Statement query = Prepare(db_, "PRAGMA user_version");
        const int step = query ? sqlite3_step(query.get()) : SQLITE_ERROR;
        if (step == SQLITE_ROW) {
            version = sqlite3_column_int(query.get(), 0);
        } else if (IsBusy(step)) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return false;
        } else {
            GiveUp(sqlite3_errmsg(db_));
            return false;
        }
    }
    if (version > SchemaVersion) {
        GiveUp("written by a newer program");
        return false;
    }
    if (version < SchemaVersion) {
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        const int made = sqlite3_exec(db_, CreateSchema, nullptr, nullptr, nullptr);
        if (made != SQLITE_OK) {
            if (IsBusy(made)) {
                sqlite3_close_v2(db_);
                db_ = nullptr;
                return false;
            }
            GiveUp(sqlite3_errmsg(db_));
            return false;
        }
    }
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return true;
}

AnswerStore::Write AnswerStore::WriteWaiting() {
    const int begun = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (begun != SQLITE_OK) {
        if (IsBusy(begun)) {
            return Write::Busy;
        }
        GiveUp(sqlite3_errmsg(db_));
        return Write::Failed;
    }
    Statement insert = Prepare(db_, InsertAnswer);
    int step = insert ? SQLITE_DONE : SQLITE_ERROR;
    for (const zotal::AnswerRecord& record : waiting_) {
        if (step != SQLITE_DONE) {
            break;
        }
        step = Bind(insert.get(), record);
    }
    insert.reset();
    const int done =
        step == SQLITE_DONE ? sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) : step;
    if (done == SQLITE_OK) {
        waiting_.clear();
        return Write::Done;
    }
    const std::string why = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (IsBusy(done)) {
        return Write::Busy;
    }
    GiveUp(why);
    return Write::Failed;
}

void AnswerStore::GiveUp(const std::string& why) {
    std::fprintf(stderr, "zotal: the answer history is not kept (%s): %s\n", file_.c_str(),
                 why.c_str());
    broken_ = true;
    waiting_.clear();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

}  // namespace history
