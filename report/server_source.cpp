/*
 * Builds the children's reports from the open folders and, when a server is given, from the
 * server's answers table, counting each record once. LoadReports reads the folders and asks the
 * server which of their records it already holds, by UUID. It then takes the server's per-child
 * sums from three grouped queries and merges in the folder-only records for each class and child.
 * Each child is then diagnosed from its answers, fetched from the server one child at a time and
 * joined with the folder's answers in time order. Any server failure becomes a line in `skipped`
 * instead of stopping the load.
 */
#include "server_source.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "core/configuration.h"
#include "core/scoring.h"
#include "history/server_schema.h"

namespace report {

namespace {

using history::PgConnection;
using history::PgOutcome;
using history::PgResult;

using ChildKey = std::pair<std::string, std::string>;  // class, name

// "$1 = '' OR class = $1": one class, or all.
constexpr const char* OfClass = "($1 = '' OR class = $1)";

// One row per class, child, session start and program. A nonzero set_start stands in for
// session_start, so the answers with that set_start group into one session. The mode is that of
// the group's latest answer. Columns 5 to 8 count right, wrong, shown and skipped answers. Rows
// are ordered by start, then by program in byte order.
constexpr const char* SessionsSql =
    "SELECT class, child, CASE WHEN set_start <> 0 THEN set_start ELSE session_start END, "
    "program, (array_agg(mode ORDER BY time DESC))[1], "
    "count(*) FILTER (WHERE outcome IN ('right', 'choice-right')), "
    "count(*) FILTER (WHERE outcome IN ('wrong', 'choice-wrong')), "
    "count(*) FILTER (WHERE outcome = 'answer-shown'), "
    "count(*) FILTER (WHERE outcome = 'skipped') "
    "FROM zotal.answers WHERE ($1 = '' OR class = $1) GROUP BY 1, 2, 3, 4 "
    "ORDER BY 3, program COLLATE \"C\"";

// The number of answers for each program, level and mode of a child, read into one LevelUse per
// row.
constexpr const char* LevelsSql =
    "SELECT class, child, program, level, mode, count(*) "
    "FROM zotal.answers WHERE ($1 = '' OR class = $1) GROUP BY 1, 2, 3, 4, 5 "
    "ORDER BY program COLLATE \"C\", level, mode COLLATE \"C\"";

// For each child: all answers, those with any help bit set, then those with bit 1, 2 and 4.
// Columns 3 to 6 fill the helps in that order.
constexpr const char* HelpsSql =
    "SELECT class, child, count(*), count(*) FILTER (WHERE helps <> 0), "
    "count(*) FILTER (WHERE helps & 1 <> 0), count(*) FILTER (WHERE helps & 2 <> 0), "
    "count(*) FILTER (WHERE helps & 4 <> 0) "
    "FROM zotal.answers WHERE ($1 = '' OR class = $1) GROUP BY 1, 2";

// Only typed and choice answers reach the diagnosis; id breaks ties between equal times. The
// column order must match the indices ServerAnswers reads.
constexpr const char* AnswersSql =
    "SELECT program, top, bottom, third, answer, outcome, time, level, source FROM zotal.answers "
    "WHERE class = $1 AND child = $2 "
    "AND outcome IN ('right', 'wrong', 'choice-right', 'choice-wrong') ORDER BY time, id";

std::string Text(const PgResult& r, int row, int column) {
    return PQgetvalue(r.get(), row, column);
}

int Int(const PgResult& r, int row, int column) {
    return std::stoi(PQgetvalue(r.get(), row, column));
}

int64_t Long(const PgResult& r, int row, int column) {
    return std::stoll(PQgetvalue(r.get(), row, column));
}

// A mode is its first character; an empty text gives '?'.
char Letter(const std::string& text) {
    return text.empty() ? '?' : text[0];
}

ChildKey KeyOf(const ChildReport& report) {
    return {report.className, report.child};
}

// Adds `from` to `into`: the same child's records in two places, none in both.
void Merge(ChildReport& into, const ChildReport& from) {
    // Sessions meet on start and program. The counts of a pair found on both sides are summed, and
    // the mode is whichever was seen last, so `from` wins. For example, ("add", 100) with 3 right
    // in `into` and 2 right in `from` becomes one session with 5 right. The map also leaves the
    // sessions sorted by start, then program.
    std::map<std::pair<int64_t, std::string>, SessionSummary> sessions;
    // as_const makes both pointers const, so that they fit one initializer list.
    for (const std::vector<SessionSummary>* list :
         {&std::as_const(into.sessions), &from.sessions}) {
        for (const SessionSummary& s : *list) {
            SessionSummary& merged = sessions[{s.start, s.program}];
            merged.start = s.start;
            merged.program = s.program;
            merged.mode = s.mode;
            merged.right += s.right;
            merged.wrong += s.wrong;
            merged.answersShown += s.answersShown;
            merged.skipped += s.skipped;
        }
    }
    // The map holds copies, so `into` can be cleared before it is refilled.
    into.sessions.clear();
    for (auto& [key, s] : sessions) {
        // The score is recomputed from the summed right answers, clamped to 32767 so that the
        // int16_t cast cannot wrap.
        s.score = zotal::Points(static_cast<int16_t>(std::min(s.right, 32767)));
        into.sessions.push_back(s);
    }
    // Level uses are summed per program, level and mode, then rebuilt in key order.
    std::map<std::tuple<std::string, int, char>, int> levels;
    for (const std::vector<LevelUse>* list : {&std::as_const(into.levels), &from.levels}) {
        for (const LevelUse& l : *list) {
            levels[{l.program, l.level, l.mode}] += l.problems;
        }
    }
    into.levels.clear();
    for (const auto& [key, count] : levels) {
        into.levels.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), count});
    }
    into.helps.problems += from.helps.problems;
    into.helps.picture += from.helps.picture;
    into.helps.answer += from.helps.answer;
    into.helps.table += from.helps.table;
    into.problems += from.problems;
}

