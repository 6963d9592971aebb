/*
 * Loads the history module lazily. The first Add looks up the module's entry and opens the
 * history, and later calls forward to it. Until then WindowClosed does nothing, and a failed load
 * leaves every record dropped.
 */
#include "history_sink.h"

#include "platform/module_loader.h"

namespace programs {

HistorySink::HistorySink(std::filesystem::path folder) : folder_(std::move(folder)) {}

HistorySink::~HistorySink() = default;

void HistorySink::Add(const zotal::AnswerRecord& record) {
    // Only one attempt is made. A missing module or entry sets unavailable_, so later records skip
    // the lookup and are lost without a message.
    if (history_ == nullptr && !unavailable_) {
        const auto open = reinterpret_cast<OpenHistoryFunction>(
            platform::ModuleEntry(QString::fromLatin1(HistoryModuleFile), OpenHistoryEntry));
        unavailable_ = open == nullptr;
        if (open != nullptr) {
            // The sink owns the history from here on. Destroying the sink runs the history's
            // bounded wait for unkept records.
            history_.reset(open(folder_));
        }
    }
    if (history_ != nullptr) {
        history_->Add(record);
    }
}

void HistorySink::WindowClosed() {
    if (history_ != nullptr) {
        history_->WindowClosed();
    }
}

}  // namespace programs
