/*
 * Deletes one child from the answer history in each folder given. RemoveChild forms the child's
 * two spellings and runs FromFolder on each folder, gathering everything into one Removal.
 * FromFolder sends each entry, in sorted order, to a handler chosen by its file name. Copies of
 * the child, and unfinished temporary files that hold the name, are unlinked. History databases
 * lose the child's rows and are vacuumed, and spill files are rewritten without the child's lines.
 * A file that fails is reported and the rest go on, and each folder that exists is left a removal
 * marker at the end.
 */
#include "removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "class_copies.h"
#include "history_files.h"
#include "legacy_name.h"
#include "schema.h"
#include "spill_file.h"
#include "sqlite_handle.h"
#include "writer_lock.h"

namespace history {

namespace {

// Each SQLite call waits up to two seconds for another connection's lock before it reports busy.
constexpr int BusyMilliseconds = 2000;

struct Spellings {
    std::string utf8;
    std::string legacy;  // the bytes an older program stored; the UTF-8 name when it has none

    // This is a substring match over raw bytes, for text that may not parse. An empty spelling is
    // skipped because find("") returns 0, which would match every text.
    bool In(const std::string& bytes) const {
        return (!utf8.empty() && bytes.find(utf8) != std::string::npos) ||
               (!legacy.empty() && bytes.find(legacy) != std::string::npos);
    }
    // This is an exact match, for a child field that was parsed, so removing "An" leaves "Ann"
    // alone.
    bool Is(const std::string& name) const { return name == utf8 || name == legacy; }
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

FileRemoval FromHistory(const std::filesystem::path& file, const Spellings& name) {
    FileRemoval done(file);
    struct stat info {};
    // A missing or zero-length file holds no records, so it comes back with nothing done and no
    // problem, and is never opened.
    if (::lstat(file.c_str(), &info) != 0 || info.st_size == 0) {
        return done;  // nothing in it
    }
    int code = SQLITE_OK;
    const Database db = OpenDatabase(file.string(), SQLITE_OPEN_READWRITE, code);
    if (!db) {
        done.problem = ReasonOf(code, nullptr);
        return done;
    }
    sqlite3* d = db.get();
    sqlite3_busy_timeout(d, BusyMilliseconds);
    const Statement version = Prepare(d, "PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW) {
        done.problem = ReasonOf(sqlite3_extended_errcode(d), d);
        return done;
    }
    const int v = sqlite3_column_int(version.get(), 0);
    sqlite3_reset(version.get());  // VACUUM runs only when no statement is under way
    // Only versions 1 to SchemaVersion are touched. For example, 0 is reported as not a history
    // file and 3 as newer.
    if (v > SchemaVersion || v < 1) {
        done.problem = v > SchemaVersion ? "written by a newer version" : "not a history file";
        return done;
    }
    // With secure_delete on, SQLite overwrites the content it frees with zeros instead of leaving
    // it in free pages.
    Execute(d, "PRAGMA secure_delete=ON");
    const Statement remove = Prepare(d, "DELETE FROM answers WHERE child IN (?1, ?2)");
    if (!remove) {
        done.problem = ReasonOf(sqlite3_extended_errcode(d), d);
        return done;
    }
    BindText(remove.get(), 1, name.utf8);
    // Both spellings go into one DELETE. When the name has no legacy bytes, both parameters hold
    // the same UTF-8 name.
    BindText(remove.get(), 2, name.legacy);
    if (sqlite3_step(remove.get()) != SQLITE_DONE) {
        done.problem = ReasonOf(sqlite3_extended_errcode(d), d);
        return done;
    }
    // sqlite3_changes counts the rows of the DELETE just stepped. Zero means the file never held
    // the child, so it is neither vacuumed nor reported.
    done.records = sqlite3_changes(d);
    sqlite3_reset(remove.get());
    if (done.records == 0) {
        return done;
    }
    // Secure delete cleared the rows it freed; VACUUM leaves no page that held them (index keys
    // among them), and the WAL, which holds pages as they were, is emptied to nothing.
    if (const int vacuum = Execute(d, "VACUUM"); vacuum != SQLITE_OK) {
        done.problem = "the records are deleted, but the file could not be rewritten (" +
                       ReasonOf(sqlite3_extended_errcode(d), d) + ")";
        return done;
    }
    const Statement mode = Prepare(d, "PRAGMA journal_mode");
    // The checkpoint is tried only in WAL mode, and a nonzero number from it is reported as a
    // reader holding the WAL.
    if (mode && sqlite3_step(mode.get()) == SQLITE_ROW && ColumnText(mode.get(), 0) == "wal" &&
        QueryNumber(d, "PRAGMA wal_checkpoint(TRUNCATE)", 1) != 0) {
        done.problem =
            "the records are deleted, but a program reading the file holds its WAL; remove "
            "again once it has ended";
    }
    // A program holding the file is only a note, because the rows are already gone.
    if (const auto holder = LockHolder(file)) {
        done.note = "in use by a program (" + *holder +
                    "); it sees the removal, and the marker keeps its next writes from bringing "
                    "the records back";
    }
    return done;
}

FileRemoval FromSpill(const std::filesystem::path& file, const Spellings& name) {
    FileRemoval done(file);
    const std::string text = ReadAll(file);
    // A file in which neither spelling appears anywhere is left untouched and unwritten.
    if (!name.In(text)) {
        return done;
    }
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto records = ReadSpillText(line + "\n");
        // A line that parses is judged by its exact child name. A line that does not parse is
        // dropped if either spelling appears anywhere in it.
        const bool child = records.empty() ? name.In(line) : name.Is(records.front().child);
        if (child) {
            ++done.records;
        } else {
            kept += line + "\n";
        }
    }
    // When every line was the child's, the file is unlinked rather than rewritten empty. Its
    // records still count, but unlinked stays false.
    if (kept.empty()) {
        if (::unlink(file.c_str()) != 0) {
            done.problem = std::strerror(errno);
        }
        return done;
    }
    // The kept lines are written back with mode 0600.
    const FolderResult written =
        ReplaceFile(file.parent_path(), file.filename().string(), kept, 0600, SystemFileCalls());
    if (!written.done()) {
        done.problem = written.why;
    }
    return done;
}

FileRemoval Unlink(const std::filesystem::path& file) {
    FileRemoval done(file);
    if (::unlink(file.c_str()) == 0) {
        done.unlinked = true;
    } else {
        // EACCES and EPERM both read as "not permitted", and any other errno gives its system
        // message.
        done.problem = errno == EACCES || errno == EPERM ? "not permitted" : std::strerror(errno);
    }
    return done;
}

void FromFolder(const std::filesystem::path& folder, const Spellings& name, int64_t now,
                Removal& removal) {
    std::error_code error;
    // A folder that is not there gets no marker: the function returns before marking.
    if (!std::filesystem::is_directory(folder, error)) {
        removal.files.emplace_back(folder, "no such folder");
        return;
    }
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        entries.push_back(entry.path());
    }
    // A listing that stops partway is reported, but the entries already read are still handled and
    // the marker is still left.
    if (error) {
        removal.files.emplace_back(folder, "cannot be listed: " + error.message());
    }
    // Sorting keeps the order of files in the report the same from run to run.
    std::sort(entries.begin(), entries.end());
    const std::string hex = NameHex(name.utf8);
    const std::string legacyHex = NameHex(name.legacy);
    for (const std::filesystem::path& file : entries) {
        const std::string base = file.filename().string();
        FileRemoval done(file);
        // A copy is recognised by the hex of a child's name in its file name, and a copy of any
        // other child is skipped.
        if (const auto copyHex = CopyChildHex(base)) {
            if (*copyHex != hex && *copyHex != legacyHex) {
                continue;
            }
            done = Unlink(file);
        } else if (IsHistoryFile(base)) {
            done = FromHistory(file, name);
        } else if (IsSpillFile(base)) {
            done = FromSpill(file, name);
        } else if (base.starts_with(".zotal-tmp-") && name.In(ReadAll(file))) {
            done = Unlink(file);  // left by a copy that was never finished
        } else {
            continue;
        }
        // Files where nothing was deleted, unlinked, noted or failed are left out of the report.
        if (done.records > 0 || done.unlinked || !done.problem.empty() || !done.note.empty()) {
            removal.files.push_back(std::move(done));
        }
    }
    // The marker is left even when no file held the child, and it holds `now`.
    const FolderResult marked = MarkRemoved(folder, name.utf8, now);
    if (marked.done()) {
        removal.markers.push_back(folder / RemovalMarkerFile(name.utf8));
    } else {
        removal.files.emplace_back(folder / RemovalMarkerFile(name.utf8),
                                   "no removal marker could be left: " + marked.why);
    }
}

}  // namespace

int Removal::Records() const {
    int n = 0;
    for (const FileRemoval& f : files) {
        n += f.records;
    }
    return n;
}

int Removal::Unlinked() const {
    return static_cast<int>(
        std::count_if(files.begin(), files.end(), [](const auto& f) { return f.unlinked; }));
}

bool Removal::Problems() const {
    return std::any_of(files.begin(), files.end(),
                       [](const auto& f) { return !f.problem.empty(); });
}

Removal RemoveChild(const std::vector<std::filesystem::path>& folders, const std::string& name,
                    int64_t now) {
    // A name with no legacy bytes uses its UTF-8 form for both spellings.
    const Spellings spellings{name, LegacyBytes(name).value_or(name)};
    Removal removal;
    for (const std::filesystem::path& folder : folders) {
        FromFolder(folder, spellings, now, removal);
    }
    return removal;
}

}  // namespace history
