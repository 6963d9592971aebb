#pragma once

// Records that could not wait for a busy database: appended to a small file beside the history,
// one line each, fsync'd before the records count as kept, and merged into the database at its
// next open (a record already there by its UUID is not added twice). A line a crash cut short is
// left out; what came before it is read.
//
//   z2<TAB>uuid<TAB>time<TAB>...<TAB>sent      text fields with \\, \t and \n escaped

#include <filesystem>
#include <string>
#include <vector>

#include "core/answer_record.h"

namespace history {

// The most a spill file holds; what comes beyond waits in memory.
inline constexpr std::size_t MostSpillBytes = 4 * 1024 * 1024;

std::string SpillLine(const zotal::AnswerRecord& record);

class SpillFile {
  public:
    explicit SpillFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Appends the records and syncs them to the disk; answers why not, or empty.
    std::string Append(const std::vector<zotal::AnswerRecord>& records);
    // Every whole record in the file.
    std::vector<zotal::AnswerRecord> Read() const;
    bool Empty() const;
    // Removes the file once its records are in the database.
    void Clear();

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
};

// The records of a spill file's bytes, the lines of one kind this reader knows.
std::vector<zotal::AnswerRecord> ReadSpillText(const std::string& text);

}  // namespace history
