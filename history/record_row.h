#pragma once

// A record as one row of the answers table: the parameters of InsertAnswer and the columns of
// SelectAnswers (schema.h), in that order.

#include <sqlite3.h>

#include <optional>

#include "core/answer_record.h"

namespace history {

// Resets `statement` and binds the record to it.
void BindRecord(sqlite3_stmt* statement, const zotal::AnswerRecord& record);

// The row `statement` stands on; nullopt for a row of a kind this reader does not know.
std::optional<zotal::AnswerRecord> ReadRecord(sqlite3_stmt* statement);

}  // namespace history
