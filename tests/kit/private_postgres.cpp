/*
 * Builds and runs a throwaway PostgreSQL server. The constructor finds the binaries, makes a
 * temporary folder, runs initdb, rewrites the access and server settings, creates an empty
 * password file, starts the server and creates the database zotal. Any failing step stores its
 * reason in problem_ and stops there. Admin, AdminValue and AddLogin each open a fresh superuser
 * connection, and the destructor stops the server and deletes the folder.
 */
#include "private_postgres.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace zotal::testing {

namespace {

// Runs `command` through the shell and returns its whole standard output with trailing newlines
// and carriage returns cut; empty if the pipe cannot be opened.
std::string Output(const std::string& command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        return text;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        text += buffer;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// A conninfo value quoted as libpq reads it.
std::string Quoted(const std::string& value) {
    // Wraps in single quotes, backslash-escaping quote and backslash: it's becomes 'it\'s'.
    std::string quoted = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "'";
}

// Makes an SQL string literal by doubling each single quote: it's becomes 'it''s'.
std::string Literal(const std::string& value) {
    std::string quoted = "'";
    for (const char c : value) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

// Prefers the bin folder pg_config reports when it holds initdb. Otherwise it takes, among
// /usr/lib/postgresql entries with bin/pg_ctl, the greatest path, so 15 and 16 give 16/bin.
std::filesystem::path PostgresBinaries() {
    std::error_code error;
    const std::filesystem::path configured = Output("pg_config --bindir 2>/dev/null");
    if (!configured.empty() && std::filesystem::exists(configured / "initdb", error)) {
        return configured;
    }
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(entry.path() / "bin" / "pg_ctl", error) &&
            entry.path() > newest) {
            newest = entry.path();
        }
    }
    return newest.empty() ? newest : newest / "bin";
}

PrivatePostgres::PrivatePostgres(PrivatePostgresOptions options) {
    bin_ = PostgresBinaries();
    if (bin_.empty()) {
        problem_ = "no PostgreSQL server binaries (Debian's postgresql package)";
        return;
    }
    // mkdtemp replaces the XXXXXX in the buffer in place, so afterwards pattern names the new
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "zotal-pg-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        problem_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    // As root the folder is handed to the postgres user, since RunAsServerUser runs initdb and
    // pg_ctl as that user and they must write here.
    if (::geteuid() == 0) {
        const passwd* postgres = ::getpwnam("postgres");
        if (postgres == nullptr ||
            ::chown(folder_.c_str(), postgres->pw_uid, postgres->pw_gid) != 0) {
            problem_ = "no postgres system user to run the server as";
            return;
        }
    }
    const std::string data = (folder_ / "data").string();
    if (RunAsServerUser({(bin_ / "initdb").string(), "--no-sync", "--auth=trust", "-U", "postgres",
                         "-E", "UTF8", "--locale=C", "-D", data}) != 0) {
        problem_ = "initdb failed (see " + (folder_ / "initdb.log").string() + ")";
        return;
    }
    {
        // The superuser comes in by its socket; everyone else with a password.
        std::ofstream hba(folder_ / "data" / "pg_hba.conf", std::ios::trunc);
        // Truncation replaces the file initdb wrote; lines are matched in order, so postgres hits
        // the trust line before the scram line.
        hba << "local all postgres trust\nlocal all all scram-sha-256\n";
        std::ofstream conf(folder_ / "data" / "postgresql.conf", std::ios::app);
        // Appended settings come after initdb's and override them; an empty listen_addresses opens
        // no TCP port, leaving only the socket in folder_.
        conf << "listen_addresses = ''\n"
             << "unix_socket_directories = '" << folder_.string() << "'\n"
             << "max_connections = " << options.maxConnections << "\n"
             << "fsync = off\nfull_page_writes = off\nclient_min_messages = warning\n"
             << "shared_buffers = 32MB\n";
    }
    {
        // Made empty with mode 0600 before any AddLogin appends to it; libpq ignores a password
        // file readable by group or others.
        const int fd = ::open(PassFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (!Start()) {
        return;
    }
    // Connects to the postgres database because zotal does not exist yet.
    std::unique_ptr<PGconn, void (*)(PGconn*)> conn(
        PQconnectdb(
            ("host=" + Quoted(folder_.string()) + " dbname=postgres user=postgres").c_str()),
        PQfinish);
    std::unique_ptr<PGresult, void (*)(PGresult*)> made(PQexec(conn.get(), "CREATE DATABASE zotal"),
                                                        PQclear);
    if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
        problem_ = "the database zotal cannot be made: " + std::string(PQerrorMessage(conn.get()));
    }
}

PrivatePostgres::~PrivatePostgres() {
    Stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

// Forks and execs `arguments`, prefixed with setpriv to take the postgres user and groups when
// running as root; every command's output goes to initdb.log. Returns the exit status, 126 for a
// failed chdir, 127 for a failed exec, and -1 when fork or wait fails or a signal ends the child.
int PrivatePostgres::RunAsServerUser(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command;
    if (::geteuid() == 0) {
        command = {"setpriv", "--reuid=postgres", "--regid=postgres", "--init-groups", "--"};
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t child = ::fork();
    if (child == 0) {
        const int log =
            ::open((folder_ / "initdb.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
        }
        // The server user may not be able to enter the caller's working folder.
        if (::chdir(folder_.c_str()) != 0) {
            ::_exit(126);
        }
        // argv points into the child's copy of `command`, which lives until execvp replaces the
        // process.
        std::vector<char*> argv;
        for (std::string& a : command) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Does nothing when already running; a successful start clears problem_, so a restart after Stop
// leaves no earlier reason.
bool PrivatePostgres::Start() {
    if (running_) {
        return true;
    }
    if (RunAsServerUser({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-l",
                         (folder_ / "server.log").string(), "-w", "-t", "30", "start"}) != 0) {
        problem_ = "the server did not start (see " + (folder_ / "server.log").string() + ")";
        return false;
    }
    running_ = true;
    problem_.clear();
    return true;
}

void PrivatePostgres::Stop() {
    if (!running_) {
        return;
    }
    RunAsServerUser({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-m", "fast",
                     "-w", "stop"});
    running_ = false;
}

std::string PrivatePostgres::Conninfo(const std::string& user) const {
    return "host=" + Quoted(folder_.string()) + " dbname=zotal user=" + Quoted(user) +
           " passfile=" + Quoted(PassFile().string());
}

std::string PrivatePostgres::Admin(const std::string& sql) const {
    std::unique_ptr<PGconn, void (*)(PGconn*)> conn(PQconnectdb(Conninfo("postgres").c_str()),
                                                    PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        return PQerrorMessage(conn.get());
    }
    // Empty when the statement succeeds, whether it is a plain command or a query; otherwise the
    // server's error for it.
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(conn.get(), sql.c_str()), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
               ? std::string()
               : std::string(PQresultErrorMessage(result.get()));
}

std::string PrivatePostgres::AdminValue(const std::string& sql) const {
    std::unique_ptr<PGconn, void (*)(PGconn*)> conn(PQconnectdb(Conninfo("postgres").c_str()),
                                                    PQfinish);
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(conn.get(), sql.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) == 0) {
        return {};
    }
    return PQgetvalue(result.get(), 0, 0);
}

void PrivatePostgres::AddLogin(const std::string& user, const std::string& password,
                               const std::vector<std::string>& groups,
                               const std::string& filePassword) {
    // The role name goes in double quotes and the password as a literal; group names go in as
    // written, joined with commas.
    std::string sql = "CREATE ROLE \"" + user + "\" LOGIN PASSWORD " + Literal(password);
    if (!groups.empty()) {
        sql += " IN ROLE ";
        for (std::size_t i = 0; i < groups.size(); ++i) {
            sql += (i == 0 ? "" : ", ") + groups[i];
        }
    }
    Admin(sql);
    std::ofstream file(PassFile(), std::ios::app);
    // The line matches any host and port for database zotal and this user.
    file << "*:*:zotal:" << user << ":" << (filePassword.empty() ? password : filePassword) << "\n";
}

}  // namespace zotal::testing
