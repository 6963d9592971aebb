/*
 * Keeps the answer history in one SQLite file behind one connection, db_, and reports each step as
 * a StoreResult whose status StatusOf derives from SQLite codes or FromErrno from system errors.
 * Open must come first: it creates and checks the file, opens it, registers two SQL functions,
 * then runs SetJournal and MakeSchema, closing again if either fails. Write and MarkSent share
 * StepEach's one-transaction loop, and RemoveChildUpTo reads the journal_ that SetJournal chose.
 */
#include "answer_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "history_files.h"
#include "legacy_name.h"
#include "record_row.h"
#include "schema.h"
#include "uuid.h"

namespace history {

namespace {

// zotal_uuid gives a new UUID per call; SQLITE_TRANSIENT makes SQLite copy the text before the
// local string is destroyed.
void SqlUuid(sqlite3_context* context, int, sqlite3_value**) {
    const std::string uuid = NewUuid();
    sqlite3_result_text(context, uuid.data(), static_cast<int>(uuid.size()), SQLITE_TRANSIENT);
}

// zotal_name passes the argument's bytes, counted by length rather than up to a NUL, through
// NameAsUtf8; a NULL argument gives it an empty string.
void SqlName(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::string name = NameAsUtf8(
        bytes != nullptr
            ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[0])))
            : std::string());
    sqlite3_result_text(context, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
}

// The text a pragma answers ("wal", "delete"), with the code of the step.
std::string PragmaText(sqlite3* db, const char* sql, int& code) {
    const Statement pragma = Prepare(db, sql);
    if (!pragma) {
        code = sqlite3_extended_errcode(db);
        return {};
    }
    // A step answering SQLITE_DONE with no row leaves code as SQLITE_DONE, still not SQLITE_OK,
    // and Fail then reports it as Failed.
    code = sqlite3_step(pragma.get());
    if (code != SQLITE_ROW) {
        return {};
    }
    code = SQLITE_OK;
    return ColumnText(pragma.get(), 0);
}

// Denied permission, a symlink refused by O_NOFOLLOW, a read-only file system or a directory mean
// this path can never serve, so they are Unusable; other errors, like a full disk, are Failed.
StoreResult FromErrno(int error, const std::string& what) {
    const std::string why = what + ": " + std::strerror(error);
    switch (error) {
        case EACCES:
        case EPERM:
        case ELOOP:
        case EROFS:
        case EISDIR:
            return {StoreStatus::Unusable, why};
        default:
            return {StoreStatus::Failed, why};
    }
}

}  // namespace

StoreStatus StatusOf(int code) {
    switch (Primary(code)) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return StoreStatus::Done;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreStatus::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_FORMAT:
            return StoreStatus::Unusable;
        case SQLITE_IOERR:
            // Shared memory that cannot be mapped is a WAL index left by someone else.
            switch (code) {
                case SQLITE_IOERR_SHMOPEN:
                case SQLITE_IOERR_SHMSIZE:
                case SQLITE_IOERR_SHMLOCK:
                case SQLITE_IOERR_SHMMAP:
                    return StoreStatus::Unusable;
                default:
                    return StoreStatus::Failed;
            }
        default:
            return StoreStatus::Failed;
    }
}

// The connection's message is used only when its last extended error is this very code, so a code
// kept from an earlier step never gets a later step's text.
std::string Reason(int code, sqlite3* db) {
    if (db != nullptr && sqlite3_extended_errcode(db) == code) {
        return sqlite3_errmsg(db);
    }
    return sqlite3_errstr(code);
}

AnswerStore::AnswerStore(std::filesystem::path file, StoreOptions options)
    : file_(std::move(file)), options_(std::move(options)) {}

void AnswerStore::Close() {
    db_.reset();
}

// A code classed as Done, such as SQLITE_DONE where a row was expected, becomes Failed so a
// failure never reads as done.
StoreResult AnswerStore::Fail(int code, const std::string& what) {
    StoreResult result{StatusOf(code), what + ": " + Reason(code, db_.get())};
    if (result.status == StoreStatus::Done) {
        result.status = StoreStatus::Failed;
    }
    return result;
}

