#pragma once

// What the history's tests share: records as a drill makes them, the bytes and names of the files
// in a folder, another process holding a history's lock, and work done as another user.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/answer_record.h"

namespace history::testing {

// A typed ZOSUBH answer of `child` (Right or Wrong by the answer), with a UUID.
zotal::AnswerRecord Record(const std::string& child, int top, int bottom, const std::string& answer,
                           int64_t time);

// The names of the files in `folder`.
std::set<std::string> FileNames(const std::filesystem::path& folder);

std::string Bytes(const std::filesystem::path& file);

// The files in the folders whose bytes hold any of `needles`, with the one found.
std::vector<std::string> FilesHolding(const std::vector<std::filesystem::path>& folders,
                                      const std::vector<std::string>& needles);

// A history version 1 as older programs wrote it, with these records.
void WriteVersion1(const std::filesystem::path& file,
                   const std::vector<zotal::AnswerRecord>& records);

// Another process holding `sql` open on `file` ("BEGIN EXCLUSIVE", or a read transaction), from
// construction until destruction (or Release).
class OtherProcess {
  public:
    OtherProcess(const std::filesystem::path& file, const std::string& sql);
    ~OtherProcess();
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    bool Holding() const { return holding_; }
    void Release();

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// Runs `work` in a child process as the numeric user and group `id` (with no other groups), and
// answers what it answers; for tests run as root.
std::string RunAs(uid_t id, const std::function<std::string()>& work);

}  // namespace history::testing
