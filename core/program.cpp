/*
 * Sets up a Program's clocks and random source as replaceable function objects, and maps their
 * values into the ranges the rest of the code indexes with.
 */
#include "program.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace zotal {

namespace {

int32_t SteadySecondsNow() {
    using namespace std::chrono;
    return static_cast<int32_t>(
        duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t WallSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Program::Program(const Variant& v) : variant(&v), captionTexts(EnglishCaptionTexts(v)) {
    // Random and Seed share this generator, so a new seed changes the draws that follow.
    auto generator = std::make_shared<std::mt19937>(static_cast<uint32_t>(WallSecondsNow()));
    Clock = SteadySecondsNow;
    WallClock = WallSecondsNow;
    Random = [generator] { return std::uniform_int_distribution<int>(0, 32767)(*generator); };
    Seed = [generator](uint32_t seed) { generator->seed(seed); };
}

int32_t Draw(Program& program, int32_t bound) {
    // A replaced source that strays outside 0..32767 must still give an index in range.
    const int32_t d = (program.Random() % 32768 + 32768) % 32768;
    // Scales 0..32767 to 0..bound - 1: 16384 with bound 100 gives 50.
    return d * bound / 32768;
}

void SeedFromClock(Program& program) {
    program.Seed(static_cast<uint32_t>(program.WallClock()));
}

int16_t TableLevel(const Program& program) {
    const int16_t last = static_cast<int16_t>(program.variant->LevelCount - 1);
    // A stored level past the variant's table, say 7 with five levels, reads as 4; one below 0
    // reads as 0.
    return std::clamp<int16_t>(program.settings.Level, 0, last);
}

Problem& CurrentProblem(Program& program) {
    // Current is clamped to a valid index of the array.
    const int index = std::clamp<int>(program.drill.Current, 0, ProblemCapacity - 1);
    return program.drill.Problems[static_cast<std::size_t>(index)];
}

std::filesystem::path DataFile(const Program& program, std::string_view name) {
    return program.dataFolder / std::string(name);
}

}  // namespace zotal
