/*
 * Turns an errno from opening or writing a file into a FileFault, and a FileFault into the end of
 * a sentence for the teacher. FaultOfFile first decides whether the file belongs to the current
 * user and then has FaultFromError map the error. This is how a permission error splits into
 * ReadOnly or OtherUsers.
 */
#include "file_fault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "translatable.h"

namespace zotal {

FileFault FaultFromError(int error, bool ownedByUs) {
    switch (error) {
        // An errno of zero means no fault; any errno not listed falls to Other.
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
            // A permission refused on our own file makes it read-only; on another user's file, it
            // marks the file as theirs.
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
    // lstat looks at the entry itself, not at what a link points to; when lstat fails, the file is
    // taken as ours.
    const bool ownedByUs = ::lstat(path.c_str(), &status) != 0 || status.st_uid == ::geteuid();
    return FaultFromError(error, ownedByUs);
}

std::string_view FaultText(FileFault fault) {
    switch (fault) {
        case FileFault::None:
            return Translatable("FileFault", "was written");
        case FileFault::Missing:
            return Translatable("FileFault", "does not exist (the programs never create it)");
        case FileFault::Empty:
            return Translatable("FileFault", "is empty");
        case FileFault::Short:
            return Translatable("FileFault", "is too short to hold this program's record");
        case FileFault::ReadOnly:
            return Translatable("FileFault", "is read-only");
        case FileFault::OtherUsers:
            return Translatable("FileFault", "belongs to another user");
        case FileFault::FolderReadOnly:
            return Translatable("FileFault", "is in a folder where no file can be written");
        case FileFault::DiskFull:
            return Translatable("FileFault", "could not be written: the disk is full");
        case FileFault::Link:
            return Translatable("FileFault", "is a symbolic link, which is never written through");
        case FileFault::NotAFile:
            return Translatable("FileFault", "is not a file");
        // Other, and any value outside the enum, end with the general text.
        case FileFault::Other:
            break;
    }
    return Translatable("FileFault", "could not be written");
}

}  // namespace zotal
