// The teacher's report reads history files from shared folders: any bytes as a history file are
// read without harm, or refused with a reason.

#include <string>
#include <vector>

#include "history/history_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<zotal::AnswerRecord> records;
    const std::string why =
        history::ReadHistoryBytes(std::string(reinterpret_cast<const char*>(data), size), records);
    if (!why.empty() && !records.empty()) {
        __builtin_trap();  // a refused file gives no records
    }
    return 0;
}
