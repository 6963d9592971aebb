#pragma once

// What the engine tests share: a program whose clock and random source the test drives, a data
// folder of its own per test, and whole-file byte access.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace zotal::testing {

// The raw draw that Draw() scales to `value` for `bound`.
constexpr int RawFor(int value, int bound) {
    return (value * 32768 + bound - 1) / bound;
}

// Owns a Program and stands in for its clock and random source. The random source plays the
// queued raw draws first, then a fixed pseudo-random sequence (or `stuck`, when set, for ever).
class Harness {
  public:
    explicit Harness(const Variant& variant) : program(variant) {
        program.Clock = [this] { return now; };
        program.WallClock = [this] { return int64_t{now}; };
        program.Random = [this] { return NextRandom(); };
        program.Seed = [this](uint32_t seed) { state = seed; };
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Queues draws that come out as `values` when scaled to `bound`.
    void Queue(std::initializer_list<int> values, int bound) {
        for (const int v : values) {
            script.push_back(RawFor(v, bound));
        }
    }

    Program program;
    int32_t now = 100000;
    std::deque<int> script;
    std::optional<int> stuck;
    uint32_t state = 20240601;
    long draws = 0;

  private:
    int NextRandom() {
        ++draws;
        if (!script.empty()) {
            const int raw = script.front();
            script.pop_front();
            return raw;
        }
        if (stuck) {
            return *stuck;
        }
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string stem = "zotal-core";
        if (info != nullptr) {
            stem += std::string("-") + info->test_suite_name() + "-" + info->name();
        }
        for (char& c : stem) {
            if (c == '/') {
                c = '-';
            }
        }
        const auto base = std::filesystem::temp_directory_path();
        for (unsigned n = 0;; ++n) {
            path_ = base / (stem + "-" + std::to_string(Ticks()) + "-" + std::to_string(n));
            if (std::filesystem::create_directory(path_)) {
                break;
            }
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    static long long Ticks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
    std::filesystem::path path_;
};

// Replaces the file, also one left read-only by an earlier step.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::remove(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

// The whole file, or nullopt when it does not exist.
inline std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Types `value` as the child would, calculator-style.
inline void TypeNumber(Program& program, int value) {
    const char saved = program.drill.Direction;
    program.drill.Direction = 'r';
    for (const char c : std::to_string(value)) {
        EnterKey(program, static_cast<int16_t>(c - '0'));
    }
    program.drill.Direction = saved;
}

}  // namespace zotal::testing
