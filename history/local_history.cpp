/*
 * Runs the history's work on its thread. Each Keep picks or opens the live history file and writes
 * the records in one store call, and falls back to the spill file when the store cannot take them.
 * Tick and Finish drive the timed steps: retrying the open, merging the spill, refreshing the
 * writer lock, publishing each child's copy to the class folder and feeding the server push. Use
 * replaces the writer name, lock, store and spill together whenever the file changes. Between
 * calls, dirty_ and failed_ hold the children whose class-folder copy is still owed, and Say
 * reports each cause once.
 */
#include "local_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "history_files.h"
#include "legacy_name.h"
#include "uuid.h"

namespace history {

namespace {

// How long a failed open waits before Keep or Tick tries again; Tick also asks to be woken this
// soon while the spill holds records.
constexpr auto OpenRetry = std::chrono::seconds(1);

// Accepts 8 to 32 lowercase hex digits, so an empty, truncated or hand-edited id file counts as no
// id and a fresh one is made.
bool IsId(const std::string& text) {
    return text.size() >= 8 && text.size() <= 32 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Reads at most 64 bytes without following a symlink and strips trailing line ends; a file that
// cannot be opened yields an empty string, which IsId rejects.
std::string ReadSmallFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    char text[64] = {};
    const ssize_t got = ::read(fd, text, sizeof text);
    ::close(fd);
    // A read error (got of -1) gives an empty string rather than a negative length.
    std::string read(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) {
        read.pop_back();
    }
    return read;
}

// The id of this host's history in the folder, made once and kept: two programs starting
// together agree on it, since only the first link of a made id succeeds.
std::string HistoryId(const std::filesystem::path& folder, const std::string& host) {
    const std::filesystem::path file = folder / HistoryIdFile(host);
    // Two rounds: the second runs after an empty id file left by a crash was removed in the first,
    // so its link can succeed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const std::string id = ReadSmallFile(file); IsId(id)) {
            return id;
        }
        // The candidate id goes to a private side file first and reaches the id file only through
        // link, so the id file never appears half written.
        const std::string id = RandomHex(4);
        const std::filesystem::path made = file.string() + "." + id;
        const int fd =
            ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            return id;  // a folder we cannot write: an id for this run
        }
        const std::string text = id + "\n";
        const bool written =
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        // link fails with EEXIST when another program linked its id first; the next round then
        // reads and returns that program's id.
        if (written && ::link(made.c_str(), file.c_str()) == 0) {
            ::unlink(made.c_str());
            return id;
        }
        ::unlink(made.c_str());
        // Only in the first round, and only when the existing file is empty, is it removed; a
        // non-empty file that failed IsId stays, both rounds fail to link, and the run falls
        // through to an id of its own.
        if (attempt == 0 && errno == EEXIST) {
            std::error_code error;
            if (std::filesystem::file_size(file, error) == 0 && !error) {
                std::filesystem::remove(file, error);  // left empty by a crash
            }
        }
    }
    // Neither round could link an id: the id returned holds for this run only and is stored
    // nowhere.
    return RandomHex(4);
}

// Plural(1, ...) gives "1 answer waits"; Plural(3, ...) gives "3 answers wait".
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

LocalHistory::LocalHistory(LocalHistoryOptions options) : options_(std::move(options)) {}

LocalHistory::~LocalHistory() = default;

std::filesystem::path LocalHistory::File() const {
    return store_ ? store_->File() : std::filesystem::path();
}

