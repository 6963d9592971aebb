#include "file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zotal {

namespace {

// Closes the descriptor when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // 0, or the errno of a close that failed (a write the disk refused can show only here).
    int Close() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Opens the existing file for writing without following a link; the fault when it cannot.
FileFault OpenExisting(const std::filesystem::path& path, Descriptor& file, struct stat& status) {
    file.Reset(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid()) {
        return FaultOfFile(path, errno);
    }
    if (::fstat(file.Get(), &status) != 0) {
        return FaultFromError(errno, true);
    }
    return S_ISREG(status.st_mode) ? FileFault::None : FileFault::NotAFile;
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

}  // namespace

FileFault UpdateFileInPlace(const std::filesystem::path& path, std::size_t offset,
                            std::string_view bytes) {
    Descriptor file(-1);
    struct stat status {};
    if (const FileFault fault = OpenExisting(path, file, status); fault != FileFault::None) {
        return fault;
    }
    // Reaching the offset would write bytes outside the record.
    if (static_cast<std::size_t>(status.st_size) < offset) {
        return status.st_size == 0 ? FileFault::Empty : FileFault::Short;
    }
    if (const int error = WriteAll(file.Get(), bytes, static_cast<off_t>(offset)); error != 0) {
        // A record that would have made the file longer goes again: no half record stays.
        if (offset + bytes.size() > static_cast<std::size_t>(status.st_size)) {
            [[maybe_unused]] const int ignored = ::ftruncate(file.Get(), status.st_size);
        }
        return FaultFromError(error, true);
    }
    return FaultFromError(file.Close(), true);
}

FileReplacement::FileReplacement(std::filesystem::path path, std::string_view bytes)
    : path_(std::move(path)) {
    Prepare(true, [bytes](std::string& content) { content.assign(bytes); });
}

FileReplacement::FileReplacement(std::filesystem::path path,
                                 const std::function<void(std::string&)>& change)
    : path_(std::move(path)) {
    Prepare(false, change);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, {})),
      fault_(other.fault_) {}

FileReplacement::~FileReplacement() {
    Discard();
}

void FileReplacement::Prepare(bool mayCreate, const std::function<void(std::string&)>& change) {
    // The file as it stands: it must be one we may write, whatever replaces it.
    Descriptor present(-1);
    struct stat status {};
    fault_ = OpenExisting(path_, present, status);
    const bool exists = fault_ != FileFault::Missing;
    if (fault_ == FileFault::Missing && mayCreate) {
        fault_ = FileFault::None;
    }
    if (fault_ != FileFault::None) {
        return;
    }
    std::string content = exists && !mayCreate ? ReadAll(present.Get()) : std::string();
    present.Close();
    change(content);

    std::string name =
        (path_.parent_path() / ("." + path_.filename().string() + "-XXXXXX")).string();
    Descriptor temporary(::mkstemp(name.data()));
    if (!temporary.Valid()) {
        const int error = errno;
        fault_ = error == EACCES || error == EPERM || error == EROFS ? FileFault::FolderReadOnly
                                                                     : FaultFromError(error, true);
        return;
    }
    temporary_ = name;
    // The new file keeps the old one's permissions (and, where we may, its owner).
    ::fchmod(temporary.Get(), exists ? status.st_mode & 07777 : 0644);
    if (exists && ::geteuid() == 0) {
        [[maybe_unused]] const int ignored =
            ::fchown(temporary.Get(), status.st_uid, status.st_gid);
    }
    int error = WriteAll(temporary.Get(), content, 0);
    const int closing = temporary.Close();
    error = error != 0 ? error : closing;
    if (error != 0) {
        fault_ = FaultFromError(error, true);
        Discard();
    }
}

FileFault FileReplacement::Commit() {
    if (fault_ != FileFault::None) {
        return fault_;
    }
    if (temporary_.empty()) {
        return FileFault::Other;  // committed before
    }
    // A rename replaces a link put in the file's place meanwhile, never what it points at.
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        fault_ = FaultOfFile(path_, errno);
        Discard();
        return fault_;
    }
    temporary_.clear();
    const Descriptor folder(::open(path_.parent_path().empty() ? "." : path_.parent_path().c_str(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) {
        ::fsync(folder.Get());  // the rename itself survives a power cut
    }
    return FileFault::None;
}

void FileReplacement::Discard() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace zotal
