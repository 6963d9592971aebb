// The history module (zotal-history.so): the answer store of this machine behind the programs'
// AnswerHistory.

#include "answer_history.h"
#include "history/answer_store.h"

namespace programs {

namespace {

class StoredHistory final : public AnswerHistory {
  public:
    explicit StoredHistory(const std::filesystem::path& folder)
        : store_(folder, history::MachineName()) {}

    void Add(const zotal::AnswerRecord& record) override { store_.Add(record); }

  private:
    history::AnswerStore store_;
};

}  // namespace

}  // namespace programs

extern "C" programs::AnswerHistory* ZotalOpenAnswerHistory(const std::filesystem::path& folder) {
    return new programs::StoredHistory(folder);
}