// The folders' records the server does not have, as reports per class and child, with the
// answers each adds to the detective's.
struct FolderPart {
    // Keyed by class and name, like the server's children, so the two sides can merge.
    std::map<ChildKey, ChildReport> reports;
    // Only the answers AnsweredProblemOf accepts.
    std::map<ChildKey, std::vector<zotal::AnswerRecord>> records;  // for the detective
};

// Asks the server, 5000 UUIDs per query, which folder records it holds. For example, 12000 records
// take three queries: 0–4999, 5000–9999 and 10000–11999. An id that is not 36 hex digits and
// dashes is never sent, so it counts as absent. The loop stops at the first failed query, leaving
// `found` partial; LoadReports then discards it.
std::set<std::string> OnServer(PgConnection& connection,
                               const std::vector<zotal::AnswerRecord>& records,
                               PgOutcome& outcome) {
    std::set<std::string> found;
    constexpr std::size_t Chunk = 5000;
    for (std::size_t from = 0; from < records.size() && outcome.ok(); from += Chunk) {
        std::string array = "{";
        for (std::size_t i = from; i < std::min(records.size(), from + Chunk); ++i) {
            const std::string& uuid = records[i].uuid;
            if (uuid.size() == 36 &&
                uuid.find_first_not_of("0123456789abcdefABCDEF-") == std::string::npos) {
                // The array already holds "{", so every UUID but the first gets a comma before it.
                array += (array.size() > 1 ? "," : "") + uuid;
            }
        }
        array += "}";
        PgResult result(nullptr, PQclear);
        outcome = connection.Run("SELECT id::text FROM zotal.answers WHERE id = ANY($1::uuid[])",
                                 {array}, result);
        for (int row = 0; outcome.ok() && row < PQntuples(result.get()); ++row) {
            found.insert(Text(result, row, 0));
        }
    }
    return found;
}

// Keeps the records the server lacks and those of `className` (all classes when it is empty). It
// groups them by class so that each class's reports are built apart, and stamps each report with
// its class.
FolderPart ReadFolderPart(const std::vector<zotal::AnswerRecord>& records,
                          const std::set<std::string>& onServer, const std::string& className) {
    std::map<std::string, std::vector<zotal::AnswerRecord>> perClass;
    for (const zotal::AnswerRecord& r : records) {
        if (onServer.count(r.uuid) == 0 && (className.empty() || r.className == className)) {
            perClass[r.className].push_back(r);
        }
    }
    FolderPart part;
    for (const auto& [name, own] : perClass) {
        for (ChildReport& report : BuildReports(own)) {
            report.className = name;
            // emplace keeps the first report when a class and name repeat.
            part.reports.emplace(KeyOf(report), std::move(report));
        }
        for (const zotal::AnswerRecord& r : own) {
            if (AnsweredProblemOf(r)) {
                part.records[{name, r.child}].push_back(r);
            }
        }
    }
    return part;
}

// Turns the fault into one sentence that names the server and, where known, how to set it right.
std::string ServerProblem(const std::string& server, const PgOutcome& outcome) {
    std::string line = "the school server (" + history::ServerName(server) + ")";
    switch (outcome.fault) {
        case history::PgFault::NoGrant:
            return line + " does not let this login read the answers (" + outcome.why +
                   "): a teacher's login is in zotal_teacher";
        case history::PgFault::NoSchema:
            return line + " has no Zotal schema: run zotal-report --setup-server";
        case history::PgFault::LoginRefused:
            return line + " refused the login (" + outcome.why + ")";
        default:
            return line + " cannot be read (" + outcome.why + ")";
    }
}

}  // namespace

