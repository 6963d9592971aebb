#include "history_reader.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "core/name_encoding.h"
#include "schema.h"

namespace history {

namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

bool IsHistoryFile(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name.starts_with("zotal-history-") &&
           name.ends_with(".sqlite");
}

std::vector<std::filesystem::path> HistoryFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsHistoryFile(entry)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Database Open(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    Database database(db, sqlite3_close_v2);
    if (database) {
        sqlite3_busy_timeout(db, 1000);  // a drill writing meanwhile is done in milliseconds
    }
    return database;
}

std::string Column(sqlite3_stmt* s, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, at));
    return text != nullptr ? std::string(text) : std::string();
}

// The file's schema version, or -1 when it is no SQLite file of ours.
int VersionOf(sqlite3* db) {
    Statement version(nullptr, sqlite3_finalize);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &raw, nullptr) != SQLITE_OK) {
        return -1;
    }
    version.reset(raw);
    return sqlite3_step(raw) == SQLITE_ROW ? sqlite3_column_int(raw, 0) : -1;
}

std::string ReadDatabase(sqlite3* database, std::vector<zotal::AnswerRecord>& out) {
    const int version = VersionOf(database);
    if (version != SchemaVersion) {
        return version < 0 ? "not a history file" : "written by another version";
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database, SelectAnswers, -1, &raw, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(database);
    }
    Statement select(raw, sqlite3_finalize);
    int step = SQLITE_ROW;
    std::vector<zotal::AnswerRecord> read;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        zotal::AnswerRecord r;
        r.time = sqlite3_column_int64(raw, 0);
        r.sessionStart = sqlite3_column_int64(raw, 1);
        r.program = Column(raw, 2);
        r.child = ChildName(Column(raw, 3));
        r.level = sqlite3_column_int(raw, 4);
        const std::string mode = Column(raw, 5);
        r.mode = mode.empty() ? '?' : mode[0];
        r.top = sqlite3_column_int(raw, 6);
        r.bottom = sqlite3_column_int(raw, 7);
        r.third = sqlite3_column_int(raw, 8);
        r.result = sqlite3_column_int(raw, 9);
        r.answer = Column(raw, 10);
        r.marks = Column(raw, 11);
        if (!zotal::OutcomeFromName(Column(raw, 12), r.outcome)) {
            continue;  // a row of a kind this reader does not know
        }
        r.helpsUsed = static_cast<unsigned>(sqlite3_column_int(raw, 13));
        r.seconds = sqlite3_column_int(raw, 14);
        read.push_back(std::move(r));
    }
    if (step != SQLITE_DONE) {
        return sqlite3_errmsg(database);
    }
    out.insert(out.end(), read.begin(), read.end());
    return {};
}

std::string ReadFile(const std::filesystem::path& file, std::vector<zotal::AnswerRecord>& out) {
    Database db = Open(file, SQLITE_OPEN_READONLY);
    if (!db) {
        return "cannot be opened";
    }
    return ReadDatabase(db.get(), out);
}

}  // namespace

std::string ChildName(const std::string& stored) {
    // Programs before UTF-8 stored the settings' ISO-8859-1 bytes as they were.
    return zotal::IsUtf8(stored) ? stored : zotal::Latin1ToUtf8(stored);
}

std::vector<std::string> StoredChildNames(const std::string& name) {
    std::vector<std::string> stored{name};
    // The old form only where it is read back as this name, not as another child's.
    if (const auto latin1 = zotal::Utf8ToLatin1(name); latin1 && !zotal::IsUtf8(*latin1)) {
        stored.push_back(*latin1);
    }
    return stored;
}

std::string ReadHistoryBytes(const std::string& bytes, std::vector<zotal::AnswerRecord>& out) {
    Database db = Open(":memory:", SQLITE_OPEN_READWRITE);
    if (!db || bytes.empty()) {
        return "not a history file";
    }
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

History ReadHistory(const std::filesystem::path& folder) {
    History history;
    for (const auto& file : HistoryFiles(folder)) {
        const std::string why = ReadFile(file, history.records);
        if (!why.empty()) {
            history.skipped.push_back(file.filename().string() + ": " + why);
        }
    }
    std::stable_sort(history.records.begin(), history.records.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return history;
}

int RemoveChild(const std::filesystem::path& folder, const std::string& name) {
    int removed = 0;
    for (const auto& file : HistoryFiles(folder)) {
        Database db = Open(file, SQLITE_OPEN_READWRITE);
        if (!db || VersionOf(db.get()) != SchemaVersion) {
            return -1;
        }
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), "DELETE FROM answers WHERE child = ?1", -1, &raw,
                               nullptr) != SQLITE_OK) {
            return -1;
        }
        Statement remove(raw, sqlite3_finalize);
        // What a teacher removes must not linger in the file's free pages.
        sqlite3_exec(db.get(), "PRAGMA secure_delete=ON", nullptr, nullptr, nullptr);
        for (const std::string& stored : StoredChildNames(name)) {
            sqlite3_reset(raw);
            sqlite3_bind_text(raw, 1, stored.data(), static_cast<int>(stored.size()),
                              SQLITE_TRANSIENT);
            if (sqlite3_step(raw) != SQLITE_DONE) {
                return -1;
            }
            removed += sqlite3_changes(db.get());
        }
    }
    return removed;
}

}  // namespace history
