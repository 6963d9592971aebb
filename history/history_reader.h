#pragma once

// Reads the answer history for the teacher: the live histories of a data folder and the copies of
// a class folder, each record once (by its UUID) whatever the number of places it was read from.
//
// Reading never writes. A history this user does not own is read without making any file beside
// it: opened immutable when no journal is beside it, else from a private copy of the file and its
// journal; a class folder's copies are always opened immutable. A file that cannot be read is
// named with the precise reason: locked, not permitted, not a history file, written by a newer
// version, empty, damaged.

#include <filesystem>
#include <string>
#include <vector>

#include "core/answer_record.h"

namespace history {

struct History {
    std::vector<zotal::AnswerRecord> records;  // by time, each UUID once
    std::vector<std::string> skipped;          // "PATH: why" for what could not be read
};

// Every history file and copy in `folder`.
History ReadHistory(const std::filesystem::path& folder);

// One file; answers why not when it cannot be read, else empty. `copy`: a class folder's copy.
std::string ReadHistoryFile(const std::filesystem::path& file, bool copy,
                            std::vector<zotal::AnswerRecord>& out);

// One history file held in memory; answers why not when it cannot, else empty.
std::string ReadHistoryBytes(const std::string& bytes, std::vector<zotal::AnswerRecord>& out);

// Keeps the first record of each UUID (records without one are all kept), then sorts by time.
void KeepEachRecordOnce(std::vector<zotal::AnswerRecord>& records);

}  // namespace history
