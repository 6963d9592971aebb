/*
 * Sends recorded answers to the school's PostgreSQL server on a background thread, one batch at a
 * time. The owner offers a batch, and Run connects when needed, checks the server's schema
 * version, and inserts the whole batch in one multi-row statement. On success it moves the batch's
 * UUIDs into `sent`, where TakeSent collects them. On a fault it says the cause once per kind and
 * waits out a doubling back-off before trying the same batch again. The object and its thread
 * share one Shared under a mutex, with `wake` for the thread and `changed` for Stop. Holding
 * Shared through a shared_ptr lets a detached thread outlive the ServerPush.
 */
#include "server_push.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "server_schema.h"

namespace history {

namespace {

using Clock = std::chrono::steady_clock;

// The record's uuid goes into the server's id column and the local sent flag is not sent. The
// order must match PushParameters.
constexpr const char* PushColumns =
    "id, time, session_start, set_start, program, child, level, mode, top, bottom, third, "
    "result, answer, marks, outcome, helps, seconds, source, machine, class";
constexpr std::size_t PushColumnCount = 20;

std::string Waiting() {
    return "; the answers wait on this machine and are sent when it can be done";
}

}  // namespace

// For example, PushStatement(2) gives VALUES ($1, ..., $20), ($21, ..., $40). ON CONFLICT makes a
// batch that is sent again after a lost reply add nothing the second time.
std::string PushStatement(std::size_t count) {
    std::string sql = std::string("INSERT INTO zotal.answers (") + PushColumns + ") VALUES ";
    std::size_t parameter = 1;
    for (std::size_t row = 0; row < count; ++row) {
        sql += row == 0 ? "(" : ", (";
        for (std::size_t column = 0; column < PushColumnCount; ++column) {
            sql += (column == 0 ? "$" : ", $") + std::to_string(parameter++);
        }
        sql += ")";
    }
    return sql + " ON CONFLICT (id) DO NOTHING";
}

// Every value is sent as text, with numbers in decimal, in the order of PushColumns, 20 per
// record.
std::vector<std::string> PushParameters(const std::vector<zotal::AnswerRecord>& records) {
    std::vector<std::string> p;
    p.reserve(records.size() * PushColumnCount);
    for (const zotal::AnswerRecord& r : records) {
        p.push_back(r.uuid);
        p.push_back(std::to_string(r.time));
        p.push_back(std::to_string(r.sessionStart));
        p.push_back(std::to_string(r.setStart));
        p.push_back(r.program);
        p.push_back(r.child);
        p.push_back(std::to_string(r.level));
        p.push_back(std::string(1, r.mode));
        p.push_back(std::to_string(r.top));
        p.push_back(std::to_string(r.bottom));
        p.push_back(std::to_string(r.third));
        p.push_back(std::to_string(r.result));
        p.push_back(r.answer);
        p.push_back(r.marks);
        p.push_back(zotal::OutcomeName(r.outcome));
        p.push_back(std::to_string(r.helpsUsed));
        p.push_back(std::to_string(r.seconds));
        p.push_back(zotal::StoredSource(r));
        p.push_back(r.machine);
        p.push_back(r.className);
    }
    return p;
}

std::string PushFaultLine(const std::string& server, const PgOutcome& outcome, int version) {
    const std::string where = "zotal: the school server (" + server + ")";
    switch (outcome.fault) {
        case PgFault::None:
            return {};
        case PgFault::Unreachable:
            return where + " cannot be reached (" + outcome.why + ")" + Waiting();
        case PgFault::LoginRefused:
            return where + " refused the login (" + outcome.why + ")" + Waiting();
        case PgFault::NoGrant:
            return where + " does not let this login add answers (" + outcome.why +
                   "): the administrator grants it zotal_pupil" + Waiting();
        case PgFault::NoSchema:
            // A version of 0 or less is worded as having no Zotal schema at all.
            return where + " has " +
                   (version > 0 ? "Zotal's schema of version " + std::to_string(version)
                                : std::string("no Zotal schema")) +
                   ", older than this program's " + std::to_string(ServerSchemaVersion) +
                   ": the administrator runs zotal-report --setup-server" + Waiting();
        case PgFault::NoAnswer:
            return where + " does not answer (" + outcome.why + ")" + Waiting();
        case PgFault::Other:
            break;
    }
    return where + " did not take the answers (" + outcome.why + ")" + Waiting();
}

struct ServerPush::Shared {
    explicit Shared(ServerPushOptions o) : options(std::move(o)) {}

    ServerPushOptions options;
    std::atomic<bool> stop{false};

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable changed;
    // Offer refuses a new batch while this one is held, so only one batch is in flight at a time.
    std::vector<zotal::AnswerRecord> batch;  // in hand until committed
    std::vector<std::string> sent;
    // The thread does not take the batch again until this time has passed.
    std::optional<Clock::time_point> retryAt;
    bool stopping = false;
    bool ended = false;
    // Only the thread reads or writes `said`, so it is used without the lock.
    std::set<std::string> said;  // the thread's alone

