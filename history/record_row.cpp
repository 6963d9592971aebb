/*
 * Maps one answer record to and from one row of the answers table. BindRecord binds the record's
 * fields as the 21 parameters of the insert, and ReadRecord reads them back from the 21 zero-based
 * columns of a select. Both follow the column order of schema.cpp, so an index shifted in either
 * one puts every later field in the wrong column.
 */
#include "record_row.h"

#include "legacy_name.h"
#include "sqlite_handle.h"

namespace history {

void BindRecord(sqlite3_stmt* s, const zotal::AnswerRecord& r) {
    // Resetting first lets the statement stepped for the previous record be bound again. Clearing
    // sets any parameter that is not bound below to NULL instead of leaving the previous record's
    // value in it.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    BindText(s, 1, r.uuid);
    sqlite3_bind_int64(s, 2, r.time);
    sqlite3_bind_int64(s, 3, r.sessionStart);
    sqlite3_bind_int64(s, 4, r.setStart);
    BindText(s, 5, r.program);
    BindText(s, 6, r.child);
    sqlite3_bind_int(s, 7, r.level);
    // The one-character mode is stored as a text of length one, and ReadRecord takes its first
    // byte back.
    BindText(s, 8, std::string(1, r.mode));
    sqlite3_bind_int(s, 9, r.top);
    sqlite3_bind_int(s, 10, r.bottom);
    sqlite3_bind_int(s, 11, r.third);
    sqlite3_bind_int(s, 12, r.result);
    BindText(s, 13, r.answer);
    BindText(s, 14, r.marks);
    BindText(s, 15, zotal::OutcomeName(r.outcome));
    sqlite3_bind_int64(s, 16, r.helpsUsed);
    sqlite3_bind_int(s, 17, r.seconds);
    BindText(s, 18, zotal::StoredSource(r));
    BindText(s, 19, r.machine);
    BindText(s, 20, r.className);
    sqlite3_bind_int(s, 21, r.sent ? 1 : 0);
}

std::optional<zotal::AnswerRecord> ReadRecord(sqlite3_stmt* s) {
    zotal::AnswerRecord r;
    r.uuid = ColumnText(s, 0);
    r.time = sqlite3_column_int64(s, 1);
    r.sessionStart = sqlite3_column_int64(s, 2);
    r.setStart = sqlite3_column_int64(s, 3);
    r.program = ColumnText(s, 4);
    // The stored name goes through NameAsUtf8 before it reaches the record.
    r.child = NameAsUtf8(ColumnText(s, 5));
    r.level = sqlite3_column_int(s, 6);
    const std::string mode = ColumnText(s, 7);
    // An empty mode column becomes '?' rather than an index into an empty string.
    r.mode = mode.empty() ? '?' : mode[0];
    r.top = sqlite3_column_int(s, 8);
    r.bottom = sqlite3_column_int(s, 9);
    r.third = sqlite3_column_int(s, 10);
    r.result = sqlite3_column_int(s, 11);
    r.answer = ColumnText(s, 12);
    r.marks = ColumnText(s, 13);
    // An outcome or source name that cannot be read rejects the whole row, rather than giving a
    // record with a default value.
    if (!zotal::OutcomeFromName(ColumnText(s, 14), r.outcome)) {
        return std::nullopt;
    }
    r.helpsUsed = static_cast<unsigned>(sqlite3_column_int64(s, 15));
    r.seconds = sqlite3_column_int(s, 16);
    if (!zotal::SourceFromStored(ColumnText(s, 17), r)) {
        return std::nullopt;
    }
    r.machine = ColumnText(s, 18);
    r.className = ColumnText(s, 19);
    r.sent = sqlite3_column_int(s, 20) != 0;
    return r;
}

}  // namespace history
