/*
 * Reads at most `most` bytes from the start of a file in binary mode.
 */
#include "file_bytes.h"

#include <fstream>

namespace zotal {

std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t most) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(most, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(most));
    // The string is cut to the bytes actually read, so a shorter file gives fewer bytes and an
    // empty file gives an empty string.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace zotal
