#pragma once

// The names of the history's files, in a data folder and in a class folder:
//
//   zotal-history-<host>.id                  the random id of this host's history (data folder)
//   zotal-history-<host>-<id>.sqlite         the live history of one user on one host
//   zotal-history-<host>-<id>.lock           who writes it: host, boot and process
//   zotal-history-<host>-<id>.spill          records that waited while the database was busy
//   zotal-history-<host>.sqlite              a version-1 history (one file per host)
//   zotal-history-notice.txt                 what the next program start tells the person
//   zotal-copy-<host>-<id>-<hex>.sqlite      one child's records of one history (class folder)
//   zotal-removed-<hex>                      a child removed by the teacher, holding the time
//
// <hex> is the child's name in UTF-8 as lower-case hex, so that no file name holds the name.

#include <filesystem>
#include <optional>
#include <string>

namespace history {

// The machine's name as it goes into a file name: letters, digits, '-' and '_' only.
std::string MachineName();

// The UTF-8 name as lower-case hex; the name of the hex, back.
std::string NameHex(const std::string& name);
std::optional<std::string> NameOfHex(const std::string& hex);

inline constexpr const char* NoticeFile = "zotal-history-notice.txt";

std::string HistoryIdFile(const std::string& host);
std::string LiveHistoryFile(const std::string& writer);  // writer: "<host>-<id>"
std::string Version1HistoryFile(const std::string& host);
std::string CopyFile(const std::string& writer, const std::string& child);
std::string RemovalMarkerFile(const std::string& child);

// A file beside a live history: its lock or spill file, its -wal, -shm or -journal.
std::filesystem::path Beside(const std::filesystem::path& history, const std::string& suffix);

// What a file of a folder is, by its name.
bool IsHistoryFile(const std::string& name);  // live or version 1
bool IsCopyFile(const std::string& name);
bool IsSpillFile(const std::string& name);
// The <hex> of a copy's name; nullopt for another name.
std::optional<std::string> CopyChildHex(const std::string& name);

}  // namespace history
