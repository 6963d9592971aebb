#pragma once

// Reads the answer history of a data folder for the teacher: every machine's file in it.
// A file that is damaged, foreign or from a newer program is skipped and named in `skipped`;
// reading never writes.

#include <filesystem>
#include <string>
#include <vector>

#include "core/answer_record.h"

namespace history {

struct History {
    std::vector<zotal::AnswerRecord> records;  // by time
    std::vector<std::string> skipped;          // files that could not be read, and why
};

History ReadHistory(const std::filesystem::path& folder);

// Reads one history file held in memory; answers why not when it cannot, else empty.
std::string ReadHistoryBytes(const std::string& bytes, std::vector<zotal::AnswerRecord>& out);

// Removes every record of the child `name` from every machine's file in `folder`; answers how
// many were removed, or -1 when a file could not be changed.
int RemoveChild(const std::filesystem::path& folder, const std::string& name);

}  // namespace history
