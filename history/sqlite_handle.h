#pragma once

// Owning handles for SQLite connections and statements, and the few calls every user of the
// history files makes through them.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace history {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The primary result code of an extended one.
inline int Primary(int code) {
    return code & 0xff;
}

inline bool IsBusy(int code) {
    return Primary(code) == SQLITE_BUSY || Primary(code) == SQLITE_LOCKED;
}

// Opens `name` (a path, or a URI with SQLITE_OPEN_URI) with `flags`, never through a symbolic
// link; `code` tells why when the handle is empty.
Database OpenDatabase(const std::string& name, int flags, int& code);

// A "file:" URI naming `file` with the query `query` ("mode=ro&immutable=1").
std::string FileUri(const std::filesystem::path& file, const std::string& query);

// Null when `sql` does not compile.
Statement Prepare(sqlite3* db, const char* sql);

// Runs `sql`; answers SQLite's code.
int Execute(sqlite3* db, const char* sql);

// The first column of the first row of `sql` as a number, or `otherwise`.
int64_t QueryNumber(sqlite3* db, const char* sql, int64_t otherwise);

void BindText(sqlite3_stmt* statement, int at, const std::string& text);

std::string ColumnText(sqlite3_stmt* statement, int at);

// Why a history file could not be read or changed, in the words the report uses: locked, not
// permitted, not a history file, damaged, or SQLite's own.
std::string ReasonOf(int code, sqlite3* db);

}  // namespace history
