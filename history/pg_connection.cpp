/*
 * Wraps a libpq connection with non-blocking I/O bounded by deadlines. Open starts the connection
 * and drives PQconnectPoll through WaitForSocket until it succeeds, fails or the connect timeout
 * passes; Run and RunScript send a statement, and WaitForResults flushes it, reads and drains
 * every result. WaitForSocket polls in 100 ms slices and checks the stop flag between them, so a
 * stop request ends any wait within a slice. Failures that leave the connection in doubt drop it,
 * so IsOpen turns false and the caller must Open again.
 */
#include "pg_connection.h"

#include <poll.h>

#include <algorithm>

namespace history {

namespace {

using Clock = std::chrono::steady_clock;

// The longest single poll, so the stop flag and the deadline are checked at least this often.
constexpr auto Slice = std::chrono::milliseconds(100);
// The client waits this much longer than the server's own statement timeout.
constexpr auto StatementGrace = std::chrono::seconds(5);

std::string Millis(std::chrono::milliseconds ms) {
    return std::to_string(ms.count());
}

// Finds a keyword's value in libpq's parsed option array, which ends at a null keyword; an absent
// or unset keyword gives an empty string.
std::string Field(PQconninfoOption* options, const char* keyword) {
    for (PQconninfoOption* o = options; o != nullptr && o->keyword != nullptr; ++o) {
        if (std::string_view(o->keyword) == keyword && o->val != nullptr) {
            return o->val;
        }
    }
    return {};
}

std::string NameOf(const std::string& host, const std::string& db) {
    return "host " + (host.empty() ? std::string("(local socket)") : host) + ", database " +
           (db.empty() ? std::string("(default)") : db);
}

PgOutcome Fault(PgFault fault, std::string why, std::string sqlState = {}) {
    return {fault, std::move(sqlState), std::move(why)};
}

}  // namespace

// Cuts libpq's message to its first line and strips a "connection to server ... failed: " prefix
// and a "FATAL:  " prefix. For example "connection to server at x failed: FATAL:  password
// authentication failed" becomes "password authentication failed"; a null message gives an empty
// line.
std::string FirstLine(const char* message) {
    std::string line = message != nullptr ? message : "";
    line = line.substr(0, line.find('\n'));
    if (const auto failed = line.find("failed: ");
        line.starts_with("connection to server") && failed != std::string::npos) {
        line = line.substr(failed + 8);
    }
    if (line.starts_with("FATAL:  ")) {
        line = line.substr(8);
    }
    return line;
}

// Sorts by standard SQLSTATE: class 08 (connection exception) and 57P (operator intervention) mean
// unreachable, class 28 (invalid authorization) means refused login.
PgFault FaultOf(const std::string& sqlState) {
    if (sqlState == "42501") {
        return PgFault::NoGrant;
    }
    if (sqlState == "42P01" || sqlState == "3F000" || sqlState == "42703") {
        return PgFault::NoSchema;  // no table, no schema, no column: made by an older setup
    }
    if (sqlState == "57014") {
        return PgFault::NoAnswer;  // the statement timeout
    }
    if (sqlState.starts_with("08") || sqlState.starts_with("57P")) {
        return PgFault::Unreachable;
    }
    if (sqlState.starts_with("28")) {
        return PgFault::LoginRefused;
    }
    return PgFault::Other;
}

// Names the server for messages without connecting: host, else hostaddr, else the service, plus
// the database; a string libpq cannot parse gives "the server".
std::string ServerName(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        return "the server";
    }
    std::string host = Field(options, "host");
    if (host.empty()) {
        host = Field(options, "hostaddr");
    }
    if (const std::string service = Field(options, "service"); host.empty() && !service.empty()) {
        host = "of service " + service;
    }
    const std::string db = Field(options, "dbname");
    PQconninfoFree(options);
    return NameOf(host, db);
}

bool PgConnection::IsOpen() const {
    return conn_ && PQstatus(conn_.get()) == CONNECTION_OK;
}

// True when the socket is ready or reports an error (any non-zero poll result), or when there is
// no socket; false on stop or once the deadline passes.
bool PgConnection::WaitForSocket(bool write, Clock::time_point deadline) {
    while (true) {
        if (stop_ != nullptr && stop_->load()) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fd{PQsocket(conn_.get()), static_cast<short>(write ? POLLOUT : POLLIN), 0};
        if (fd.fd < 0) {
            return true;  // libpq says why on the next call
        }
        const int ready = ::poll(&fd, 1, static_cast<int>(std::min(left, Slice).count()));
        if (ready != 0) {
            return true;
        }
    }
}

