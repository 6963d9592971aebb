/*
 * Reads answer records out of SQLite history files without writing to them. ReadHistory lists a
 * folder's history and copy files in sorted order and hands each one to ReadHistoryFile. It
 * collects a reason for each file it skips, and at the end KeepEachRecordOnce drops repeated UUIDs
 * and sorts by time. ReadHistoryFile checks the file's header and owner, then opens it immutable,
 * read-only in place, or through ReadPrivateCopy in a temporary folder. Each of these paths, and
 * ReadHistoryBytes for bytes held in memory, ends in ReadDatabase, which checks the schema version
 * and appends the rows.
 */
#include "history_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_set>

#include "history_files.h"
#include "record_row.h"
#include "schema.h"
#include "sqlite_handle.h"

namespace history {

namespace {

constexpr int BusyMilliseconds = 1000;  // a drill writing meanwhile is done in milliseconds

// Records are appended only after the whole table has been read, so a read that fails part way
// adds nothing to `out`; a user_version above SchemaVersion or below 1 is refused before the
// select.
std::string ReadDatabase(sqlite3* db, std::vector<zotal::AnswerRecord>& out) {
    const Statement query = Prepare(db, "PRAGMA user_version");
    if (!query) {
        return ReasonOf(sqlite3_extended_errcode(db), db);
    }
    const int step = sqlite3_step(query.get());
    if (step != SQLITE_ROW) {
        return ReasonOf(sqlite3_extended_errcode(db), db);
    }
    const int version = sqlite3_column_int(query.get(), 0);
    if (version > SchemaVersion) {
        return "written by a newer version";
    }
    if (version < 1) {
        return "not a history file";
    }
    const Statement select = Prepare(db, SelectAnswers(version).c_str());
    if (!select) {
        const int code = sqlite3_extended_errcode(db);
        // When the select cannot be prepared and the error is a plain SQLITE_ERROR, such as a
        // missing table, the file is taken as some other SQLite database.
        return Primary(code) == SQLITE_ERROR ? "not a history file" : ReasonOf(code, db);
    }
    std::vector<zotal::AnswerRecord> read;
    int row = SQLITE_ROW;
    while ((row = sqlite3_step(select.get())) == SQLITE_ROW) {
        // A row that ReadRecord cannot turn into a record is skipped; it does not fail the read.
        if (auto record = ReadRecord(select.get())) {
            read.push_back(std::move(*record));
        }
    }
    if (row != SQLITE_DONE) {
        return ReasonOf(sqlite3_extended_errcode(db), db);
    }
    out.insert(out.end(), std::make_move_iterator(read.begin()),
               std::make_move_iterator(read.end()));
    return {};
}

std::string ReadUri(const std::string& uri, std::vector<zotal::AnswerRecord>& out) {
    int code = SQLITE_OK;
    const Database db = OpenDatabase(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, code);
    if (!db) {
        return ReasonOf(code, nullptr);
    }
    // Waits up to one second for a writer's lock before a step gives up as busy.
    sqlite3_busy_timeout(db.get(), BusyMilliseconds);
    return ReadDatabase(db.get(), out);
}

bool HasContent(const std::filesystem::path& file) {
    struct stat info {};
    // Uses lstat, so a symbolic link beside the file counts by its own size, and a missing file
    // has no content.
    return ::lstat(file.c_str(), &info) == 0 && info.st_size > 0;
}

bool CopyBytes(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    // Gives false when reading stopped on an error other than the end of the file, or when the
    // output failed.
    return in.good() || in.eof() ? static_cast<bool>(out) : false;
}

// A private copy of the file with its journals, in a folder of our own that goes with it; SQLite
// brings the copy up to date as it opens it, and whatever it writes, it writes there.
std::string ReadPrivateCopy(const std::filesystem::path& file,
                            std::vector<zotal::AnswerRecord>& out) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        (std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") / "zotal-read-XXXXXX")
            .string();
    // mkdtemp makes the folder accessible to this user alone and fills in the X's within
    // `pattern`.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::string("no private copy can be made: ") + std::strerror(errno);
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path copy = folder / "history.sqlite";
    std::string why;
    if (!CopyBytes(file, copy)) {
        why = "not permitted";
    }
    // Only non-empty journals are copied. Each keeps its suffix beside the copy, so SQLite finds
    // it by name when it opens the copy.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (why.empty() && HasContent(Beside(file, suffix)) &&
            !CopyBytes(Beside(file, suffix), Beside(copy, suffix))) {
            why = "not permitted";
        }
    }
    if (why.empty()) {
        int code = SQLITE_OK;
        // The copy is opened read-write so that SQLite can roll back the journal or take in the
        // WAL; any such writes stay inside the private folder.
        const Database db = OpenDatabase(copy.string(), SQLITE_OPEN_READWRITE, code);
        why = db ? ReadDatabase(db.get(), out) : ReasonOf(code, nullptr);
    }
    std::error_code error;
    // The folder is removed whatever happened; a failure to remove it is not reported.
    std::filesystem::remove_all(folder, error);
    return why;
}

}  // namespace