std::string ConfiguredServer() {
    // Problems in the configuration are left out here.
    std::vector<std::string> ignored;
    return zotal::LoadConfiguration(zotal::ProcessEnvironment(), ignored).server;
}

// Runs the sessions, levels and helps queries in turn, each only when the one before succeeded.
// The lambda finds or creates the child by class and name, so a child seen by several queries
// stays one report. Any failure returns nothing rather than a partial list. Success returns the
// reports in class, then name order.
std::vector<ChildReport> ServerSummaries(PgConnection& connection, const std::string& className,
                                         PgOutcome& outcome) {
    std::map<ChildKey, ChildReport> children;
    const auto child = [&children](const PgResult& r, int row) -> ChildReport& {
        ChildReport& report = children[{Text(r, row, 0), Text(r, row, 1)}];
        report.className = Text(r, row, 0);
        report.child = Text(r, row, 1);
        return report;
    };
    PgResult result(nullptr, PQclear);
    outcome = connection.Run(SessionsSql, {className}, result);
    for (int row = 0; outcome.ok() && row < PQntuples(result.get()); ++row) {
        SessionSummary s;
        s.start = Long(result, row, 2);
        s.program = Text(result, row, 3);
        s.mode = Letter(Text(result, row, 4));
        s.right = Int(result, row, 5);
        s.wrong = Int(result, row, 6);
        s.answersShown = Int(result, row, 7);
        s.skipped = Int(result, row, 8);
        s.score = zotal::Points(static_cast<int16_t>(std::min(s.right, 32767)));
        child(result, row).sessions.push_back(s);
    }
    if (outcome.ok()) {
        outcome = connection.Run(LevelsSql, {className}, result);
    }
    for (int row = 0; outcome.ok() && row < PQntuples(result.get()); ++row) {
        child(result, row)
            .levels.push_back({Text(result, row, 2), Int(result, row, 3),
                               Letter(Text(result, row, 4)), Int(result, row, 5)});
    }
    if (outcome.ok()) {
        outcome = connection.Run(HelpsSql, {className}, result);
    }
    for (int row = 0; outcome.ok() && row < PQntuples(result.get()); ++row) {
        ChildReport& report = child(result, row);
        report.problems = Int(result, row, 2);
        report.helps = {Int(result, row, 3), Int(result, row, 4), Int(result, row, 5),
                        Int(result, row, 6)};
    }
    std::vector<ChildReport> reports;
    if (!outcome.ok()) {
        return reports;
    }
    for (auto& [key, report] : children) {
        reports.push_back(std::move(report));
    }
    return reports;
}

// Rows whose outcome or source name is not recognised are dropped, so the diagnosis sees only
// answers it can read.
std::vector<zotal::AnswerRecord> ServerAnswers(PgConnection& connection,
                                               const std::string& className,
                                               const std::string& child, PgOutcome& outcome) {
    std::vector<zotal::AnswerRecord> answers;
    PgResult result(nullptr, PQclear);
    outcome = connection.Run(AnswersSql, {className, child}, result);
    for (int row = 0; outcome.ok() && row < PQntuples(result.get()); ++row) {
        zotal::AnswerRecord record;
        record.program = Text(result, row, 0);
        record.top = Int(result, row, 1);
        record.bottom = Int(result, row, 2);
        record.third = Int(result, row, 3);
        record.answer = Text(result, row, 4);
        record.time = Long(result, row, 6);
        record.level = Int(result, row, 7);
        if (zotal::OutcomeFromName(Text(result, row, 5), record.outcome) &&
            zotal::SourceFromStored(Text(result, row, 8), record)) {
            answers.push_back(std::move(record));
        }
    }
    return answers;
}