StoreResult AnswerStore::Open() {
    // Dropping any earlier connection first leaves IsOpen false on every failed path.
    Close();
    // The file is made here, 0600, so that SQLite (which would make it 0644) only opens it, and
    // its journals, made with the file's mode, are private too.
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return FromErrno(errno, "cannot be opened");
    }
    struct stat info {};
    std::array<char, 100> header{};
    const bool known = ::fstat(fd, &info) == 0;
    if (known && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) {
        ::fchmod(fd, 0600);  // made by an older program with the default mode
    }
    const ssize_t got = ::pread(fd, header.data(), header.size(), 0);
    ::close(fd);
    if (!known || !S_ISREG(info.st_mode)) {
        return {StoreStatus::Unusable, "not a regular file"};
    }
    // An empty file (got 0), such as one just created, goes on to become a fresh database; one of
    // 1 to 99 bytes, or without the SQLite magic string, is refused as Unusable.
    if (got > 0 && (got < 100 || std::memcmp(header.data(), "SQLite format 3", 16) != 0)) {
        return {StoreStatus::Unusable, "not a history file"};
    }
    // Header bytes 18 and 19 are the write and read format versions, both 2 for a file left in WAL
    // mode.
    const bool fileIsWal = got == 100 && header[18] == 2 && header[19] == 2;

    int code = SQLITE_OK;
    db_ = OpenDatabase(file_.string(), SQLITE_OPEN_READWRITE, code);
    if (!db_) {
        return Fail(code, "cannot be opened");
    }
    // With the default 200 ms, a lock held longer ends the step with SQLITE_BUSY, which StatusOf
    // turns into Busy.
    sqlite3_busy_timeout(db_.get(), static_cast<int>(options_.busyWait.count()));
    sqlite3_create_function(db_.get(), "zotal_uuid", 0, SQLITE_UTF8, nullptr, SqlUuid, nullptr,
                            nullptr);
    sqlite3_create_function(db_.get(), "zotal_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            SqlName, nullptr, nullptr);
    // What a teacher removes must not linger in free pages.
    Execute(db_.get(), "PRAGMA secure_delete=ON");

    // The journal is settled before MakeSchema writes anything; on any failure the connection is
    // closed again.
    StoreResult result = SetJournal(fileIsWal);
    if (result.done()) {
        result = MakeSchema();
    }
    if (!result.done()) {
        Close();
    }
    return result;
}

StoreResult AnswerStore::SetJournal(bool fileIsWal) {
    const std::optional<long> type =
        options_.fileSystemType ? options_.fileSystemType : FileSystemType(file_.parent_path());
    // Where the file system cannot be asked, the journal that works everywhere.
    journal_ = type ? JournalModeFor(*type) : JournalMode::Rollback;
    sqlite3* db = db_.get();
    int code = SQLITE_OK;
    if (journal_ == JournalMode::Wal) {
        const std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK) {
            return Fail(code, "the journal cannot be set");
        }
        if (mode != "wal") {
            return {StoreStatus::Failed, "the journal cannot be set: SQLite kept " + mode};
        }
        Execute(db, "PRAGMA synchronous=NORMAL");
        return {};
    }
    if (fileIsWal) {
        // An exclusive lock taken before the first read makes SQLite keep the WAL index in its
        // own memory: the checkpoint never maps the -shm file a network file system cannot share.
        Execute(db, "PRAGMA locking_mode=EXCLUSIVE");
    }
    // Leaving WAL mode makes SQLite checkpoint the WAL into the database first.
    const std::string mode = PragmaText(db, "PRAGMA journal_mode=DELETE", code);
    if (fileIsWal) {
        Execute(db, "PRAGMA locking_mode=NORMAL");
        QueryNumber(db, "SELECT count(*) FROM sqlite_master", 0);  // lets the lock go
        // The -shm file is removed only once the switch succeeded and no WAL index is needed.
        if (code == SQLITE_OK && mode == "delete") {
            ::unlink(Beside(file_, "-shm").c_str());
        }
    }
    // Reported only after the locking mode is restored, so the exclusive lock is let go on every
    // path.
    if (code != SQLITE_OK) {
        return Fail(code, "the WAL journal cannot be switched off");
    }
    if (mode != "delete") {
        return {StoreStatus::Failed, "the journal cannot be set: SQLite kept " + mode};
    }
    Execute(db, "PRAGMA synchronous=FULL");
    return {};
}

