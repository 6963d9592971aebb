#pragma once

// Records as the programs write them, for the report's tests.

#include <filesystem>
#include <string>
#include <vector>

#include "core/answer_record.h"

namespace report::testing {

struct Answer {
    int top = 0;
    int bottom = 0;
    std::string typed;
    int third = 0;
};

// A record of `program` for `child` in the session opened at `session`; Right or Wrong from the
// answer typed.
zotal::AnswerRecord Typed(const std::string& child, const std::string& program, int64_t session,
                          int64_t time, const Answer& answer);

// The child: ZOSUBH level 3, 45, 44, 42, 44 to 52 - 17, 61 - 25, 85 - 47, 92 - 56, with
// right answers around them.
std::vector<zotal::AnswerRecord> SmallerFromLargerChild(const std::string& child, int64_t session);

// A child with `sessions` sessions a day apart, each of two right answers.
std::vector<zotal::AnswerRecord> LongChild(const std::string& child, int sessions);

// The text of a PDF file as pdftotext reads it, pages apart by form feeds; empty when it cannot
// be read (no pdftotext: the caller skips).
std::string PdfText(const std::filesystem::path& pdf);
bool HavePdfText();

// Writes the records into `folder` as the programs do, one machine's file; each record without a
// UUID gets one.
void WriteHistory(const std::filesystem::path& folder, const std::string& machine,
                  const std::vector<zotal::AnswerRecord>& records);

}  // namespace report::testing
