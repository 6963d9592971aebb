#pragma once

// The history file's table, shared by the store that writes it, the copies it publishes, and the
// report that reads them. Version 2 (PRAGMA user_version = 2): one row per record, columns as
// zotal::AnswerRecord, each row with a random UUID of its own. Version 1 had no uuid, set_start,
// source, machine, class or sent; such a file is read as it is and upgraded in place by the store
// that owns it.

#include <string>
#include <string_view>

namespace history {

inline constexpr int SchemaVersion = 2;

// Makes the table of version 2 in `schema` ("main", or an attached copy).
std::string CreateSchema(std::string_view schema = "main");

// Adds a record; one whose UUID is there already is the same record and is not added twice.
// Parameters as BindRecord binds them.
std::string InsertAnswer(std::string_view schema = "main");

// Every record, oldest first, columns as ReadRecord reads them; for version 1, as version 2
// reads it: no UUID (never taken for another record's), the session for the set, the source
// from the mode.
std::string SelectAnswers(int version);

// Up to ?1 records the school's server does not have yet, oldest first, as SelectAnswers(2).
std::string SelectUnsent();

// The upgrade in place, in one transaction: the old table renamed `answers_v1` (its index
// dropped), CreateSchema, these rows copied, the old table dropped. Old rows get a UUID (the SQL
// function zotal_uuid()), their name read as the programs wrote it (zotal_name(child)), and the
// machine of the file's name (?1).
std::string CopyVersion1Rows();

// The rows of one child (?1) copied from the main database into the attached `copy`.
std::string CopyChildRows();

}  // namespace history
