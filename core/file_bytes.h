#pragma once

// Reading the programs' small files: what a reader needs of a file is its first bytes, never
// more, whatever someone left in its place.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zotal {

// Up to `most` bytes from the start of the file; nullopt when it cannot be opened for reading.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t most);

}  // namespace zotal
