#pragma once

// The class folder as the programs see it: each child's records of one history go there as the
// child's own copy, replaced whole, and the teacher leaves removal markers there that the
// programs honour.
//
// A copy is written as a reader must never see half of one: a temporary file made with mkstemp
// in the class folder, mode 0640 (the folder's group, the teachers, may read; nobody else), its
// bytes synced, renamed over the old copy, the folder synced. A rename that fails (an SMB server
// refuses while a reader holds the old copy) leaves the old copy and no temporary file behind.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace history {

enum class FolderFault { None, Missing, NotPermitted, ReadOnly, Full, RenameRefused, Other };

struct FolderResult {
    FolderFault fault = FolderFault::None;
    std::string why;  // the system's words
    bool done() const { return fault == FolderFault::None; }
};

// The system calls a copy is written with; tests put a full disk or a refusing server in.
struct FileCalls {
    std::function<ssize_t(int, const void*, std::size_t)> write;
    std::function<int(const char*, const char*)> rename;
};
FileCalls SystemFileCalls();

// Replaces (or makes) `folder`/`name` with `bytes`, mode `mode`.
FolderResult ReplaceFile(const std::filesystem::path& folder, const std::string& name,
                         const std::string& bytes, mode_t mode, const FileCalls& calls);

// The time a removal marker for `child` in `folder` holds, if there is one made by the folder's
// owner or by root (a pupil's marker in a class folder removes nothing).
std::optional<int64_t> RemovalTime(const std::filesystem::path& folder, const std::string& child);

// Leaves (or moves on) the marker: "<time>\n", readable by all, since the programs of every
// pupil look for it by name.
FolderResult MarkRemoved(const std::filesystem::path& folder, const std::string& child,
                         int64_t time);

// A fault in words: "does not exist", "is full" ...
const char* FaultWords(FolderFault fault);

}  // namespace history
