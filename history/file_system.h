#pragma once

// Which journal the live history may use where it lies. SQLite's WAL keeps its index in shared
// memory (the -shm file mapped by every connection), which a network file system does not share
// between machines, and which FUSE file systems (SSHFS among them) do not map reliably; there the
// history uses a rollback journal. On a local disk WAL stays: it writes less and lets the report
// read while a drill writes.

#include <filesystem>
#include <optional>
#include <string>

namespace history {

enum class JournalMode { Wal, Rollback };

// The file system's name for a statfs f_type that is a network or FUSE file system (NFS,
// SMB/CIFS/SMB2, FUSE with SSHFS, AFS, Ceph, 9p ...); empty for any other, a local disk among them.
std::string SharedFileSystemName(long type);

JournalMode JournalModeFor(long type);

// The statfs f_type of the file system holding `path`; nullopt when it cannot be asked.
std::optional<long> FileSystemType(const std::filesystem::path& path);

}  // namespace history
