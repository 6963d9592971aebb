/*
 * Keeps the lock file beside a history. MakeOurs writes this writer's identity and token to a
 * private name and hard-links it to the lock's name, and the link fails with EEXIST when a lock is
 * there. Take makes up to three attempts; on each, it reads any existing holder and decides: ours
 * (same token, refreshed), shared (same boot and a live process), another writer (another boot,
 * fresh), or stale (removed, then retried). Release removes the file only while it still carries
 * this token. LockHolder makes the same judgement read-only, with a fixed 120 s.
 */
#include "writer_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include "history_files.h"
#include "uuid.h"

namespace history {

namespace {

// Filled from key=value lines; a missing key stays empty or 0.
struct LockContent {
    std::string host;
    std::string boot;
    long pid = 0;
    std::string token;
};

// Empty when the file cannot be read; Take then never treats a holder as being of this boot.
std::string BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(in, boot);
    return boot;
}

// At most 512 bytes are read; lines without '=' and unknown keys are skipped. Only a failed open
// gives nullopt.
std::optional<LockContent> ReadHolder(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text(512, '\0');
    const ssize_t got = ::read(fd, text.data(), text.size());
    ::close(fd);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    LockContent holder;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "host") {
            holder.host = value;
        } else if (key == "boot") {
            holder.boot = value;
        } else if (key == "pid") {
            holder.pid = std::atol(value.c_str());
        } else if (key == "token") {
            holder.token = value;
        }
    }
    return holder;
}

// Signal 0 only probes; EPERM means the process exists but belongs to another user. A pid of 0 or
// less is refused, because kill would address process groups.
bool ProcessRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// Seconds since the lock was last written or refreshed.
std::chrono::seconds Age(const std::filesystem::path& file) {
    struct stat info {};
    // A file that cannot be stat'ed has age 0 and so counts as fresh. Example: last touched 100 s
    // ago with `stale` 120 s, it is fresh.
    if (::lstat(file.c_str(), &info) != 0) {
        return std::chrono::seconds(0);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now) -
           std::chrono::seconds(info.st_mtim.tv_sec);
}

}  // namespace

WriterIdentity ThisWriter() {
    return {MachineName(), BootId(), static_cast<long>(::getpid())};
}

// The token is 16 hex digits, and tells this object's lock apart from any other writer's, even one
// with the same host and pid.
WriterLock::WriterLock(std::filesystem::path file, WriterIdentity self, std::chrono::seconds stale)
    : file_(std::move(file)), self_(std::move(self)), stale_(stale), token_(RandomHex(8)) {}

WriterLock::~WriterLock() {
    Release();
}

bool WriterLock::MakeOurs() {
    // Written whole under a private name, then linked to the lock's name: the link is made only
    // when no lock is there, on a network file system too, and the lock never reads half-written.
    const std::filesystem::path temporary = file_.string() + "." + token_;
    // O_EXCL on the token-named file ensures this call made it, not a leftover.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string text = "host=" + self_.host + "\nboot=" + self_.boot +
                             "\npid=" + std::to_string(self_.pid) + "\ntoken=" + token_ + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // The private name is removed whether or not the link succeeded; a successful link leaves the
    // lock under its own name.
    const bool linked = written && ::link(temporary.c_str(), file_.c_str()) == 0;
    ::unlink(temporary.c_str());
    return linked;
}

// Three attempts bound the cycle of removing a stale lock and finding a new one.
LockState WriterLock::Take() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (MakeOurs()) {
            ours_ = true;
            holder_.clear();
            return LockState::Ours;
        }
        // Only EEXIST means a lock is in the way; any other error ends Take.
        if (errno != EEXIST) {
            holder_.clear();
            return LockState::Failed;
        }
        const std::optional<LockContent> holder = ReadHolder(file_);
        if (!holder) {
            continue;  // given up between the two calls
        }
        // The same token means this object made the lock on an earlier Take; touching its time
        // keeps it fresh for the Age check other machines make.
        if (holder->token == token_) {
            ours_ = true;
            ::utimensat(AT_FDCWD, file_.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);  // still alive
            return LockState::Ours;
        }
        ours_ = false;
        holder_ = holder->host + ", process " + std::to_string(holder->pid);
        // An empty boot never matches, so a holder whose boot is unknown is judged by age.
        const bool thisBoot = !holder->boot.empty() && holder->boot == self_.boot;
        if (thisBoot && ProcessRuns(holder->pid)) {
            return LockState::SharedOnThisMachine;
        }
        // Falling through removes the lock: this boot with its process gone, or another boot
        // untouched for `stale` or longer (130 s old with 120 s).
        if (!thisBoot && Age(file_) < stale_) {
            return LockState::OtherMachine;
        }
        ::unlink(file_.c_str());  // stale: its writer is gone
    }
    return LockState::Failed;
}

std::optional<std::string> LockHolder(const std::filesystem::path& history) {
    const std::filesystem::path file = Beside(history, ".lock");
    const std::optional<LockContent> holder = ReadHolder(file);
    if (!holder) {
        return std::nullopt;
    }
    // Unlike Take, an empty boot here equals an empty BootId, so both being unknown counts as this
    // boot.
    const bool thisBoot = holder->boot == BootId();
    if ((thisBoot && !ProcessRuns(holder->pid)) ||
        (!thisBoot && Age(file) >= std::chrono::seconds(120))) {
        return std::nullopt;
    }
    return holder->host + ", process " + std::to_string(holder->pid);
}

void WriterLock::Release() {
    if (!ours_) {
        return;
    }
    // The token check means a lock another writer took over is not removed.
    const std::optional<LockContent> holder = ReadHolder(file_);
    if (holder && holder->token == token_) {
        ::unlink(file_.c_str());
    }
    ours_ = false;
}

}  // namespace history
