/*
 * Builds the SQL text for the history file. It covers the version 2 table and index, the insert
 * and selects that share one column list, the version 1 upgrade, and the copy of one child's rows.
 * Columns is the order in which BindRecord binds and ReadRecord reads, so a column added here must
 * be added there and in the table at the same position.
 */
#include "schema.h"

namespace history {

namespace {

// The id primary key is not in the list, so SQLite assigns it on insert.
constexpr std::string_view Columns =
    "uuid, time, session_start, set_start, program, child, level, mode, top, bottom, third, "
    "result, answer, marks, outcome, helps, seconds, source, machine, class, sent";

// Version 1 had no source column, so a mode of 'P' becomes a worksheet correction and any other
// mode a drill.
constexpr std::string_view SourceOfVersion1 =
    "CASE mode WHEN 'P' THEN 'worksheet-correction' ELSE 'drill' END";

std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

std::string CreateSchema(std::string_view schema) {
    const std::string s(schema);
    // The table, index and user_version are made in one script. IF NOT EXISTS lets it run again on
    // a file that has them. SQLite's syntax puts the schema on the index name and never on its
    // table.
    return "CREATE TABLE IF NOT EXISTS " + s +
           ".answers (\n"
           "  id INTEGER PRIMARY KEY,\n"
           "  uuid TEXT NOT NULL UNIQUE,\n"
           "  time INTEGER NOT NULL,\n"
           "  session_start INTEGER NOT NULL,\n"
           "  set_start INTEGER NOT NULL,\n"
           "  program TEXT NOT NULL,\n"
           "  child TEXT NOT NULL,\n"
           "  level INTEGER NOT NULL,\n"
           "  mode TEXT NOT NULL,\n"
           "  top INTEGER NOT NULL,\n"
           "  bottom INTEGER NOT NULL,\n"
           "  third INTEGER NOT NULL,\n"
           "  result INTEGER NOT NULL,\n"
           "  answer TEXT NOT NULL,\n"
           "  marks TEXT NOT NULL,\n"
           "  outcome TEXT NOT NULL,\n"
           "  helps INTEGER NOT NULL,\n"
           "  seconds INTEGER NOT NULL,\n"
           "  source TEXT NOT NULL,\n"
           "  machine TEXT NOT NULL,\n"
           "  class TEXT NOT NULL,\n"
           "  sent INTEGER NOT NULL DEFAULT 0\n"
           ");\n"
           "CREATE INDEX IF NOT EXISTS " +
           s + ".answers_by_child ON answers (child, time);\n" + "PRAGMA " + s +
           ".user_version = " + std::to_string(SchemaVersion) + ";\n";
}

std::string InsertAnswer(std::string_view schema) {
    // OR IGNORE drops a row whose uuid breaks the UNIQUE constraint, so the same record inserted
    // twice leaves one row.
    return "INSERT OR IGNORE INTO " + Text(schema) + ".answers (" + Text(Columns) +
           ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
           "?18, ?19, ?20, ?21)";
}

std::string SelectAnswers(int version) {
    if (version == 1) {
        // The missing version 1 columns are filled in to keep the 21 positions: an empty uuid,
        // session_start repeated for set_start, the source from the mode, an empty machine and
        // class, and sent 0.
        return "SELECT '', time, session_start, session_start, program, child, level, mode, top, "
               "bottom, third, result, answer, marks, outcome, helps, seconds, " +
               Text(SourceOfVersion1) + ", '', '', 0 FROM answers ORDER BY time, id";
    }
    // Rows with the same time come out in id order, which is the order of insertion.
    return "SELECT " + Text(Columns) + " FROM answers ORDER BY time, id";
}

std::string SelectUnsent() {
    // Only the id orders the unsent rows, and ?1 caps how many come back in one batch.
    return "SELECT " + Text(Columns) + " FROM answers WHERE sent = 0 ORDER BY id LIMIT ?1";
}

std::string CopyVersion1Rows() {
    // Old ids are kept, so the order by id stays the same after the upgrade. Every old row is
    // marked unsent.
    return "INSERT INTO answers (id, " + Text(Columns) +
           ") SELECT id, zotal_uuid(), time, session_start, session_start, program, "
           "zotal_name(child), level, mode, top, bottom, third, result, answer, marks, outcome, "
           "helps, seconds, " +
           Text(SourceOfVersion1) + ", ?1, '', 0 FROM answers_v1";
}

std::string CopyChildRows() {
    // The rows get new ids in the copy, assigned in time order.
    return "INSERT INTO copy.answers (" + Text(Columns) + ") SELECT " + Text(Columns) +
           " FROM main.answers WHERE child = ?1 ORDER BY time, id";
}

}  // namespace history