    void Say(const std::string& cause, const std::string& line) {
        // Each cause is said once for the life of the thread. The cause is the fault kind plus its
        // SQLSTATE, so a new SQLSTATE is said again, and the "reached" line is said at most once.
        if (!said.insert(cause).second) {
            return;
        }
        if (options.say) {
            options.say(line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
};

ServerPush::ServerPush(ServerPushOptions options)
    : shared_(std::make_shared<Shared>(std::move(options))) {
    // The thread holds its own reference to Shared, which keeps the state alive if Stop detaches
    // it.
    thread_ = std::thread(Run, shared_);
}

ServerPush::~ServerPush() {
    // The destructor gives a batch in flight no extra time before stopping.
    Stop(std::chrono::milliseconds(0));
}

bool ServerPush::Idle() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->batch.empty() && shared_->sent.empty();
}

void ServerPush::Offer(std::vector<zotal::AnswerRecord> batch) {
    {
        const std::lock_guard lock(shared_->mutex);
        // A batch offered while one is held, or after Stop, is dropped and not queued.
        if (!shared_->batch.empty() || shared_->stopping) {
            return;
        }
        shared_->batch = std::move(batch);
    }
    shared_->wake.notify_one();
}

std::vector<std::string> ServerPush::TakeSent() {
    const std::lock_guard lock(shared_->mutex);
    // Taking empties the list, so each UUID is handed out once.
    return std::exchange(shared_->sent, {});
}

void ServerPush::Stop(std::chrono::milliseconds wait) {
    // After a join or a detach the thread is no longer joinable, so a second Stop returns here.
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock lock(shared_->mutex);
    // A batch on its way gets the time; one waiting out a fault does not.
    shared_->changed.wait_for(
        lock, wait, [this] { return shared_->batch.empty() || shared_->retryAt.has_value(); });
    shared_->stopping = true;
    // `stop` is the flag PgConnection polls, so a connect or statement under way ends at its next
    // slice.
    shared_->stop = true;
    shared_->wake.notify_one();
    // The thread's waits end within a slice of the socket's poll.
    const bool ended = shared_->changed.wait_for(lock, std::chrono::milliseconds(500),
                                                 [this] { return shared_->ended; });
    lock.unlock();
    // A thread that has not ended within 500 ms is detached. It still holds Shared and ends at its
    // next check of `stopping`.
    if (ended) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void ServerPush::Run(std::shared_ptr<Shared> shared) {
    Shared& s = *shared;
    const ServerPushSettings& settings = s.options.settings;
    PgConnection connection;
    auto backOff = settings.firstRetry;
    bool faulted = false;
    while (true) {
        std::vector<zotal::AnswerRecord> batch;
        {
            std::unique_lock lock(s.mutex);
            const auto ready = [&s] { return s.stopping || (!s.batch.empty() && !s.retryAt); };
            while (!ready()) {
                if (s.retryAt) {
                    // A timeout means the retry time has passed, so it is cleared. A wake before
                    // then loops back with retryAt still set.
                    if (s.wake.wait_until(lock, *s.retryAt) == std::cv_status::timeout) {
                        s.retryAt.reset();
                    }
                } else {
                    s.wake.wait(lock);
                }
            }
            if (s.stopping) {
                s.ended = true;
                s.changed.notify_all();
                return;
            }
            // The batch is copied, not moved, so Idle and Offer still see it in hand until it is
            // committed.
            batch = s.batch;
        }

        PgOutcome outcome;
        int version = 0;
        // The schema version is checked only after a new login, so on an open connection version
        // stays 0.
        if (!connection.IsOpen()) {
            outcome = connection.Open(s.options.conninfo, settings.timeouts, &s.stop);
            if (outcome.ok()) {
                version = ServerVersion(connection, outcome);
                if (outcome.ok() && version < ServerSchemaVersion) {
                    outcome = {PgFault::NoSchema, "", "older schema"};
                    // Closing makes the next try log in again and check the version anew.
                    connection.Close();
                }
            }
        }
        if (outcome.ok()) {
            PgResult result(nullptr, PQclear);
            // One statement carries the whole batch, so either every row is committed or none is.
            outcome = connection.Run(PushStatement(batch.size()), PushParameters(batch), result);
        }

        if (outcome.ok()) {
            {
                const std::lock_guard lock(s.mutex);
                // With ON CONFLICT, rows the server already had count as sent too.
                for (const zotal::AnswerRecord& record : batch) {
                    s.sent.push_back(record.uuid);
                }
                s.batch.clear();
                s.changed.notify_all();
            }
            backOff = settings.firstRetry;
            if (faulted) {
                faulted = false;
                s.Say("reached", "zotal: the school server (" + connection.Name() +
                                     ") takes the answers again");
            }
            if (s.options.sent && !s.stop) {
                s.options.sent();
            }
            continue;
        }
        // A failure caused by stopping loops back, where `ready` sees stopping and the thread
        // ends.
        if (s.stop) {
            continue;  // not a fault of the server's: the program ends
        }
        faulted = true;
        // For example, a fault of value 3 with SQLSTATE 42501 gives the cause "3 42501".
        const std::string cause =
            std::to_string(static_cast<int>(outcome.fault)) + " " + outcome.sqlState;
        s.Say(cause, PushFaultLine(connection.Name(), outcome, version));
        // A fault of kind Other keeps the connection open.
        if (outcome.fault != PgFault::Other) {
            connection.Close();  // a new login may find the grant or the schema made meanwhile
        }
        const std::lock_guard lock(s.mutex);
        s.retryAt = Clock::now() + backOff;
        // For example, a first retry of 5 s and a most of 60 s give waits of 5, 10, 20, 40, 60, 60
        // s. A success resets the wait to the first retry.
        backOff = std::min(backOff * 2, settings.mostRetry);
        // This notify lets a Stop that is waiting on the batch see retryAt set and stop waiting.
        s.changed.notify_all();
    }
}

}  // namespace history