LoadedReports LoadReports(const ReportSource& source) {
    LoadedReports loaded;
    const history::History read = ReadFolders(source.folders);
    loaded.skipped = read.skipped;
    // Without a server, `records` counts every folder record of the class. All classes are built
    // in one go. A single class goes through ReadFolderPart with nothing on the server, so that it
    // is filtered by class.
    if (source.server.empty()) {
        for (const zotal::AnswerRecord& r : read.records) {
            loaded.records += source.className.empty() || r.className == source.className;
        }
        if (source.className.empty()) {
            loaded.reports = BuildReports(read.records);
            return loaded;
        }
        for (auto& [key, report] : ReadFolderPart(read.records, {}, source.className).reports) {
            loaded.reports.push_back(std::move(report));
        }
        return loaded;
    }

    PgConnection connection;
    PgOutcome outcome = connection.Open(source.server, {});
    std::set<std::string> onServer;
    if (outcome.ok() && !read.records.empty()) {
        onServer = OnServer(connection, read.records, outcome);
    }
    std::vector<ChildReport> server;
    if (outcome.ok()) {
        server = ServerSummaries(connection, source.className, outcome);
    }
    // After a failure, every folder record counts as folder-only and the server's partial sums are
    // dropped. The report then rests on the folders alone.
    if (!outcome.ok()) {
        loaded.skipped.push_back(ServerProblem(source.server, outcome));
        onServer.clear();
        server.clear();
    }
    FolderPart folders = ReadFolderPart(read.records, onServer, source.className);

    std::map<ChildKey, ChildReport> all;
    // These children's answers must be fetched from the server for their diagnosis.
    std::set<ChildKey> fromServer;
    for (ChildReport& report : server) {
        fromServer.insert(KeyOf(report));
        all.emplace(KeyOf(report), std::move(report));
    }
    for (auto& [key, report] : folders.reports) {
        const auto [at, added] = all.emplace(key, report);
        // A child found in both places is merged. The folder side holds only records the server
        // lacks, so nothing is counted twice.
        if (!added) {
            Merge(at->second, report);
        }
    }
    for (auto& [key, report] : all) {
        loaded.records += static_cast<std::size_t>(report.problems);
        std::vector<zotal::AnswerRecord> answers;
        // Once a fetch fails, `outcome` stays failed. No later child is fetched, its diagnosis
        // uses folder answers only, and the problem is reported once.
        if (fromServer.count(key) != 0 && outcome.ok()) {
            answers = ServerAnswers(connection, key.first, key.second, outcome);
            if (!outcome.ok()) {
                loaded.skipped.push_back(ServerProblem(source.server, outcome));
            }
        }
        const auto& local = folders.records[key];
        answers.insert(answers.end(), local.begin(), local.end());
        // The detective hears the answers in the order they came, wherever they were read.
        std::vector<const zotal::AnswerRecord*> ordered;
        for (const zotal::AnswerRecord& r : answers) {
            ordered.push_back(&r);
        }
        // The stable sort keeps server answers before folder answers of the same time. The
        // pointers stay valid because `answers` is not changed afterwards.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto* a, const auto* b) { return a->time < b->time; });
        Diagnose(report, ordered);
        loaded.reports.push_back(std::move(report));
    }
    // By name as the folders' reports are, then class.
    std::stable_sort(loaded.reports.begin(), loaded.reports.end(),
                     [](const ChildReport& a, const ChildReport& b) {
                         return std::tie(a.child, a.className) < std::tie(b.child, b.className);
                     });
    return loaded;
}

// With an empty `className`, OfClass matches every class, so the child is deleted wherever it
// appears. $1 is the class and $2 the child. The count comes from PQcmdTuples.
int RemoveOnServer(const std::string& server, const std::string& className,
                   const std::string& child, std::string& problem) {
    PgConnection connection;
    PgOutcome outcome = connection.Open(server, {});
    PgResult result(nullptr, PQclear);
    if (outcome.ok()) {
        outcome =
            connection.Run("DELETE FROM zotal.answers WHERE child = $2 AND " + std::string(OfClass),
                           {className, child}, result);
    }
    if (!outcome.ok()) {
        problem = ServerProblem(server, outcome);
        return -1;
    }
    return std::stoi(PQcmdTuples(result.get()));
}

// Exit status 2 for a missing connection string, one holding a password, or a failed setup; 0 with
// the setup's lines otherwise. The password check runs before any connection is tried.
int SetUpServerCommand(const std::string& conninfo) {
    if (conninfo.empty()) {
        std::fprintf(stderr,
                     "zotal-report: no server: give a connection string, or set server in the "
                     "configuration\n");
        return 2;
    }
    if (zotal::HoldsPassword(conninfo)) {
        std::fprintf(stderr,
                     "zotal-report: the connection string must not hold a password: keep it in "
                     "~/.pgpass or a service file\n");
        return 2;
    }
    PgConnection connection;
    PgOutcome outcome = connection.Open(conninfo, {});
    std::vector<std::string> lines;
    if (outcome.ok()) {
        lines = history::SetUpServer(connection, outcome);
    }
    // The name is read after Open whatever happened, since both the error and the success messages
    // print it.
    const std::string name = connection.Name();
    if (!outcome.ok()) {
        std::fprintf(stderr, "zotal-report: the school server (%s): not set up: %s\n", name.c_str(),
                     outcome.why.c_str());
        return 2;
    }
    std::printf("school server (%s):\n", name.c_str());
    for (const std::string& line : lines) {
        std::printf("  %s\n", line.c_str());
    }
    return 0;
}

}  // namespace report
