#pragma once

// What the engine tests share besides the test kit: a program whose clocks and random source the
// test drives, and whole-file byte access.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"
#include "kit/fake_sources.h"
#include "kit/temp_folder.h"

namespace zotal::testing {

// Owns a Program whose clocks and random source the test drives.
class Harness : public FakeSources {
  public:
    explicit Harness(const Variant& variant) : program(variant) { Bind(program); }

    Program program;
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