StoreResult AnswerStore::MakeSchema() {
    sqlite3* db = db_.get();
    const Statement query = Prepare(db, "PRAGMA user_version");
    const int step = query ? sqlite3_step(query.get()) : sqlite3_extended_errcode(db);
    if (step != SQLITE_ROW) {
        return Fail(step, "cannot be read");
    }
    const int version = sqlite3_column_int(query.get(), 0);
    sqlite3_reset(query.get());  // a statement under way would keep the upgrade from its table
    if (version > SchemaVersion) {
        return {StoreStatus::Unusable,
                "written by a newer version (" + std::to_string(version) + ")"};
    }
    if (version == SchemaVersion) {
        return {};
    }
    // Version 0 with no tables is an empty database, as Open just created; version 0 with tables
    // is some other database.
    if (version == 0 && QueryNumber(db, "SELECT count(*) FROM sqlite_master", 0) != 0) {
        return {StoreStatus::Unusable, "not a history file"};
    }
    // IMMEDIATE takes the write lock at once, so the create or upgrade is one transaction no other
    // writer can interleave.
    int code = Execute(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK) {
        return Fail(code, "the table cannot be made");
    }
    // The version-1 table and index are moved aside so CreateSchema can reuse their names; its
    // rows are then copied over with version1Machine bound as ?1.
    if (version == 1) {
        code = Execute(db,
                       "ALTER TABLE answers RENAME TO answers_v1;"
                       "DROP INDEX IF EXISTS answers_by_child;");
    }
    if (code == SQLITE_OK) {
        code = Execute(db, CreateSchema().c_str());
    }
    if (code == SQLITE_OK && version == 1) {
        const Statement copy = Prepare(db, CopyVersion1Rows().c_str());
        code = copy ? SQLITE_OK : sqlite3_extended_errcode(db);
        if (copy) {
            BindText(copy.get(), 1, options_.version1Machine);
            code =
                sqlite3_step(copy.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
        }
        if (code == SQLITE_OK) {
            code = Execute(db, "DROP TABLE answers_v1");
        }
    }
    if (code == SQLITE_OK) {
        code = Execute(db, "COMMIT");
    }
    if (code != SQLITE_OK) {
        // The failure is read before ROLLBACK, which could replace the connection's last error and
        // so the text Reason picks.
        const StoreResult failed =
            Fail(code, version == 1 ? "cannot be upgraded" : "cannot be made");
        Execute(db, "ROLLBACK");
        return failed;
    }
    return {};
}

StoreResult AnswerStore::Write(const std::vector<zotal::AnswerRecord>& records) {
    return StepEach(
        InsertAnswer(), records.size(),
        [&records](sqlite3_stmt* insert, std::size_t i) { BindRecord(insert, records[i]); });
}

// With zero rows it only begins and commits. Resetting before each bind lets one statement step
// once per row; the first failing row stops the loop and ROLLBACK discards the earlier rows, so
// three records whose second breaks a constraint store none.
StoreResult AnswerStore::StepEach(const std::string& sql, std::size_t rows,
                                  const std::function<void(sqlite3_stmt*, std::size_t)>& bind) {
    if (!db_) {
        return {StoreStatus::Failed, "not open"};
    }
    sqlite3* db = db_.get();
    int code = Execute(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK) {
        return Fail(code, "cannot be written");
    }
    const Statement statement = Prepare(db, sql.c_str());
    code = statement ? SQLITE_OK : sqlite3_extended_errcode(db);
    for (std::size_t i = 0; i < rows && code == SQLITE_OK; ++i) {
        sqlite3_reset(statement.get());
        bind(statement.get(), i);
        code =
            sqlite3_step(statement.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
    }
    if (code == SQLITE_OK) {
        code = Execute(db, "COMMIT");
    }
    if (code != SQLITE_OK) {
        const StoreResult failed = Fail(code, "cannot be written");
        Execute(db, "ROLLBACK");
        return failed;
    }
    return {};
}

// Rows ReadRecord rejects are skipped, so fewer than most may come back; when a step fails, the
// rows read before it stay in records.
StoreResult AnswerStore::Unsent(std::size_t most, std::vector<zotal::AnswerRecord>& records) {
    records.clear();
    if (!db_) {
        return {StoreStatus::Failed, "not open"};
    }
    const Statement select = Prepare(db_.get(), SelectUnsent().c_str());
    if (!select) {
        return Fail(sqlite3_extended_errcode(db_.get()), "cannot be read");
    }
    sqlite3_bind_int64(select.get(), 1, static_cast<sqlite3_int64>(most));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto record = ReadRecord(select.get())) {
            records.push_back(std::move(*record));
        }
    }
    return step == SQLITE_DONE ? StoreResult{} : Fail(step, "cannot be read");
}

