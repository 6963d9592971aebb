#pragma once

// The history's work on its thread: the user's own history file on this machine, the spill file
// beside it, and the class folder's copies.
//
// - Records go into the live history in one transaction; while it is busy they go to the spill
//   file (synced), which is merged as soon as the history can be written again.
// - The live history is "<host>-<id>": the id is kept in the data folder. A second writer on
//   another machine sends this program to a file of its own for the run; a file that cannot be
//   the history (damaged, foreign, newer, stale WAL files it may not use) sends it to a new one
//   for good, and the next program start says so on the screen (the notice file).
// - With a class folder, each child's records go there as the child's own copy: when the work
//   window closes, at most every publish interval while records come, and at the end. Before a
//   child's copy is made, a removal marker for the child (in the class folder or the data folder)
//   deletes the child's records up to its time, so they never come back.
// - With a school server, the live history is the outbox: the server push (its own thread) is
//   offered the unsent records batch by batch, from the thread's start on, and what the server
//   committed is marked sent here.
// - Every fault is said once a run, one line each cause, and costs the drill nothing.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "answer_store.h"
#include "class_copies.h"
#include "core/configuration.h"
#include "history_thread.h"
#include "server_push.h"
#include "spill_file.h"
#include "writer_lock.h"

namespace history {

struct LocalHistoryOptions {
    std::filesystem::path dataFolder;
    // Read from the process's configuration files on the thread when not given.
    std::optional<zotal::Configuration> configuration;
    WriterIdentity writer = ThisWriter();
    StoreOptions store;
    FileCalls fileCalls = SystemFileCalls();
    std::chrono::seconds publishInterval{300};
    std::chrono::seconds retryInterval{30};
    std::chrono::seconds lockRefresh{60};
    ServerPushSettings server;
    // How long the program's end gives the server for the batch on its way.
    std::chrono::milliseconds serverExitWait{1000};
    // Where a line for the log goes; stderr when empty.
    std::function<void(const std::string&)> say;
};

class LocalHistory final : public HistoryWork {
  public:
    explicit LocalHistory(LocalHistoryOptions options);
    ~LocalHistory() override;

    bool Keep(const std::vector<zotal::AnswerRecord>& records,
              HistoryClock::time_point now) override;
    void WindowClosed(HistoryClock::time_point now) override;
    std::optional<HistoryClock::time_point> Tick(HistoryClock::time_point now) override;
    void Finish(HistoryClock::time_point now) override;
    void SetWake(std::function<void()> wake) override { wake_ = std::move(wake); }

    // The live history in use; empty before the first record.
    std::filesystem::path File() const;

  private:
    void Configure();
    bool Choose();
    void PushToServer();
    bool EnsureOpen(HistoryClock::time_point now);
    void Use(const std::string& writer);
    bool MoveToNewFile(const std::string& why, bool forGood);
    void MergeSpill();
    void Publish(HistoryClock::time_point now);
    void PublishChild(const std::string& child);
    void Say(const std::string& cause, const std::string& line);

    LocalHistoryOptions options_;
    zotal::Configuration configuration_;
    bool configured_ = false;
    std::string writer_;  // "<host>-<id>"
    std::unique_ptr<WriterLock> lock_;
    std::unique_ptr<AnswerStore> store_;
    std::unique_ptr<SpillFile> spill_;
    bool moved_ = false;
    std::set<std::string> said_;
    std::set<std::string> dirty_;   // children with records since their last copy
    std::set<std::string> failed_;  // children whose copy is to be tried again
    bool publishedAll_ = false;     // the first publish of a run takes every child
    std::optional<HistoryClock::time_point> lastPublish_;
    std::optional<HistoryClock::time_point> retryPublishAt_;
    std::optional<HistoryClock::time_point> retryOpenAt_;
    std::optional<HistoryClock::time_point> lockCheckedAt_;
    std::function<void()> wake_;
    std::unique_ptr<ServerPush> push_;
};

}  // namespace history
