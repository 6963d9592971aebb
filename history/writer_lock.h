#pragma once

// Who writes a live history. Cloned classroom machines, or machines left with a default host
// name, would otherwise share a history file through a network folder, and SQLite's locks do not
// hold across machines there. The lock file, made exclusively beside the history, holds the
// writer's host, the boot of that host and the process:
//
//   host=pc-12
//   boot=2b0a0c9e-3f4b-4d25-a7ea-7e1c1d1f0c1e
//   pid=4711
//   token=9f0c33a1d2e4b6c8
//
// A second program of the same user on the same running machine shares the history (SQLite's
// locks hold there). A writer on another machine (or another boot) that keeps its lock fresh is a
// second writer: the caller moves to a file of its own. A lock whose process is gone, or that
// nobody refreshed for a while, is stale and taken over.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace history {

struct WriterIdentity {
    std::string host;
    std::string boot;  // differs between machines and between boots of one machine
    long pid = 0;
};

WriterIdentity ThisWriter();

enum class LockState {
    Ours,                 // this process holds the lock
    SharedOnThisMachine,  // another live process of this boot holds it: the file is shared
    OtherMachine,         // a writer elsewhere holds it
    Failed,               // the lock file cannot be made or read
};

class WriterLock {
  public:
    // A lock not refreshed for `stale` (and not of this boot) is taken over.
    WriterLock(std::filesystem::path file, WriterIdentity self,
               std::chrono::seconds stale = std::chrono::seconds(120));
    ~WriterLock();  // gives the lock up when it is ours
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Takes the lock, shares it, or says who holds it; asked again later it refreshes what it
    // holds, takes a lock that was given up, and notices a writer that took over meanwhile.
    LockState Take();

    // The holder seen by the last Take when it was not this process ("pc-12, process 4711").
    const std::string& Holder() const { return holder_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    bool MakeOurs();
    void Release();

    std::filesystem::path file_;
    WriterIdentity self_;
    std::chrono::seconds stale_;
    std::string token_;
    std::string holder_;
    bool ours_ = false;
};

// Who holds the lock beside `history` ("pc-12, process 4711"), when a lock is there and fresh or
// held by a live process of this machine.
std::optional<std::string> LockHolder(const std::filesystem::path& history);

}  // namespace history
