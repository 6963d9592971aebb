#pragma once

// A PostgreSQL server of the test's own: Debian's initdb and pg_ctl (from `pg_config --bindir`
// or /usr/lib/postgresql/*/bin) in a temporary folder, listening on a Unix socket in that folder
// only, never on the network, and stopped and removed with this object. As root the folder
// belongs to the `postgres` system user and the server runs as that user (initdb refuses root).
//
// Its superuser `postgres` logs in without a password; every other role logs in with a
// password (scram-sha-256), which the tests keep in a password file of their own (`PassFile`),
// as a school keeps it in ~/.pgpass. One database, `zotal`.

#include <filesystem>
#include <string>
#include <vector>

namespace zotal::testing {

struct PrivatePostgresOptions {
    int maxConnections = 30;
};

class PrivatePostgres {
  public:
    explicit PrivatePostgres(PrivatePostgresOptions options = {});
    ~PrivatePostgres();
    PrivatePostgres(const PrivatePostgres&) = delete;
    PrivatePostgres& operator=(const PrivatePostgres&) = delete;

    // Empty when the server runs; else why it does not.
    const std::string& Problem() const { return problem_; }

    bool Start();
    void Stop();

    // A connection string for `user` to database `zotal` through the socket (and the password
    // file, which PostgreSQL reads only when the server asks).
    std::string Conninfo(const std::string& user) const;
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PassFile() const { return folder_ / "pgpass"; }

    // Runs SQL as the superuser; answers the error, or empty.
    std::string Admin(const std::string& sql) const;
    // The first column of the first row of `sql`, run as the superuser ("" when none).
    std::string AdminValue(const std::string& sql) const;

    // A login role with `password`, member of `groups`; its line in the password file holds
    // `filePassword` (a wrong one to test a refused login).
    void AddLogin(const std::string& user, const std::string& password,
                  const std::vector<std::string>& groups, const std::string& filePassword = {});

  private:
    int RunAsServerUser(const std::vector<std::string>& arguments) const;

    std::filesystem::path folder_;
    std::filesystem::path bin_;
    std::string problem_;
    bool running_ = false;
};

// The folder holding Debian's initdb and pg_ctl; empty when there is none.
std::filesystem::path PostgresBinaries();

}  // namespace zotal::testing
