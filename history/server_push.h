#pragma once

// The push of the local history (the outbox) to the school's server, on a thread of its own so
// that a server that is down, slow or hung never holds up the history's thread, let alone a drill.
//
// The history's thread offers a batch of unsent records when the push holds none, and takes back
// the UUIDs the server has committed, which it then marks sent. A batch is one statement,
// `INSERT ... ON CONFLICT (id) DO NOTHING`: a batch sent again after a lost reply, or after a
// crash before the marks, adds nothing twice.
//
// Faults (unreachable, login refused, no grant, an older schema, no answer) keep the batch and
// try again after 1 s, doubling to at most 15 s; the log gets one line per cause in a run, naming
// only the server's host and database.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/answer_record.h"
#include "pg_connection.h"

namespace history {

struct ServerPushSettings {
    PgTimeouts timeouts;
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds mostRetry{15000};
};

struct ServerPushOptions {
    std::string conninfo;
    ServerPushSettings settings;
    // Where a line for the log goes (from the push's thread); stderr when empty.
    std::function<void(const std::string&)> say;
    // Called (from the push's thread) when records were committed, so they can be marked.
    std::function<void()> sent;
};

// The most records in one batch (20 parameters each; the protocol takes 65535).
inline constexpr std::size_t MostPushBatch = 500;

class ServerPush {
  public:
    explicit ServerPush(ServerPushOptions options);
    ~ServerPush();  // Stop(0)
    ServerPush(const ServerPush&) = delete;
    ServerPush& operator=(const ServerPush&) = delete;

    // True when it holds no batch: the next may be offered.
    bool Idle() const;
    void Offer(std::vector<zotal::AnswerRecord> batch);
    // The UUIDs the server committed since the last call.
    std::vector<std::string> TakeSent();

    // Gives the batch in hand up to `wait` to reach the server, then ends the thread; one stuck
    // in a server that does not answer is left to the process's end.
    void Stop(std::chrono::milliseconds wait);

  private:
    struct Shared;
    static void Run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

// The statement that adds `count` records; parameters as PushParameters gives them.
std::string PushStatement(std::size_t count);
std::vector<std::string> PushParameters(const std::vector<zotal::AnswerRecord>& records);

// The log's line for a fault of the server named `server` (ServerName).
std::string PushFaultLine(const std::string& server, const PgOutcome& outcome, int version = 0);

}  // namespace history
