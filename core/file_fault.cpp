#include "file_fault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zotal {

FileFault FaultFromError(int error, bool ownedByUs) {
    switch (error) {
        case 0:
            return FileFault::None;
        case ENOENT:
        case ENOTDIR:
            return FileFault::Missing;
        case ELOOP:  // what opening with O_NOFOLLOW answers for a link
        case EMLINK:
            return FileFault::Link;
        case EACCES:
        case EPERM:
            return ownedByUs ? FileFault::ReadOnly : FileFault::OtherUsers;
        case EROFS:
        case ETXTBSY:
            return FileFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileFault::DiskFull;
        case EISDIR:
        case ENXIO:
        case ENODEV:
            return FileFault::NotAFile;
        default:
            return FileFault::Other;
    }
}

FileFault FaultOfFile(const std::filesystem::path& path, int error) {
    struct stat status {};
    const bool ownedByUs = ::lstat(path.c_str(), &status) != 0 || status.st_uid == ::geteuid();
    return FaultFromError(error, ownedByUs);
}

std::string_view FaultText(FileFault fault) {
    switch (fault) {
        case FileFault::None:
            return "was written";
        case FileFault::Missing:
            return "does not exist (the programs never create it)";
        case FileFault::Empty:
            return "is empty";
        case FileFault::Short:
            return "is too short to hold this program's record";
        case FileFault::ReadOnly:
            return "is read-only";
        case FileFault::OtherUsers:
            return "belongs to another user";
        case FileFault::FolderReadOnly:
            return "is in a folder where no file can be written";
        case FileFault::DiskFull:
            return "could not be written: the disk is full";
        case FileFault::Link:
            return "is a symbolic link, which is never written through";
        case FileFault::NotAFile:
            return "is not a file";
        case FileFault::Other:
            break;
    }
    return "could not be written";
}

}  // namespace zotal