// said_ holds every cause already reported; a repeated cause returns before printing, so each
// cause is said at most once per LocalHistory.
void LocalHistory::Say(const std::string& cause, const std::string& line) {
    if (!said_.insert(cause).second) {
        return;
    }
    if (options_.say) {
        options_.say(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// Switches every per-file object to the writer's file together, so the lock, the store and the
// spill always name the same history. Resetting lockCheckedAt_ makes the next Tick with an open
// store check the new lock at once.
void LocalHistory::Use(const std::string& writer) {
    writer_ = writer;
    const std::filesystem::path file = options_.dataFolder / LiveHistoryFile(writer);
    StoreOptions store = options_.store;
    store.version1Machine = options_.writer.host;
    lock_ = std::make_unique<WriterLock>(Beside(file, ".lock"), options_.writer);
    store_ = std::make_unique<AnswerStore>(file, store);
    spill_ = std::make_unique<SpillFile>(Beside(file, ".spill"));
    lockCheckedAt_.reset();
}

// Runs once per LocalHistory; a configuration given in the options skips loading from the
// environment, and each loading problem is said once under its own cause.
void LocalHistory::Configure() {
    if (configured_) {
        return;
    }
    configured_ = true;
    std::vector<std::string> problems;
    configuration_ = options_.configuration
                         ? *options_.configuration
                         : zotal::LoadConfiguration(zotal::ProcessEnvironment(), problems);
    for (const std::string& problem : problems) {
        Say("configuration " + problem, "zotal: " + problem);
    }
}

// Chooses the live file on the first call and returns true ever after, since writer_ stays set. A
// missing data folder returns false before any spill exists, so Keep hands the records back to be
// offered again.
bool LocalHistory::Choose() {
    Configure();
    if (!writer_.empty()) {
        return true;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options_.dataFolder, error)) {
        Say("data folder", "zotal: the data folder " + options_.dataFolder.string() +
                               " does not exist: the answers cannot be kept");
        return false;
    }
    const std::string& host = options_.writer.host;
    // The file name is "<host>-<id>" with the id kept per host in the data folder, so each start
    // on this host reuses the same file.
    Use(host + "-" + HistoryId(options_.dataFolder, host));
    const LockState state = lock_->Take();
    // Another machine holds this file's lock: this run moves to a file with a fresh random id that
    // is not written to the id file, so the next start tries the usual file again.
    if (state == LockState::OtherMachine) {
        const std::string taken = File().string();
        const std::string holder = lock_->Holder();
        Use(host + "-" + RandomHex(4));
        lock_->Take();
        Say("other machine", "zotal: " + taken + " is being written by another machine (" + holder +
                                 "); this program keeps its answers in " + File().string() +
                                 " instead");
    } else if (state == LockState::Failed) {
        Say("lock", "zotal: the lock file " + lock_->File().string() +
                        " cannot be made; the history is written without it");
    }
    // A version-1 history of this host becomes this history, and is upgraded at its open.
    const std::filesystem::path old = options_.dataFolder / Version1HistoryFile(host);
    // Only when this program owns the file, the new file does not exist yet and a version-1 file
    // does: its -wal and -journal files are renamed first so they stay beside their database, -shm
    // is deleted, and rename errors are ignored.
    if (state != LockState::OtherMachine && !std::filesystem::exists(File(), error) &&
        std::filesystem::is_regular_file(old, error)) {
        for (const char* suffix : {"-wal", "-journal"}) {
            ::rename(Beside(old, suffix).c_str(), Beside(File(), suffix).c_str());
        }
        ::unlink(Beside(old, "-shm").c_str());
        ::rename(old.c_str(), File().c_str());
    }
    return true;
}

// Runs at most once per LocalHistory (moved_), so a second unusable file is not left again and
// callers fall back to the spill. The waiting records are read before Use replaces spill_ and
// appended to the new spill; the old spill is deleted only when that append returned no reason.
bool LocalHistory::MoveToNewFile(const std::string& why, bool forGood) {
    if (moved_) {
        return false;
    }
    moved_ = true;
    const std::string old = File().string();
    const std::vector<zotal::AnswerRecord> waiting = spill_->Read();
    const std::filesystem::path oldSpill = spill_->File();
    const std::string id = RandomHex(4);
    Use(options_.writer.host + "-" + id);
    lock_->Take();
    if (!waiting.empty() && spill_->Append(waiting).empty()) {
        ::unlink(oldSpill.c_str());
    }
    Say("moved", "zotal: the answer history " + old + " cannot be used (" + why +
                     "); the answers are kept in " + File().string() + " from now on");
    // With forGood the new id replaces the one in the id file, so later starts use the new file as
    // well, and a notice file is left for the next start.
    if (forGood) {
        const std::string text = id + "\n";
        ReplaceFile(options_.dataFolder, HistoryIdFile(options_.writer.host), text, 0600,
                    SystemFileCalls());
        const std::string notice = "The answer history " + old + " could not be used (" + why +
                                   "). The answers are kept in " + File().string() +
                                   " from now on; the report reads both.\n";
        ReplaceFile(options_.dataFolder, NoticeFile, notice, 0600, SystemFileCalls());
    }
    return true;
}

bool LocalHistory::EnsureOpen(HistoryClock::time_point now) {
    if (store_ && store_->IsOpen()) {
        return true;
    }
    if (retryOpenAt_ && now < *retryOpenAt_) {
        return false;
    }
    retryOpenAt_ = now + OpenRetry;
    if (!Choose()) {
        return false;
    }
    StoreResult opened = store_->Open();
    // An Unusable file moves to a new file once and is opened again; a Busy file or any other
    // failure leaves the records to the spill.
    if (opened.status == StoreStatus::Unusable && MoveToNewFile(opened.why, true)) {
        opened = store_->Open();
    }
    if (!opened.done()) {
        Say("open", "zotal: the answer history " + File().string() + " cannot be opened now (" +
                        opened.why + "); the answers wait in " + spill_->File().string() +
                        " until it can");
        return false;
    }
    retryOpenAt_.reset();
    // The store fell back to a rollback journal: when the folder's file system type (from the
    // options, else detected) has a shared-file-system name, that is said once.
    if (store_->Journal() == JournalMode::Rollback) {
        if (const auto type = options_.store.fileSystemType ? options_.store.fileSystemType
                                                            : FileSystemType(options_.dataFolder)) {
            const std::string name = SharedFileSystemName(*type);
            if (!name.empty()) {
                Say("journal", "zotal: the data folder is on " + name +
                                   ": the answer history uses a rollback journal, not WAL");
            }
        }
    }
    // Each successful open first empties the spill into the store, so records that waited are
    // written before the new ones.
    MergeSpill();
    return true;
}

// The spill is cleared only after the store took its records, and a spill that reads as no records
// is cleared too; a failed write leaves everything for the next merge. Merged children become
// dirty so their copies get published.
void LocalHistory::MergeSpill() {
    if (!spill_ || spill_->Empty()) {
        return;
    }
    const std::vector<zotal::AnswerRecord> waiting = spill_->Read();
    if (!waiting.empty() && !store_->Write(waiting).done()) {
        return;
    }
    spill_->Clear();
    for (const zotal::AnswerRecord& record : waiting) {
        dirty_.insert(record.child);
    }
}

bool LocalHistory::Keep(const std::vector<zotal::AnswerRecord>& records,
                        HistoryClock::time_point now) {
    if (!Choose()) {
        return false;
    }
    // The records are copied, then stamped with the UTF-8 name, this writer and the class, so the
    // caller's records stay as given and can be offered again unchanged.
    std::vector<zotal::AnswerRecord> own = records;
    for (zotal::AnswerRecord& record : own) {
        record.child = NameAsUtf8(record.child);
        record.machine = writer_;
        record.className = configuration_.className;
    }
    if (EnsureOpen(now)) {
        StoreResult written = store_->Write(own);
        // After a move, writer_ names the new file, so each record's machine is stamped again
        // before the second write.
        if (written.status == StoreStatus::Unusable && MoveToNewFile(written.why, true) &&
            EnsureOpen(now)) {
            for (zotal::AnswerRecord& record : own) {
                record.machine = writer_;
            }
            written = store_->Write(own);
        }
        if (written.done()) {
            for (const zotal::AnswerRecord& record : own) {
                dirty_.insert(record.child);
            }
            // A successful write feeds the server push and publishes when no publish ran yet or
            // the interval has passed; otherwise the children wait in dirty_ for Tick.
            PushToServer();
            if (!lastPublish_ || now - *lastPublish_ >= options_.publishInterval) {
                Publish(now);
            }
            return true;
        }
        const bool busy = written.status == StoreStatus::Busy;
        Say(busy ? "busy" : "write", "zotal: the answer history " + File().string() +
                                         (busy ? " is busy (" : " cannot be written (") +
                                         written.why + "); the answers wait in " +
                                         spill_->File().string() + " until it can be written");
    }
    // Reached when the store could not be opened or written: the records go to the spill, and an
    // empty reason means they are kept there, so Keep still returns true.
    const std::string why = spill_->Append(own);
    if (why.empty()) {
        return true;
    }
    Say("spill", "zotal: the answers cannot wait in " + spill_->File().string() + " either (" +
                     why + "); they are kept in memory until the history can be written");
    // false hands the records back to the thread, which offers them again on its next step.
    return false;
}

// A closed window publishes at once, without waiting for the publish interval.
void LocalHistory::WindowClosed(HistoryClock::time_point now) {
    if (EnsureOpen(now)) {
        Publish(now);
    }
}

// Each step, in order: push earlier records to the server, check the lock, merge the spill,
// publish; then return the earliest time a pending step is due, or nullopt when none is.
std::optional<HistoryClock::time_point> LocalHistory::Tick(HistoryClock::time_point now) {
    Configure();
    if (!configuration_.server.empty()) {
        // Records of earlier runs go to the server from the start, not at the first answer.
        EnsureOpen(now);
        PushToServer();
    }
    const bool open = store_ && store_->IsOpen();
    // The lock is taken again every lockRefresh while the store is open, which notices a takeover
    // by another machine.
    if (open && lock_ && (!lockCheckedAt_ || now - *lockCheckedAt_ >= options_.lockRefresh)) {
        lockCheckedAt_ = now;
        if (lock_->Take() == LockState::OtherMachine) {
            // Our lock went stale and a writer elsewhere took the file over: leave it to them.
            const std::string taken = File().string();
            const std::string holder = lock_->Holder();
            Use(options_.writer.host + "-" + RandomHex(4));
            lock_->Take();
            Say("taken over", "zotal: " + taken + " was taken over by another machine (" + holder +
                                  "); this program keeps its answers in " + File().string());
            EnsureOpen(now);
        }
    }
    const bool waiting = spill_ && !spill_->Empty();
    if (waiting && EnsureOpen(now)) {
        MergeSpill();
    }
    if (store_ && store_->IsOpen()) {
        const bool due = !lastPublish_ || now - *lastPublish_ >= options_.publishInterval;
        // Failed copies are retried once retryPublishAt_ has come, even when the publish interval
        // has not passed.
        const bool retry = !failed_.empty() && retryPublishAt_ && now >= *retryPublishAt_;
        if ((!dirty_.empty() && due) || retry) {
            Publish(now);
        }
    }

    // With publishInterval 300 s, a last publish at t=100 s with dirty children, and the lock
    // checked at t=150 s with lockRefresh 60 s, next is min(400, 210) = 210 s.
    std::optional<HistoryClock::time_point> next;
    const auto sooner = [&next](HistoryClock::time_point at) {
        next = next ? std::min(*next, at) : at;
    };
    if (spill_ && !spill_->Empty()) {
        sooner(now + OpenRetry);
    }
    if (!dirty_.empty() && lastPublish_) {
        sooner(*lastPublish_ + options_.publishInterval);
    }
    if (!failed_.empty() && retryPublishAt_) {
        sooner(*retryPublishAt_);
    }
    if (lockCheckedAt_) {
        sooner(*lockCheckedAt_ + options_.lockRefresh);
    }
    return next;
}

// Clearing the open delay lets the last open be tried at once even after a recent failure. Order
// matters: merge the spill, offer to the server, stop the push within its bounded wait, mark what
// it sent meanwhile, then publish whatever is still owed before closing.
void LocalHistory::Finish(HistoryClock::time_point now) {
    retryOpenAt_.reset();
    if (store_ && EnsureOpen(now)) {
        MergeSpill();
        PushToServer();
        if (push_) {
            push_->Stop(options_.serverExitWait);
            PushToServer();  // marks what arrived meanwhile
            push_.reset();
        }
        if (!dirty_.empty() || !failed_.empty() || !publishedAll_) {
            Publish(now);
        }
    }
    // Records left in the spill are counted and said; the next start merges them when it opens the
    // history.
    if (spill_ && !spill_->Empty()) {
        const std::size_t count = spill_->Read().size();
        Say("left", "zotal: " + Plural(count, "answer waits", "answers wait") + " in " +
                        spill_->File().string() +
                        " (the answer history was busy); the next start adds them to it");
    }
    if (store_) {
        store_->Close();
    }
    lock_.reset();
}

// Creates the push on first use and hands it wake_ so its thread can wake this one. Each call
// first marks what the server committed, then offers at most MostPushBatch unsent records only
// while the push is idle, so one batch at most is on its way.
void LocalHistory::PushToServer() {
    if (configuration_.server.empty() || !store_ || !store_->IsOpen()) {
        return;
    }
    if (!push_) {
        ServerPushOptions push;
        push.conninfo = configuration_.server;
        push.settings = options_.server;
        push.say = options_.say;
        push.sent = wake_;
        push_ = std::make_unique<ServerPush>(std::move(push));
    }
    if (const std::vector<std::string> sent = push_->TakeSent(); !sent.empty()) {
        const StoreResult marked = store_->MarkSent(sent);
        if (!marked.done()) {
            // Sent again later: the server keeps each record once.
            Say("mark sent", "zotal: the answer history " + File().string() +
                                 " cannot note what the school server has (" + marked.why +
                                 "); those answers are sent again later");
        }
    }
    if (!push_->Idle()) {
        return;
    }
    std::vector<zotal::AnswerRecord> unsent;
    if (store_->Unsent(MostPushBatch, unsent).done() && !unsent.empty()) {
        push_->Offer(std::move(unsent));
    }
}

// The first publish of a run takes every child in the store as well as the dirty and failed ones.
// Both sets are cleared before the loop so PublishChild can refill failed_; a non-empty failed_
// then schedules a retry after retryInterval.
void LocalHistory::Publish(HistoryClock::time_point now) {
    lastPublish_ = now;
    std::set<std::string> children = dirty_;
    children.insert(failed_.begin(), failed_.end());
    if (!publishedAll_) {
        for (std::string& child : store_->Children()) {
            children.insert(std::move(child));
        }
    }
    dirty_.clear();
    failed_.clear();
    publishedAll_ = true;
    for (const std::string& child : children) {
        PublishChild(child);
    }
    retryPublishAt_.reset();
    if (!failed_.empty()) {
        retryPublishAt_ = now + options_.retryInterval;
    }
}

// The removal time is the later of the data folder's and the class folder's markers, e.g. markers
// at 100 and 250 give 250. Removal runs even without a class folder.
void LocalHistory::PublishChild(const std::string& child) {
    const std::filesystem::path& classFolder = configuration_.classFolder;
    std::optional<int64_t> removedUpTo = RemovalTime(options_.dataFolder, child);
    if (!classFolder.empty()) {
        if (const auto time = RemovalTime(classFolder, child)) {
            removedUpTo = std::max(removedUpTo.value_or(*time), *time);
        }
    }
    if (removedUpTo) {
        int removed = 0;
        const StoreResult result = store_->RemoveChildUpTo(child, *removedUpTo, removed);
        if (!result.done()) {
            Say("remove", "zotal: records the teacher removed cannot be removed from " +
                              File().string() + " (" + result.why + "); tried again later");
            failed_.insert(child);
            return;
        }
    }
    if (classFolder.empty()) {
        return;
    }
    // When the removal left the child with no records, its copy is deleted from the class folder
    // instead of written.
    const std::string name = CopyFile(writer_, child);
    const std::vector<std::string> children = store_->Children();
    if (std::find(children.begin(), children.end(), child) == children.end()) {
        ::unlink((classFolder / name).c_str());  // all of the child's records were removed
        return;
    }
    std::string bytes;
    const StoreResult copied = store_->CopyOfChild(child, bytes);
    if (!copied.done()) {
        Say("copy", "zotal: no copy for the class folder can be made of " + File().string() + " (" +
                        copied.why + "); tried again later");
        failed_.insert(child);
        return;
    }
    // The copy is written with mode 0640 through options_.fileCalls; any failure marks the child
    // for another try.
    const FolderResult written = ReplaceFile(classFolder, name, bytes, 0640, options_.fileCalls);
    if (!written.done()) {
        Say(std::string("class folder ") + FaultWords(written.fault),
            "zotal: the class folder " + classFolder.string() + " " + FaultWords(written.fault) +
                " (" + written.why +
                "); the answers stay in the data folder, and the copy is tried again later");
        failed_.insert(child);
    }
}

}  // namespace history
