/*
 * Helpers the history tests share. Record builds an answer whose result is top minus bottom, with
 * a fresh UUID. FileNames and Bytes give a folder's listing and a file's contents, and
 * FilesHolding combines them to find strings in files. WriteVersion1 builds a history in the first
 * schema with raw SQLite calls. OtherProcess and RunAs each fork a child and talk to it over
 * pipes: one keeps a database connection open until released, the other drops to another user,
 * runs work and sends back its text.
 */
#include "history_fixture.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "history/uuid.h"

namespace history::testing {

zotal::AnswerRecord Record(const std::string& child, int top, int bottom, const std::string& answer,
                           int64_t time) {
    zotal::AnswerRecord r;
    r.uuid = NewUuid();
    r.time = time;
    // All records share one session and set start, so besides the UUID only child, numbers, answer
    // and time tell them apart.
    r.sessionStart = 1000;
    r.setStart = 900;
    r.program = "ZOSUBH";
    r.child = child;
    r.level = 3;
    r.mode = 'T';
    r.top = top;
    r.bottom = bottom;
    r.result = top - bottom;
    r.answer = answer;
    r.marks = "4| | ";
    // The typed text is compared with the decimal difference, so Record("Ann", 52, 17, "45", ...)
    // is Wrong, since 52 - 17 is 35, while "35" would be Right.
    r.outcome = std::to_string(top - bottom) == answer ? zotal::AnswerOutcome::Right
                                                       : zotal::AnswerOutcome::Wrong;
    r.helpsUsed = zotal::helps::Picture;
    r.seconds = 12;
    return r;
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // The error_code overload keeps a missing or unreadable folder from throwing; the loop then
    // sees no entries and the set stays empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // Streaming rdbuf copies the whole file, and binary mode leaves its bytes untranslated, so
    // SQLite pages can be searched as they are.
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> FilesHolding(const std::vector<std::filesystem::path>& folders,
                                      const std::vector<std::string>& needles) {
    std::vector<std::string> found;
    for (const auto& folder : folders) {
        for (const std::string& name : FileNames(folder)) {
            const std::string bytes = Bytes(folder / name);
            for (const std::string& needle : needles) {
                // Each needle found adds its own line, so a file holding two needles is listed
                // twice; an empty result means no file held any of them.
                if (bytes.find(needle) != std::string::npos) {
                    found.push_back(name + " holds \"" + needle + "\"");
                }
            }
        }
    }
    return found;
}

void WriteVersion1(const std::filesystem::path& file,
                   const std::vector<zotal::AnswerRecord>& records) {
    sqlite3* db = nullptr;
    // An ASSERT that fails here ends only this helper, leaving the file as far as it got.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table as the first version of the programs made it.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL;"
                           "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
                           " session_start INTEGER NOT NULL, program TEXT NOT NULL,"
                           " child TEXT NOT NULL, level INTEGER NOT NULL, mode TEXT NOT NULL,"
                           " top INTEGER NOT NULL, bottom INTEGER NOT NULL,"
                           " third INTEGER NOT NULL, result INTEGER NOT NULL,"
                           " answer TEXT NOT NULL, marks TEXT NOT NULL, outcome TEXT NOT NULL,"
                           " helps INTEGER NOT NULL, seconds INTEGER NOT NULL);"
                           "CREATE INDEX answers_by_child ON answers (child, time);"
                           "PRAGMA user_version = 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    // Prepared once and reset before each record; id is left out of the column list so SQLite
    // assigns it.
    sqlite3_prepare_v2(db,
                       "INSERT INTO answers (time, session_start, program, child, level, mode, "
                       "top, bottom, third, result, answer, marks, outcome, helps, seconds) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
                       -1, &insert, nullptr);
    for (const zotal::AnswerRecord& r : records) {
        sqlite3_reset(insert);
        sqlite3_bind_int64(insert, 1, r.time);
        sqlite3_bind_int64(insert, 2, r.sessionStart);
        // SQLITE_TRANSIENT makes SQLite copy each text at bind time, which the local mode string
        // below needs because it is gone by the next record.
        sqlite3_bind_text(insert, 3, r.program.c_str(), -1, SQLITE_TRANSIENT);
        // The name's bytes as the settings file held them, whatever their encoding.
        sqlite3_bind_text(insert, 4, r.child.data(), static_cast<int>(r.child.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 5, r.level);
        // mode is one char in the record but TEXT in the table, so it becomes a one-character
        // string.
        const std::string mode(1, r.mode);
        sqlite3_bind_text(insert, 6, mode.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 7, r.top);
        sqlite3_bind_int(insert, 8, r.bottom);
        sqlite3_bind_int(insert, 9, r.third);
        sqlite3_bind_int(insert, 10, r.result);
        sqlite3_bind_text(insert, 11, r.answer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 12, r.marks.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 13, zotal::OutcomeName(r.outcome), -1, SQLITE_TRANSIENT);
        // helps is stored as the integer value of the record's helps.
        sqlite3_bind_int(insert, 14, static_cast<int>(r.helpsUsed));
        sqlite3_bind_int(insert, 15, r.seconds);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Two pipes order a handshake. The child reports on ready whether its SQL succeeded, then blocks
// reading release. The constructor returns only after that report, so Holding() is settled once
// construction ends. If a pipe cannot be made, no child starts and Holding() stays false.
OtherProcess::OtherProcess(const std::filesystem::path& file, const std::string& sql) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) {
        return;
    }
    pid_ = ::fork();
    // The child opens without SQLITE_OPEN_CREATE, so a missing file fails and reports 'n' instead
    // of making an empty database.
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        sqlite3* db = nullptr;
        char held = 'n';
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            held = 'y';
        }
        [[maybe_unused]] const ssize_t said = ::write(ready[1], &held, 1);
        char ignored = 0;
        // This read returns when the parent closes its end of release; only then does the
        // connection close and give up what the SQL took.
        [[maybe_unused]] const ssize_t got = ::read(release[0], &ignored, 1);  // until released
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char held = 'n';
    // A child that ends without writing, or a fork that failed, leaves no writer on ready; the
    // read then returns 0 and counts as not holding.
    holding_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
    ::close(ready[0]);
}

OtherProcess::~OtherProcess() {
    Release();
}

// Closing release_ lets the child read end-of-file and exit, and waitpid reaps it, so the lock is
// gone when Release returns. Both handles are reset to -1, so a second call, as from the
// destructor after an explicit Release, does nothing.
void OtherProcess::Release() {
    if (release_ >= 0) {
        ::close(release_);
        release_ = -1;
    }
    if (pid_ > 0) {
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    holding_ = false;
}

// setgroups clears supplementary groups while the process is still root. setgid comes before
// setuid because a process that has given up root by setuid can no longer change its group. The
// parent reads until end of file, so an answer of any length arrives whole, then reaps the child.
std::string RunAs(uid_t id, const std::function<std::string()>& work) {
    int answer[2];
    if (::pipe(answer) != 0) {
        return "no pipe";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(answer[0]);
        // If any step of becoming the user fails, this text is the answer and work never runs.
        std::string said = "could not become the other user";
        if (::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0) {
            said = work();
        }
        [[maybe_unused]] const ssize_t wrote = ::write(answer[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(answer[0]);
    ::waitpid(pid, nullptr, 0);
    return said;
}

}  // namespace history::testing
