#include "file_system.h"

#include <sys/vfs.h>

#include <array>
#include <cstdint>
#include <utility>

namespace history {

namespace {

// f_type values of <linux/magic.h> and of the file systems' own sources.
constexpr std::array<std::pair<long, const char*>, 17> SharedFileSystems{{
    {0x6969, "NFS"},
    {0x517B, "SMB"},
    {0xFF534D42, "CIFS"},
    {0xFE534D42, "SMB2"},
    {0x65735546, "FUSE"},  // SSHFS, GlusterFS, virtiofs, fuseblk ...
    {0x5346414F, "AFS"},
    {0x6B414653, "kAFS"},
    {0x00C36400, "Ceph"},
    {0x01021997, "9p"},
    {0x73757245, "Coda"},
    {0x564C, "NCP"},
    {0x7461636F, "OCFS2"},
    {0x01161970, "GFS2"},
    {0x0BD00BD0, "Lustre"},
    {0x47504653, "GPFS"},
    {0x20030528, "OrangeFS"},
    {0x786F4256, "VirtualBox shared folder"},
}};

}  // namespace

std::string SharedFileSystemName(long type) {
    // f_type is a signed word: CIFS's magic reads negative where it is 32 bits wide.
    const long unsigned32 = static_cast<long>(static_cast<uint32_t>(type));
    for (const auto& [magic, name] : SharedFileSystems) {
        if (magic == unsigned32) {
            return name;
        }
    }
    return {};
}

JournalMode JournalModeFor(long type) {
    return SharedFileSystemName(type).empty() ? JournalMode::Wal : JournalMode::Rollback;
}

std::optional<long> FileSystemType(const std::filesystem::path& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<long>(info.f_type);
}

}  // namespace history
