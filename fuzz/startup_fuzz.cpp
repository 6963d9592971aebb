// Start-up on a pair of files as a program finds them in its folder: the settings file and the
// problem file, split from one input (first byte: where to split). Both programs start, draw
// problems, take keys, check answers, score, choose and store a worksheet and correct it.

#include <cstdlib>
#include <string>

#include "core/engine.h"
#include "fuzz_check.h"

namespace {

using zotal::fuzz::Check;

void Drill(zotal::Program& program, const uint8_t* keys, std::size_t count) {
    using namespace zotal;
    for (std::size_t i = 0; i < count; ++i) {
        const int key = keys[i] % 13;  // ten digits, clear, mark, check
        if (key < 10) {
            EnterKey(program, static_cast<int16_t>(key));
        } else if (key == 10) {
            EnterKey(program, KeyClear);
        } else if (key == 11) {
            EnterKey(program, KeyMark);
        } else if (CheckAnswer(program) != 1 && NextProblem(program) == SetExhausted) {
            return;
        }
        UpdateScore(program);
        const DrillState& d = program.drill;
        Check(d.Current >= 0 && d.Current < ProblemCapacity);
        Check(d.Grade >= 0 && d.Grade <= 3);
        Check(d.Entry[4] == '\0');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace zotal;
    if (size < 2) {
        return 0;
    }
    const std::size_t split = std::min<std::size_t>(data[0] * 2u, size - 1);
    const uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    for (const Variant* variant : {&Subtraction, &Addition}) {
        const std::string settings(reinterpret_cast<const char*>(rest), split);
        const std::string worksheet(reinterpret_cast<const char*>(rest) + split, restSize - split);
        Program program(*variant);
        program.dataFolder = "/nonexistent/zotal-fuzz";  // writes find no file and do nothing
        int32_t now = 1000;
        program.Clock = [&now] { return now++; };
        program.WallClock = [] { return int64_t{1700000000}; };
        program.Seed(static_cast<uint32_t>(size));

        ReadSettingsFrom(program, &settings);
        GenerateProblemSet(program);
        NextProblem(program);
        Drill(program, rest, std::min<std::size_t>(restSize, 64));

        ChooseWorksheetProblems(program);
        WriteProblemFile(program);
        ReadProblemFileFrom(program, &worksheet);
        program.settings.Mode = 'P';
        program.drill.Current = 0;
        NextProblem(program);
        Drill(program, rest + split, std::min<std::size_t>(restSize - split, 64));
    }
    return 0;
}
