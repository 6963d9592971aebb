#pragma once

// Which folders the report reads, and reading and removing in them together. Without folders
// named, the report reads the folder the installed programs work in ($ZOTAL_DATA, else
// $XDG_DATA_HOME/zotal, else ~/.local/share/zotal) and the class folder of the configuration.

#include <filesystem>
#include <string>
#include <vector>

#include "history/history_reader.h"
#include "history/removal.h"

namespace report {

struct Folder {
    Folder(std::filesystem::path p, bool r = true) : path(std::move(p)), required(r) {}

    std::filesystem::path path;
    // A folder the teacher named or configured: its absence is an error. The default data
    // folder may simply not be made yet.
    bool required = true;
};

std::filesystem::path DefaultDataFolder();

// The data folder and the configured class folder; what is wrong with the configuration goes to
// `problems`, one line each.
std::vector<Folder> DefaultFolders(std::vector<std::string>& problems);

std::vector<Folder> NamedFolders(const std::vector<std::filesystem::path>& paths);

// Every history and copy of every folder, each record once, by time; a file that cannot be read
// and a required folder that does not exist are named in `skipped`.
history::History ReadFolders(const std::vector<Folder>& folders);

// Removes the child from every folder there is (see history/removal.h).
history::Removal RemoveChildFromFolders(const std::vector<Folder>& folders,
                                        const std::string& child);

// The removal as lines for a person: what was removed, then what could not be.
std::vector<std::string> RemovedLines(const history::Removal& removal, const std::string& child);
std::vector<std::string> ProblemLines(const history::Removal& removal);

}  // namespace report
