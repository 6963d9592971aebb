// The history module (zotal-history.so): the history's thread with this user's history on this
// machine behind the programs' AnswerHistory.

#include <cstdio>
#include <memory>

#include "answer_history.h"
#include "history/history_thread.h"
#include "history/local_history.h"

namespace programs {

namespace {

// The AnswerHistory that the module's entry hands out. It owns one HistoryThread, and that thread
// runs over a LocalHistory kept in the given folder.
class StoredHistory final : public AnswerHistory {
  public:
    explicit StoredHistory(const std::filesystem::path& folder) {
        history::LocalHistoryOptions options;
        // The folder is resolved against the current directory when the history opens. A later
        // change of that directory does not move where the store writes.
        options.dataFolder = std::filesystem::absolute(folder);
        thread_ = std::make_unique<history::HistoryThread>(
            std::make_unique<history::LocalHistory>(std::move(options)));
    }

    ~StoredHistory() override {
        // Finish reports what was still unkept. UnkeptLine turns that report into one line, and an
        // empty line means nothing was lost, so nothing is printed.
        const std::string lost = history::UnkeptLine(thread_->Finish());
        if (!lost.empty()) {
            std::fprintf(stderr, "%s\n", lost.c_str());
        }
    }

    void Add(const zotal::AnswerRecord& record) override { thread_->Hand(record); }
    void WindowClosed() override { thread_->WindowClosed(); }

  private:
    std::unique_ptr<history::HistoryThread> thread_;
};

}  // namespace

}  // namespace programs

// The entry that OpenHistoryEntry names. extern "C" keeps the symbol unmangled, so ModuleEntry can
// find it by that string. The caller owns the object it returns and deletes it through the virtual
// destructor.
extern "C" programs::AnswerHistory* ZotalOpenAnswerHistory(const std::filesystem::path& folder) {
    return new programs::StoredHistory(folder);
}
