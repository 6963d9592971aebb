// The problem-file reader on any bytes, at any level: the twelve worksheet entries hold problems
// the programs can work (no negative operand; in subtraction the top at least the bottom), the
// rest of the set is untouched, and the correction then runs to its end.

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "core/engine.h"
#include "fuzz_check.h"

using zotal::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace zotal;
    if (size == 0) {
        return 0;
    }
    const int level = static_cast<int8_t>(data[0]);  // also levels outside the table
    for (const Variant* variant : {&Subtraction, &Addition}) {
        const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
        // The set a program has at this level, made once: every run reads over a copy of it.
        static std::map<std::pair<const Variant*, int>, Program> made;
        auto it = made.find({variant, level});
        if (it == made.end()) {
            Program fresh(*variant);
            fresh.Seed(7);
            fresh.settings.Level = static_cast<int16_t>(level);
            fresh.settings.Mode = 'T';
            GenerateProblemSet(fresh);
            it = made.emplace(std::make_pair(variant, level), std::move(fresh)).first;
        }
        Program program = it->second;
        const DrillState& before = it->second.drill;
        ReadProblemFileFrom(program, &file);
        const DrillState& d = program.drill;
        Check(d.Current == 13);
        for (int i = 0; i < ProblemCapacity; ++i) {
            const Problem& p = d.Problems[static_cast<std::size_t>(i)];
            const Problem& was = before.Problems[static_cast<std::size_t>(i)];
            Check(p.Status == was.Status);
            if (i < 1 || i > 12) {
                Check(p.Top == was.Top && p.Bottom == was.Bottom && p.Result == was.Result);
                continue;
            }
            Check(p.Top >= 0 && p.Bottom >= 0 && p.Third >= 0);
            Check(!variant->Subtracts() || p.Top >= p.Bottom);
        }

        // Paperwork correction on what was read: twelve problems, then the end.
        program.settings.Mode = 'P';
        program.drill.Current = 0;
        int shown = 0;
        while (NextProblem(program) == 0) {
            Check(++shown <= 12);
            for (const char c : std::to_string(CurrentProblem(program).Result)) {
                EnterKey(program, static_cast<int16_t>(c - '0'));
            }
            CheckAnswer(program);
        }
        Check(shown == 12);
    }
    return 0;
}