PgOutcome PgConnection::Open(const std::string& conninfo, const PgTimeouts& timeouts,
                             const std::atomic<bool>* stop) {
    timeouts_ = timeouts;
    stop_ = stop;
    name_ = ServerName(conninfo);
    // connect_timeout is in whole seconds and at least 2: 500 ms gives 2, 7500 ms gives 7.
    const std::string connectSeconds =
        std::to_string(std::max<long>(2, static_cast<long>(timeouts.connect.count() / 1000)));
    const std::string idle = std::to_string(timeouts.keepalivesIdle.count());
    const std::string options =
        "-c statement_timeout=" + Millis(timeouts.statement) + " -c client_min_messages=warning";
    // Ours first, so that what the school wrote in its string wins.
    const char* keys[] = {"connect_timeout",     "keepalives",       "keepalives_idle",
                          "keepalives_interval", "keepalives_count", "options",
                          "application_name",    "dbname",           nullptr};
    // With expand_dbname set to 1, the conninfo given as dbname is parsed as a connection string,
    // and its settings override the defaults before it.
    const char* values[] = {connectSeconds.c_str(), "1",     idle.c_str(),     "5",    "3",
                            options.c_str(),        "zotal", conninfo.c_str(), nullptr};
    conn_.reset(PQconnectStartParams(keys, values, 1));
    if (!conn_) {
        return Fault(PgFault::Other, "out of memory");
    }
    // A start that fails at once never reached a server.
    if (PQstatus(conn_.get()) == CONNECTION_BAD) {
        const std::string why = FirstLine(PQerrorMessage(conn_.get()));
        conn_.reset();
        return Fault(PgFault::Unreachable, why);
    }
    const auto deadline = Clock::now() + timeouts.connect;
    // PQconnectPoll's loop starts as if it had asked to write.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK) {
        if (state == PGRES_POLLING_FAILED) {
            const std::string why = FirstLine(PQerrorMessage(conn_.get()));
            const char* host = PQhost(conn_.get());
            // An answer of the server's own (it refused the login, the database or the role)
            // comes as a FATAL message; anything else never reached it.
            const bool answered =
                std::string_view(PQerrorMessage(conn_.get())).find("FATAL:") != std::string::npos ||
                PQconnectionNeedsPassword(conn_.get()) != 0;
            // A host starting with '/' is a socket directory; only a network host replaces the
            // name built from the conninfo.
            if (host != nullptr && *host != '\0' && *host != '/') {
                name_ = NameOf(host, PQdb(conn_.get()) != nullptr ? PQdb(conn_.get()) : "");
            }
            conn_.reset();
            return Fault(answered ? PgFault::LoginRefused : PgFault::Unreachable, why);
        }
        if (!WaitForSocket(state == PGRES_POLLING_WRITING, deadline)) {
            conn_.reset();
            return Fault(PgFault::NoAnswer,
                         "no answer within " + std::to_string(timeouts.connect.count()) + " ms");
        }
        state = PQconnectPoll(conn_.get());
    }
    // Non-blocking mode makes sending and PQflush return instead of waiting, so WaitForResults can
    // bound the send by its deadline.
    PQsetnonblocking(conn_.get(), 1);
    return {};
}

PgOutcome PgConnection::WaitForResults(PgResult* last) {
    PGconn* conn = conn_.get();
    // Allows the server's statement timeout plus the grace, so the server's own timeout error
    // normally arrives before this deadline.
    const auto deadline = Clock::now() + timeouts_.statement + StatementGrace;
    // Parameters of a large batch may not fit the socket's buffer at once.
    while (true) {
        const int flushed = PQflush(conn);
        if (flushed == 0) {
            break;
        }
        if (flushed < 0 || !WaitForSocket(true, deadline)) {
            conn_.reset();
            return Fault(PgFault::NoAnswer, "the statement could not be sent");
        }
    }
    PgOutcome outcome;
    while (true) {
        // Every result is read until PQgetResult gives null; the connection takes no new query
        // until all are drained.
        while (PQisBusy(conn) != 0) {
            if (!WaitForSocket(false, deadline)) {
                conn_.reset();  // a server that never answers: this connection is done
                return Fault(PgFault::NoAnswer, "no answer in time");
            }
            if (PQconsumeInput(conn) == 0) {
                const std::string why = FirstLine(PQerrorMessage(conn));
                conn_.reset();
                return Fault(PgFault::Unreachable, why);
            }
        }
        PgResult result(PQgetResult(conn), PQclear);
        if (!result) {
            break;
        }
        const ExecStatusType status = PQresultStatus(result.get());
        // Only the first failing result sets the outcome, while later ones are still drained; a
        // failure without SQLSTATE counts as unreachable.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && outcome.ok()) {
            const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
            outcome.sqlState = state != nullptr ? state : "";
            outcome.why = FirstLine(PQresultErrorMessage(result.get()));
            if (outcome.why.starts_with("ERROR:  ")) {
                outcome.why = outcome.why.substr(8);
            }
            outcome.fault =
                outcome.sqlState.empty() ? PgFault::Unreachable : FaultOf(outcome.sqlState);
        }
        // last ends up holding the final non-null result.
        if (last != nullptr) {
            *last = std::move(result);
        }
    }
    // A connection lost while reading is dropped; a statement error already recorded is kept over
    // the lost-connection reason.
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string why = FirstLine(PQerrorMessage(conn));
        conn_.reset();
        if (outcome.ok()) {
            return Fault(PgFault::Unreachable, why);
        }
    }
    return outcome;
}

PgOutcome PgConnection::Run(const std::string& sql, const std::vector<std::string>& parameters,
                            PgResult& result) {
    // The result is reset first, so every failure leaves it empty.
    result.reset();
    if (!IsOpen()) {
        return Fault(PgFault::Unreachable, "not connected");
    }
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const std::string& p : parameters) {
        values.push_back(p.c_str());
    }
    // Parameters are sent as text with their types left to the server.
    if (PQsendQueryParams(conn_.get(), sql.c_str(), static_cast<int>(values.size()), nullptr,
                          values.data(), nullptr, nullptr, 0) == 0) {
        const std::string why = FirstLine(PQerrorMessage(conn_.get()));
        conn_.reset();
        return Fault(PgFault::Unreachable, why);
    }
    return WaitForResults(&result);
}

// The simple query protocol lets a script of several statements run in one call; no result is
// kept.
PgOutcome PgConnection::RunScript(const std::string& sql) {
    if (!IsOpen()) {
        return Fault(PgFault::Unreachable, "not connected");
    }
    if (PQsendQuery(conn_.get(), sql.c_str()) == 0) {
        const std::string why = FirstLine(PQerrorMessage(conn_.get()));
        conn_.reset();
        return Fault(PgFault::Unreachable, why);
    }
    return WaitForResults(nullptr);
}

}  // namespace history
