// What a pupil's program does with the answer history, without its window: runs as another user
// in the class folder test. history_probe DATA CHILD ANSWERS keeps that many answers of CHILD in
// the data folder DATA through the history's thread, as one work window would, then ends as the
// program does; the configuration is the process's own (ZOTAL_CONFIG).

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "history/history_thread.h"
#include "history/local_history.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: history_probe DATA CHILD ANSWERS\n", stderr);
        return 2;
    }
    history::LocalHistoryOptions options;
    options.dataFolder = argv[1];
    history::HistoryThread thread(std::make_unique<history::LocalHistory>(std::move(options)));
    const int answers = std::atoi(argv[3]);
    const auto now = static_cast<int64_t>(std::time(nullptr));
    for (int i = 0; i < answers; ++i) {
        zotal::AnswerRecord r;
        r.time = now + i;
        r.sessionStart = now;
        r.setStart = now;
        r.program = "ZOSUBH";
        r.child = argv[2];
        r.level = 3;
        // The child's own mistake: the smaller digit taken from the larger.
        struct Wrong {
            int top;
            int bottom;
            const char* answer;
        };
        constexpr Wrong wrongs[] = {{52, 17, "45"}, {61, 25, "44"}, {85, 47, "42"}, {92, 56, "44"}};
        const Wrong& w = wrongs[i % 4];
        r.top = w.top;
        r.bottom = w.bottom;
        r.result = w.top - w.bottom;
        r.answer = w.answer;
        r.marks = " | | ";
        r.outcome = zotal::AnswerOutcome::Wrong;
        thread.Hand(r);
    }
    thread.WindowClosed();
    const std::string lost = history::UnkeptLine(thread.Finish());
    if (!lost.empty()) {
        std::fprintf(stderr, "%s\n", lost.c_str());
        return 1;
    }
    return 0;
}
