// What the engine costs per command of the work window, and building the largest set (at
// start-up and after every close of the options dialog). Real clock and random source.

#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

#include "core/engine.h"

namespace {

using namespace zotal;

Program Started(const Variant& variant, int16_t level, char mode) {
    Program program(variant);
    program.settings.Level = level;
    program.settings.Mode = mode;
    SeedFromClock(program);
    GenerateProblemSet(program);
    return program;
}

// Addition level 2: every pair 0 + 0 to 20 + 20, 441 problems.
void GenerateLargestSet(benchmark::State& state) {
    Program program = Started(Addition, 2, 'T');
    for (auto _ : state) {
        GenerateProblemSet(program);
        benchmark::DoNotOptimize(program.drill.Problems.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GenerateLargestSet);

// Draws a pending problem and builds the five choices of the Standard Test.
void NextProblemStandardTest(benchmark::State& state, const Variant* variant, int16_t level) {
    Program program = Started(*variant, level, 'S');
    for (auto _ : state) {
        benchmark::DoNotOptimize(NextProblem(program));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(NextProblemStandardTest, Subtraction0To20, &Subtraction, 2);
BENCHMARK_CAPTURE(NextProblemStandardTest, AdditionThreeRows, &Addition, 6);

// One digit typed and Enter pressed; the problem is put back to pending after each round.
void DigitAndCheck(benchmark::State& state, bool right) {
    Program program = Started(Subtraction, 0, 'T');  // one-digit answers
    NextProblem(program);
    Problem& problem = CurrentProblem(program);
    const auto digit = static_cast<int16_t>(right ? problem.Result : (problem.Result + 1) % 10);
    for (auto _ : state) {
        EnterKey(program, digit);
        benchmark::DoNotOptimize(CheckAnswer(program));
        SetText(program.drill.Entry, "    ");
        problem.Status = Pending;
        program.drill.Remaining = program.drill.ProblemCount;
    }
}
BENCHMARK_CAPTURE(DigitAndCheck, Right, true);
BENCHMARK_CAPTURE(DigitAndCheck, Wrong, false);

// Every switch on, so the score takes its longest path.
void UpdateScoreAllSwitches(benchmark::State& state) {
    Program program = Started(Subtraction, 3, 'T');
    program.settings.SubtractWrong = 'Y';
    program.settings.DivideByTime = 'Y';
    program.drill.RightCount = 17;
    program.drill.WrongCount = 3;
    program.drill.DeductionCount = 1;
    program.drill.StartTime -= 600;
    for (auto _ : state) {
        UpdateScore(program);
        benchmark::DoNotOptimize(program.drill.Score);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(UpdateScoreAllSwitches);

// The detective's checking sheet for three candidates on the largest subtraction level, as
// zotal-report --checking-sheet chooses it.
void ChooseCheckingSheetThreeCandidates(benchmark::State& state) {
    Program program(Subtraction);
    program.Seed(1);
    const Procedure candidates[] = {Procedure::StopBorrowAtZero, Procedure::BorrowAcrossZero,
                                    Procedure::BorrowFromLeftmost};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChooseCheckingSheet(candidates, Subtraction, 5, program.Random));
    }
}
BENCHMARK(ChooseCheckingSheetThreeCandidates)->Unit(benchmark::kMillisecond);

// One child's state with a program from a long history: `state.range(0)` drill answers of 11-999
// taking the smaller digit from the larger, then a checking sheet that follows it. The report
// works this out for each child and program of a class.
void DiagnoseChildHistory(benchmark::State& state) {
    Program program(Subtraction);
    program.settings.Level = 4;
    program.Seed(1);
    std::vector<ChildAnswer> answers;
    const auto answer = [&answers](const Problem& p, AnswerOrigin origin) {
        const ColumnProblem problem{Operation::Subtraction, p.Top, p.Bottom, 0};
        const int64_t typed = *ProcedureAnswer(Procedure::SmallerFromLarger, problem);
        answers.push_back({{Operation::Subtraction, p.Top, p.Bottom, 0, typed, AnswerSource::Typed},
                           origin,
                           origin == AnswerOrigin::CheckingSheet ? "sheet" : ""});
    };
    while (std::ssize(answers) < state.range(0)) {
        GenerateProblemSet(program);
        for (int i = 0; i < program.drill.ProblemCount && std::ssize(answers) < state.range(0);
             ++i) {
            answer(program.drill.Problems[static_cast<std::size_t>(i)], AnswerOrigin::Drill);
        }
    }
    for (int i = 0; i < 12; ++i) {
        answer(program.drill.Problems[static_cast<std::size_t>(i)], AnswerOrigin::CheckingSheet);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(DiagnoseChild(answers, Operation::Subtraction));
    }
}
BENCHMARK(DiagnoseChildHistory)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
