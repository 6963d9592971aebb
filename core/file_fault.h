#pragma once

// Why a file the programs write was not written, in words a teacher can act on.

#include <filesystem>
#include <string_view>

namespace zotal {

enum class FileFault {
    None,            // written
    Missing,         // the programs never create it
    Empty,           // holds nothing, so no record in it can be updated
    Short,           // ends before the record to be written
    ReadOnly,        // ours, but not writable (or on a read-only disk)
    OtherUsers,      // another user's, not writable by this one
    FolderReadOnly,  // the file could be written, but no new file beside it
    DiskFull,        // no room left (or over a quota or a size limit)
    Link,            // a symbolic link: never written through
    NotAFile,        // a folder, device or pipe stands in its place
    Other,
};

// What an errno from opening or writing a file means; `ownedByUs` tells a read-only file of the
// program's own user from another user's.
FileFault FaultFromError(int error, bool ownedByUs);

// The same for the file at `path` as it stands now (its owner decides `ownedByUs`).
FileFault FaultOfFile(const std::filesystem::path& path, int error);

// The fault as the end of a sentence that starts with the file's name: "is read-only".
std::string_view FaultText(FileFault fault);

}  // namespace zotal
