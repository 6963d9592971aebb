#include "data_folders.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace report {

namespace {

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (auto data = Environment("ZOTAL_DATA"); !data.empty()) {
        return data;
    }
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg / "zotal";
    }
    return Environment("HOME") / ".local" / "share" / "zotal";
}

history::History ReadFolders(const std::vector<std::filesystem::path>& folders) {
    history::History all;
    for (const std::filesystem::path& folder : folders) {
        // A mistyped folder would otherwise read as a folder where nobody has worked yet.
        if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
            all.skipped.push_back(folder.string() + ": no such folder");
            continue;
        }
        history::History one = history::ReadHistory(folder);
        all.records.insert(all.records.end(), std::make_move_iterator(one.records.begin()),
                           std::make_move_iterator(one.records.end()));
        for (const std::string& why : one.skipped) {
            all.skipped.push_back((folder / why).string());
        }
    }
    std::stable_sort(all.records.begin(), all.records.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return all;
}

int RemoveChildFromFolders(const std::vector<std::filesystem::path>& folders,
                           const std::string& child) {
    int removed = 0;
    bool failed = false;
    for (const std::filesystem::path& folder : folders) {
        const int n = history::RemoveChild(folder, child);
        if (n < 0) {
            failed = true;
        } else {
            removed += n;
        }
    }
    return failed ? -1 : removed;
}

}  // namespace report
