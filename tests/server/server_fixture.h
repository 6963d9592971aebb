#pragma once

// What the school server's tests share: one private PostgreSQL for the whole test program
// (started at the first use, stopped at its end), made afresh for each test with Zotal's schema
// and the logins the tests use, and a program's history run against it.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "history/history_thread.h"
#include "history/local_history.h"
#include "kit/private_postgres.h"
#include "kit/temp_folder.h"

namespace history::testing {

// The server of this test program.
zotal::testing::PrivatePostgres& Server();

// Logins made once per server: `pupil` (zotal_pupil), `teacher` (zotal_teacher), `stranger`
// (no group), `forgetful` (zotal_pupil, a wrong password in the password file).
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // How many rows zotal.answers holds, as the superuser sees them.
    int Rows(const std::string& where = "true") const;
    // Waits (polling) until `rows` rows are there; false when they were not within `seconds`.
    bool WaitForRows(int rows, int seconds = 20) const;

    zotal::testing::TempFolder temp;
};

// One run of a program's history on a data folder with `server` configured, its log kept, with
// quick retries.
class ServerRun {
  public:
    ServerRun(const std::filesystem::path& data, const std::string& server,
              const std::function<void(LocalHistoryOptions&)>& adjust = {});
    ~ServerRun();

    void Hand(const zotal::AnswerRecord& record) { thread->Hand(record); }
    HistoryEnding End() { return thread->Finish(); }
    std::vector<std::string> Said();
    // How many lines of the log hold `words`.
    int SaidWith(const std::string& words);

    std::unique_ptr<HistoryThread> thread;

  private:
    std::mutex mutex_;
    std::vector<std::string> said_;
};

// The records of the history files in `data`, read as the report reads them.
std::vector<zotal::AnswerRecord> LocalRecords(const std::filesystem::path& data);

}  // namespace history::testing
