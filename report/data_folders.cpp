/*
 * Chooses the folders the report reads and runs reading and removal over all of them together.
 * Each Folder carries whether its absence is an error. ReadFolders names a missing required folder
 * in `skipped` and passes over a missing default folder. RemoveChildFromFolders hands missing
 * required folders on to history::RemoveChild but leaves a missing default folder out.
 * RemovedLines and ProblemLines turn the removal result into lines for a person to read.
 */
#include "data_folders.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "core/configuration.h"

namespace report {

namespace {

std::filesystem::path Environment(const char* name) {
    // An unset variable gives an empty path, and so does one set to the empty string, so either
    // falls through to the next choice in DefaultDataFolder.
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

bool Exists(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable path, or a plain file, as not a
    // folder instead of throwing.
    return std::filesystem::is_directory(folder, error);
}

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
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

std::vector<Folder> DefaultFolders(std::vector<std::string>& problems) {
    // The default data folder is not required; a configured class folder is. Configuration
    // problems are only collected into `problems` here, not raised.
    std::vector<Folder> folders{{DefaultDataFolder(), false}};
    const zotal::Configuration configuration =
        zotal::LoadConfiguration(zotal::ProcessEnvironment(), problems);
    if (!configuration.classFolder.empty()) {
        folders.push_back({configuration.classFolder, true});
    }
    return folders;
}

std::vector<Folder> NamedFolders(const std::vector<std::filesystem::path>& paths) {
    std::vector<Folder> folders;
    for (const auto& path : paths) {
        folders.push_back({path, true});
    }
    return folders;
}

history::History ReadFolders(const std::vector<Folder>& folders) {
    history::History all;
    for (const Folder& folder : folders) {
        if (!Exists(folder.path)) {
            // A mistyped folder would otherwise read as a folder where nobody has worked yet.
            if (folder.required) {
                all.skipped.push_back(folder.path.string() + ": no such folder");
            }
            continue;
        }
        history::History one = history::ReadHistory(folder.path);
        all.records.insert(all.records.end(), std::make_move_iterator(one.records.begin()),
                           std::make_move_iterator(one.records.end()));
        all.skipped.insert(all.skipped.end(), one.skipped.begin(), one.skipped.end());
    }
    // Run once over the records of all folders together, so a record read from two folders is kept
    // only once.
    history::KeepEachRecordOnce(all.records);
    return all;
}

history::Removal RemoveChildFromFolders(const std::vector<Folder>& folders,
                                        const std::string& child) {
    std::vector<std::filesystem::path> paths;
    for (const Folder& folder : folders) {
        // A required folder is passed on even when missing, so the removal can report it; a
        // missing default folder is left out.
        if (folder.required || Exists(folder.path)) {
            paths.push_back(folder.path);
        }
    }
    // The current time in whole seconds since the Unix epoch, handed to RemoveChild.
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return history::RemoveChild(paths, child, now);
}

std::vector<std::string> RemovedLines(const history::Removal& removal, const std::string& child) {
    std::vector<std::string> lines;
    for (const history::FileRemoval& file : removal.files) {
        std::string line;
        // A file that lost records reads like "FILE: 3 records of NAME removed". A file with no
        // records removed but unlinked reads "FILE: removed". Any other file gives no line.
        if (file.records > 0) {
            line = file.file.string() + ": " + Plural(file.records, "record", "records") + " of " +
                   child + " removed";
        } else if (file.unlinked) {
            line = file.file.string() + ": removed";
        } else {
            continue;
        }
        if (!file.note.empty()) {
            line += " (" + file.note + ")";
        }
        lines.push_back(line);
    }
    for (const auto& marker : removal.markers) {
        lines.push_back(marker.string() + ": marker left, so that no program publishes the " +
                        "removed records again");
    }
    return lines;
}

std::vector<std::string> ProblemLines(const history::Removal& removal) {
    std::vector<std::string> lines;
    for (const history::FileRemoval& file : removal.files) {
        if (!file.problem.empty()) {
            // A file with no records removed says "not changed" before the problem.
            lines.push_back(file.file.string() + (file.records > 0 ? ": " : ": not changed: ") +
                            file.problem);
        }
    }
    return lines;
}

}  // namespace report