std::string ReadHistoryFile(const std::filesystem::path& file, bool copy,
                            std::vector<zotal::AnswerRecord>& out) {
    // With O_NOFOLLOW, a symbolic link fails with ELOOP and is named as a link.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            return "not permitted";
        }
        return error == ELOOP ? "a symbolic link, not read" : std::strerror(error);
    }
    struct stat info {};
    std::array<char, 16> magic{};
    const bool known = ::fstat(fd, &info) == 0;
    const ssize_t got = ::read(fd, magic.data(), magic.size());
    ::close(fd);
    if (!known || !S_ISREG(info.st_mode)) {
        return "not a history file";
    }
    if (info.st_size == 0) {
        return "empty";
    }
    // The first 16 bytes must be SQLite's header string including its terminating zero; a file
    // shorter than that is not a history file.
    if (got < 16 || std::memcmp(magic.data(), "SQLite format 3", 16) != 0) {
        return "not a history file";
    }
    const bool journal = HasContent(Beside(file, "-wal")) || HasContent(Beside(file, "-journal"));
    const bool own = info.st_uid == ::geteuid();
    // The cases are: a class folder's copy, or another user's file with no journal, is opened
    // immutable; another user's file with a journal is read from a private copy; the user's own
    // file is opened read-only in place.
    if (copy || (!own && !journal)) {
        return ReadUri(FileUri(file, "mode=ro&immutable=1"), out);
    }
    if (!own) {
        return ReadPrivateCopy(file, out);
    }
    std::vector<zotal::AnswerRecord> read;
    std::string why = ReadUri(FileUri(file, "mode=ro"), read);
    // Any failure other than "locked" is tried again through a private copy; a locked file is
    // reported as locked.
    if (!why.empty() && why != "locked") {
        // A folder we may not write, say: what SQLite would need beside the file is not there.
        read.clear();
        why = ReadPrivateCopy(file, read);
    }
    out.insert(out.end(), std::make_move_iterator(read.begin()),
               std::make_move_iterator(read.end()));
    return why;
}

std::string ReadHistoryBytes(const std::string& bytes, std::vector<zotal::AnswerRecord>& out) {
    if (bytes.empty()) {
        return "empty";
    }
    int code = SQLITE_OK;
    const Database db = OpenDatabase(":memory:", SQLITE_OPEN_READWRITE, code);
    if (!db) {
        return "not a history file";
    }
    // The buffer comes from SQLite's own allocator because SQLITE_DESERIALIZE_FREEONCLOSE has
    // SQLite free it.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (copy == nullptr) {
        return "out of memory";
    }
    std::copy(bytes.begin(), bytes.end(), copy);
    // SQLite owns the copy from here, and frees it with the database.
    if (sqlite3_deserialize(db.get(), "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        return "not a history file";
    }
    return ReadDatabase(db.get(), out);
}

// Keeps the first occurrence in input order, so the sorted file order of ReadHistory decides which
// copy of a record stays. For example, UUIDs A, B, A keep the first A and B, and the stable sort
// keeps records of equal time in that same order.
void KeepEachRecordOnce(std::vector<zotal::AnswerRecord>& records) {
    std::unordered_set<std::string> seen;
    std::vector<zotal::AnswerRecord> once;
    once.reserve(records.size());
    for (zotal::AnswerRecord& record : records) {
        if (record.uuid.empty() || seen.insert(record.uuid).second) {
            once.push_back(std::move(record));
        }
    }
    std::stable_sort(once.begin(), once.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    records = std::move(once);
}

History ReadHistory(const std::filesystem::path& folder) {
    std::vector<std::pair<std::filesystem::path, bool>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsHistoryFile(name) || IsCopyFile(name)) {
            files.emplace_back(entry.path(), IsCopyFile(name));
        }
    }
    // Sorting by path makes the reading order, and so the duplicate that is kept, independent of
    // the directory's listing order.
    std::sort(files.begin(), files.end());
    History history;
    // A folder that cannot be listed gives one skipped line and no files.
    if (error) {
        history.skipped.push_back(
            folder.string() + ": " +
            (error == std::errc::permission_denied ? "not permitted" : error.message()));
    }
    for (const auto& [file, copy] : files) {
        const std::string why = ReadHistoryFile(file, copy, history.records);
        if (!why.empty()) {
            history.skipped.push_back(file.string() + ": " + why);
        }
    }
    KeepEachRecordOnce(history.records);
    return history;
}

}  // namespace history