StoreResult AnswerStore::MarkSent(const std::vector<std::string>& uuids) {
    return StepEach("UPDATE answers SET sent = 1 WHERE uuid = ?1", uuids.size(),
                    [&uuids](sqlite3_stmt* mark, std::size_t i) { BindText(mark, 1, uuids[i]); });
}

// A failed prepare or step just ends the list; no error is reported.
std::vector<std::string> AnswerStore::Children() {
    std::vector<std::string> children;
    if (!db_) {
        return children;
    }
    const Statement select = Prepare(db_.get(), "SELECT DISTINCT child FROM answers ORDER BY 1");
    while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
        children.push_back(ColumnText(select.get(), 0));
    }
    return children;
}

StoreResult AnswerStore::CopyOfChild(const std::string& child, std::string& bytes) {
    bytes.clear();
    if (!db_) {
        return {StoreStatus::Failed, "not open"};
    }
    sqlite3* db = db_.get();
    // The child's rows go into an in-memory database attached as copy, with the same schema, so
    // they serialize alone.
    int code = Execute(db, "ATTACH ':memory:' AS copy");
    if (code != SQLITE_OK) {
        return Fail(code, "no copy can be made");
    }
    code = Execute(db, CreateSchema("copy").c_str());
    if (code == SQLITE_OK) {
        const Statement copy = Prepare(db, CopyChildRows().c_str());
        code = copy ? SQLITE_OK : sqlite3_extended_errcode(db);
        if (copy) {
            BindText(copy.get(), 1, child);
            code =
                sqlite3_step(copy.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
        }
    }
    if (code == SQLITE_OK) {
        code = Execute(db, "VACUUM copy");
    }
    if (code == SQLITE_OK) {
        sqlite3_int64 size = 0;
        // With flags 0 sqlite3_serialize returns its own copy, freed with sqlite3_free; a null
        // result counts as out of memory.
        unsigned char* image = sqlite3_serialize(db, "copy", &size, 0);
        if (image != nullptr) {
            bytes.assign(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size));
            sqlite3_free(image);
        } else {
            code = SQLITE_NOMEM;
        }
    }
    // The result is fixed before DETACH, which runs on every path and whose own failure is
    // ignored.
    const StoreResult result = code == SQLITE_OK ? StoreResult{} : Fail(code, "no copy made");
    Execute(db, "DETACH copy");
    return result;
}

StoreResult AnswerStore::RemoveChildUpTo(const std::string& child, int64_t time, int& removed) {
    removed = 0;
    if (!db_) {
        return {StoreStatus::Failed, "not open"};
    }
    sqlite3* db = db_.get();
    // Both spellings match: the UTF-8 name and its legacy bytes, or the same name twice when
    // LegacyBytes has none. The bound is inclusive: with time 500, a row at 500 goes and one at
    // 501 stays.
    const Statement remove =
        Prepare(db, "DELETE FROM answers WHERE child IN (?1, ?2) AND time <= ?3");
    if (!remove) {
        return Fail(sqlite3_extended_errcode(db), "cannot be changed");
    }
    BindText(remove.get(), 1, child);
    BindText(remove.get(), 2, LegacyBytes(child).value_or(child));
    sqlite3_bind_int64(remove.get(), 3, time);
    const int step = sqlite3_step(remove.get());
    if (step != SQLITE_DONE) {
        return Fail(sqlite3_extended_errcode(db), "cannot be changed");
    }
    removed = sqlite3_changes(db);
    sqlite3_reset(remove.get());  // VACUUM runs only when no statement is under way
    // With nothing removed there is nothing to clear, so VACUUM is skipped.
    if (removed == 0) {
        return {};
    }
    // Secure delete cleared the rows; VACUUM leaves no page that held them, and the WAL, which
    // holds the pages as they were, is emptied.
    const int code = Execute(db, "VACUUM");
    if (code != SQLITE_OK) {
        return Fail(code, "cannot be cleaned");
    }
    // The checkpoint's first column is nonzero when another connection kept it from finishing,
    // which leaves old pages in the WAL and is reported as Busy.
    if (journal_ == JournalMode::Wal &&
        QueryNumber(db, "PRAGMA wal_checkpoint(TRUNCATE)", 1) != 0) {
        return {StoreStatus::Busy, "its WAL is held open by another program"};
    }
    return {};
}

}  // namespace history
