#pragma once

// Removing a child from the answer history so that nothing of the child is left and nothing
// comes back: in every folder given, the child's records are deleted from each history that can
// be written (secure delete, VACUUM, the WAL checkpointed and truncated), the child's lines from
// each spill file, the child's copies and any temporary file holding the name are unlinked, and
// a removal marker holding the time is left, which the programs honour before they publish
// (their own records of the child up to then are deleted, never published again). A name
// matches in UTF-8 and in the bytes an older program stored. A file that cannot be changed is
// reported and passed; the others are done all the same.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace history {

struct FileRemoval {
    explicit FileRemoval(std::filesystem::path f, std::string why = {})
        : file(std::move(f)), problem(std::move(why)) {}

    std::filesystem::path file;
    int records = 0;        // deleted from this history or spill file
    bool unlinked = false;  // a copy or temporary file removed whole
    std::string note;       // said beside the result ("held open by ...")
    std::string problem;    // why it was not done; empty when it was
};

struct Removal {
    std::vector<FileRemoval> files;  // each file that held the child, or could not be looked at
    std::vector<std::filesystem::path> markers;
    int Records() const;
    int Unlinked() const;
    bool Problems() const;
};

Removal RemoveChild(const std::vector<std::filesystem::path>& folders, const std::string& name,
                    int64_t now);

}  // namespace history
