#pragma once

// Which folders the report reads and reading them together. The default is the folder the
// installed programs work in: $ZOTAL_DATA, else $XDG_DATA_HOME/zotal, else ~/.local/share/zotal.

#include <filesystem>
#include <vector>

#include "history/history_reader.h"

namespace report {

std::filesystem::path DefaultDataFolder();

// Every machine's history file of every folder, records by time; a file that cannot be read, or
// a folder that does not exist, is named in `skipped`.
history::History ReadFolders(const std::vector<std::filesystem::path>& folders);

// Removes the child's records from every folder; the number removed, or -1 when some file
// could not be changed (what could be removed elsewhere is gone).
int RemoveChildFromFolders(const std::vector<std::filesystem::path>& folders,
                           const std::string& child);

}  // namespace report
