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

// The name of a stored record's child in UTF-8: rows of programs that wrote the settings'
// ISO-8859-1 bytes ("Zo\xEB") read as the same child as rows in UTF-8 ("Zo\xC3\xAB").
std::string ChildName(const std::string& stored);

// The forms in which rows of the child `name` (UTF-8) may be stored: the name itself, and its
// ISO-8859-1 bytes where ChildName reads them back as this name.
std::vector<std::string> StoredChildNames(const std::string& name);

// Removes every record of the child `name` (as ChildName reads it) from every machine's file
// in `folder`; answers how many were removed, or -1 when a file could not be changed.
int RemoveChild(const std::filesystem::path& folder, const std::string& name);

}  // namespace history
