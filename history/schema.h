#pragma once

// The history file's table, shared by the store that writes it and the report that reads it.
// Version 1 (PRAGMA user_version = 1): one row per record, columns as zotal::AnswerRecord.

namespace history {

inline constexpr int SchemaVersion = 1;

inline constexpr const char* CreateSchema = R"sql(
CREATE TABLE IF NOT EXISTS answers (
  id INTEGER PRIMARY KEY,
  time INTEGER NOT NULL,
  session_start INTEGER NOT NULL,
  program TEXT NOT NULL,
  child TEXT NOT NULL,
  level INTEGER NOT NULL,
  mode TEXT NOT NULL,
  top INTEGER NOT NULL,
  bottom INTEGER NOT NULL,
  third INTEGER NOT NULL,
  result INTEGER NOT NULL,
  answer TEXT NOT NULL,
  marks TEXT NOT NULL,
  outcome TEXT NOT NULL,
  helps INTEGER NOT NULL,
  seconds INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS answers_by_child ON answers (child, time);
PRAGMA user_version = 1;
)sql";

inline constexpr const char* InsertAnswer =
    "INSERT INTO answers (time, session_start, program, child, level, mode, top, bottom, third, "
    "result, answer, marks, outcome, helps, seconds) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";

inline constexpr const char* SelectAnswers =
    "SELECT time, session_start, program, child, level, mode, top, bottom, third, result, answer, "
    "marks, outcome, helps, seconds FROM answers ORDER BY time, id";

}  // namespace history
