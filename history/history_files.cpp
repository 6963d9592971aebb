/*
 * Builds and recognises the history's file names: fixed prefixes and suffixes placed around a host
 * name cleaned by MachineName, a writer string, or a child's name turned into lower-case hex.
 * NameHex and NameOfHex undo each other, and CopyChildHex, which IsCopyFile relies on, uses
 * NameOfHex so that only copy names whose last part is valid hex are accepted.
 */
#include "history_files.h"

#include <unistd.h>  // gethostname

#include <array>

namespace history {

namespace {

constexpr const char* HistoryPrefix = "zotal-history-";
constexpr const char* CopyPrefix = "zotal-copy-";
constexpr const char* Database = ".sqlite";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

// gethostname is given one byte less than the zeroed array, so the name always ends in a zero; a
// failure or an empty name gives "machine".
std::string MachineName() {
    std::array<char, 256> host{};
    if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0') {
        return "machine";
    }
    std::string name;
    for (const char c : std::string(host.data())) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        // Every other byte becomes '_', so "pc.local" gives "pc_local", and a two-byte UTF-8
        // letter gives "__".
        name += plain ? c : '_';
    }
    return name;
}

// Writes two digits per byte, high nibble first: "Al" gives "416c".
std::string NameHex(const std::string& name) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> NameOfHex(const std::string& hex) {
    // Only an even length made of lower-case hex digits is accepted; both "416C" and "416" give
    // nullopt.
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string name;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(high * 16 + low);
    }
    return name;
}

std::string HistoryIdFile(const std::string& host) {
    return HistoryPrefix + host + ".id";
}

std::string LiveHistoryFile(const std::string& writer) {
    return HistoryPrefix + writer + Database;
}

std::string Version1HistoryFile(const std::string& host) {
    return HistoryPrefix + host + Database;
}

std::string CopyFile(const std::string& writer, const std::string& child) {
    return CopyPrefix + writer + "-" + NameHex(child) + Database;
}

std::string RemovalMarkerFile(const std::string& child) {
    return "zotal-removed-" + NameHex(child);
}

std::filesystem::path Beside(const std::filesystem::path& history, const std::string& suffix) {
    std::filesystem::path file = history;
    // A suffix that starts with a dot replaces the extension; any other suffix is appended. For
    // "zotal-history-h-1.sqlite", ".lock" gives "zotal-history-h-1.lock" and "-wal" gives
    // "zotal-history-h-1.sqlite-wal".
    if (suffix.front() == '.') {
        return file.replace_extension(suffix);  // .lock, .spill
    }
    return file += suffix;  // SQLite's own: -wal, -shm, -journal
}

// A copy's name does not start with the history prefix, so a copy never counts here.
bool IsHistoryFile(const std::string& name) {
    return name.starts_with(HistoryPrefix) && name.ends_with(Database);
}

bool IsCopyFile(const std::string& name) {
    return CopyChildHex(name).has_value();
}

bool IsSpillFile(const std::string& name) {
    return name.starts_with(HistoryPrefix) && name.ends_with(".spill");
}

std::optional<std::string> CopyChildHex(const std::string& name) {
    if (!name.starts_with(CopyPrefix) || !name.ends_with(Database)) {
        return std::nullopt;
    }
    const std::string middle =
        name.substr(std::string(CopyPrefix).size(),
                    name.size() - std::string(CopyPrefix).size() - std::string(Database).size());
    // The hex is taken after the last dash, because the writer "<host>-<id>" holds dashes itself:
    // "zotal-copy-pc-7-416c.sqlite" gives "416c".
    const auto dash = middle.rfind('-');
    if (dash == std::string::npos || !NameOfHex(middle.substr(dash + 1))) {
        return std::nullopt;
    }
    return middle.substr(dash + 1);
}

}  // namespace history
