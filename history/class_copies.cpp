/*
 * Writes and reads files in a shared class folder. ReplaceFile puts a whole new file in place
 * through a temporary file in the same folder that is filled, synced and renamed over the target,
 * and MarkRemoved uses it to leave a removal marker that holds a time. RemovalTime reads such a
 * marker back, but only when it belongs to the folder's owner or to root. Every failure comes back
 * as a FolderResult, with a fault sorted from errno by FaultOf and the system's own text, and
 * FaultWords turns that fault into words. Write and rename come through FileCalls, and
 * SystemFileCalls supplies the real calls.
 */
#include "class_copies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "history_files.h"

namespace history {

namespace {

// Sorts errno values into the few faults a message tells apart; any value not listed, EIO for one,
// is Other.
FolderFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FolderFault::Missing;
        case EACCES:
        case EPERM:
            return FolderFault::NotPermitted;
        case EROFS:
            return FolderFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FolderFault::Full;
        default:
            return FolderFault::Other;
    }
}

FolderResult Failed(int error) {
    return {FaultOf(error), std::strerror(error)};
}

// Syncs the folder's own entry so that the rename is on disk as well; errors from open or fsync
// are not passed on.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileCalls SystemFileCalls() {
    return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
            [](const char* from, const char* to) { return ::rename(from, to); }};
}

const char* FaultWords(FolderFault fault) {
    switch (fault) {
        case FolderFault::None:
            return "is written";
        case FolderFault::Missing:
            return "does not exist";
        case FolderFault::NotPermitted:
            return "may not be written";
        case FolderFault::ReadOnly:
            return "is read-only";
        case FolderFault::Full:
            return "is full";
        case FolderFault::RenameRefused:
            return "refused to replace a copy";
        case FolderFault::Other:
            return "cannot be written";
    }
    return "cannot be written";
}

FolderResult ReplaceFile(const std::filesystem::path& folder, const std::string& name,
                         const std::string& bytes, mode_t mode, const FileCalls& calls) {
    // A dot name: a listing by name pattern never takes a temporary file for a copy.
    std::string pattern = (folder / ".zotal-tmp-XXXXXX").string();
    // The temporary file lies in the target folder, so the rename below stays within one file
    // system; mkostemp fills in the X's in `pattern` itself.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return Failed(errno);
    }
    const std::string temporary = pattern;
    const auto give_up = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failed(error);
    };
    // fchmod is not subject to the umask, so the file gets exactly `mode`.
    if (::fchmod(fd, mode) != 0) {
        return give_up(errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would make this loop spin forever, so it is taken as a full disk:
        // ENOSPC, which FaultOf sorts as Full.
        if (wrote <= 0) {
            return give_up(wrote < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(wrote);
    }
    // The bytes are synced before the rename, so the name never points at a file whose content is
    // not yet on disk.
    if (::fsync(fd) != 0) {
        return give_up(errno);
    }
    ::close(fd);
    const std::string target = (folder / name).string();
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        FolderResult result = Failed(error);
        // A refused rename, such as EACCES (NotPermitted) or EBUSY (Other), becomes RenameRefused;
        // ENOSPC stays Full and EROFS stays ReadOnly.
        if (result.fault == FolderFault::Other || result.fault == FolderFault::NotPermitted) {
            result.fault = FolderFault::RenameRefused;
        }
        return result;
    }
    SyncFolder(folder);
    return {};
}

std::optional<int64_t> RemovalTime(const std::filesystem::path& folder, const std::string& child) {
    const int fd =
        ::open((folder / RemovalMarkerFile(child)).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // Pupils may add files to a class folder: only a marker of the folder's owner (the teacher)
    // or of root removes anything.
    struct stat marker {};
    struct stat owner {};
    // The owner is checked through the open descriptor, so the file that is compared is the file
    // that is read; an untrusted marker reads nothing and counts as absent.
    const bool trusted = ::fstat(fd, &marker) == 0 && ::stat(folder.c_str(), &owner) == 0 &&
                         (marker.st_uid == owner.st_uid || marker.st_uid == 0);
    char text[32] = {};
    const ssize_t got = trusted ? ::read(fd, text, sizeof text - 1) : 0;
    ::close(fd);
    int64_t time = 0;
    // from_chars stops at the first non-digit, so "42\n" gives 42; text that does not begin with a
    // number gives nullopt.
    if (got <= 0 || std::from_chars(text, text + got, time).ec != std::errc()) {
        return std::nullopt;
    }
    return time;
}

FolderResult MarkRemoved(const std::filesystem::path& folder, const std::string& child,
                         int64_t time) {
    // Going through ReplaceFile means an existing marker is replaced whole, so a reader sees
    // either the old time or the new one.
    const std::string text = std::to_string(time) + "\n";
    return ReplaceFile(folder, RemovalMarkerFile(child), text, 0644, SystemFileCalls());
}

}  // namespace history
