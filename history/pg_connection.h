#pragma once

// One connection to the school's PostgreSQL server through libpq, owned: closed when it goes.
//
// Every wait is bounded: connecting and each statement poll the socket in short slices until a
// deadline (a server that accepts the connection and never answers costs that time, no more),
// and a stop flag another thread sets ends the wait at the next slice. The server is also asked
// to end a statement that runs too long, and TCP keepalives find a peer that went away.
//
// Faults come back as what a person can act on: unreachable, login refused, no grant, no (or an
// older) schema, no answer in time. Nothing here prints; the connection string is never repeated
// (it may name a password file or a service), only the host and database (`ServerName`).

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace history {

struct PgTimeouts {
    std::chrono::milliseconds connect{5000};
    // Sent as the server's statement_timeout; the client gives up a few seconds after it.
    std::chrono::milliseconds statement{10000};
    std::chrono::seconds keepalivesIdle{10};
};

enum class PgFault { None, Unreachable, LoginRefused, NoGrant, NoSchema, NoAnswer, Other };

struct PgOutcome {
    PgFault fault = PgFault::None;
    std::string sqlState;  // when the server said why
    std::string why;       // libpq's or the server's words, one line
    bool ok() const { return fault == PgFault::None; }
};

using PgResult = std::unique_ptr<PGresult, void (*)(PGresult*)>;

class PgConnection {
  public:
    PgConnection() = default;

    // Connects; `stop` (may be null) ends the wait early, as a fault of no answer.
    PgOutcome Open(const std::string& conninfo, const PgTimeouts& timeouts,
                   const std::atomic<bool>* stop = nullptr);
    bool IsOpen() const;
    void Close() { conn_.reset(); }

    // One statement with text parameters ($1, $2, ...); `result` holds its rows when it worked.
    PgOutcome Run(const std::string& sql, const std::vector<std::string>& parameters,
                  PgResult& result);
    // Statements without parameters, any number of them, in the simple protocol (a script).
    PgOutcome RunScript(const std::string& sql);

    // "host H, database D" of the server this connection went (or tried to go) to.
    std::string Name() const { return name_; }
    PGconn* get() const { return conn_.get(); }

  private:
    PgOutcome WaitForResults(PgResult* last);
    bool WaitForSocket(bool write, std::chrono::steady_clock::time_point deadline);

    std::unique_ptr<PGconn, void (*)(PGconn*)> conn_{nullptr, PQfinish};
    PgTimeouts timeouts_;
    const std::atomic<bool>* stop_ = nullptr;
    std::string name_;
};

// "host H, database D" of a connection string, from its own words (a service's host is not
// looked up); "the server" when it cannot be read.
std::string ServerName(const std::string& conninfo);

// What a SQLSTATE means for the programs.
PgFault FaultOf(const std::string& sqlState);

// The first line of a libpq message, without its "connection to server ... failed: " opening.
std::string FirstLine(const char* message);

}  // namespace history
