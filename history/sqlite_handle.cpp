/*
 * Wraps the SQLite C API in owning handles whose deleters are sqlite3_close_v2 and
 * sqlite3_finalize. OpenDatabase adds SQLITE_OPEN_NOFOLLOW, switches on extended result codes, and
 * hands back an empty handle with the code on failure. Prepare gives a null Statement when the SQL
 * does not compile, which QueryNumber turns into its fallback. ReasonOf maps result codes to the
 * report's words.
 */
#include "sqlite_handle.h"

#include <cerrno>

namespace history {

Database OpenDatabase(const std::string& name, int flags, int& code) {
    sqlite3* db = nullptr;
    // On failure SQLite may still have allocated a handle; its extended code is more precise than
    // the one returned, so it is read before the handle is closed.
    code = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        if (db != nullptr) {
            code = sqlite3_extended_errcode(db);
        }
        sqlite3_close_v2(db);
        return Database(nullptr, sqlite3_close_v2);
    }
    // Later codes carry extended detail; Primary strips it when a switch needs the base code.
    sqlite3_extended_result_codes(db, 1);
    return Database(db, sqlite3_close_v2);
}

// The path is made absolute first. For example "/a b?.db" becomes "file:/a%20b%3F.db".
std::string FileUri(const std::filesystem::path& file, const std::string& query) {
    // Every byte but the unreserved ones is escaped, so names with '?', '#' or '%' stay names.
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' ||
                           byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0xf];
        }
    }
    return query.empty() ? uri : uri + "?" + query;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Length -1 reads the SQL up to its terminating NUL.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return Statement(statement, sqlite3_finalize);
}

int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// No row, or SQL that does not compile, gives `otherwise`; a NULL value in the column reads as 0
// by SQLite's conversion.
int64_t QueryNumber(sqlite3* db, const char* sql, int64_t otherwise) {
    const Statement query = Prepare(db, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) {
        return otherwise;
    }
    return sqlite3_column_int64(query.get(), 0);
}

void BindText(sqlite3_stmt* statement, int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may be destroyed before the
    // statement runs.
    sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, at));
    // The size is taken after the text, the order SQLite needs; the explicit size keeps bytes past
    // an embedded NUL. A NULL column gives an empty string.
    const int bytes = sqlite3_column_bytes(statement, at);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Switches on the primary code, so an extended code such as SQLITE_BUSY_SNAPSHOT also reads
// "locked". SQLITE_CANTOPEN is split by the system's errno into "not permitted" and "cannot be
// opened".
std::string ReasonOf(int code, sqlite3* db) {
    switch (Primary(code)) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "locked";
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_READONLY:
            return "not permitted";
        case SQLITE_CANTOPEN: {
            const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
            return error == EACCES || error == EPERM ? "not permitted" : "cannot be opened";
        }
        case SQLITE_NOTADB:
            return "not a history file";
        case SQLITE_CORRUPT:
            return "damaged";
        default:
            return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
}

}  // namespace history
