#pragma once

// The report read from the school's server, as a teacher's login (zotal_teacher) sees it. A
// child is a class and a name. What the report shows of a child's sessions, levels and helps is
// counted by the server (GROUP BY), and a child's answers travel only for that child's diagnosis,
// one child at a time: a report over a year of a whole school holds its children's summaries,
// never the table.
//
// With folders as well, each record is counted once: a folder's record the server has (by its
// UUID) is the server's.

#include <string>
#include <vector>

#include "child_report.h"
#include "data_folders.h"
#include "history/pg_connection.h"

namespace report {

// What the report reads: folders, the server (a connection string; empty: none), and one class
// only (empty: every class).
struct ReportSource {
    std::vector<Folder> folders;
    std::string server;
    std::string className;
};

struct LoadedReports {
    std::vector<ChildReport> reports;  // by name, then class
    std::vector<std::string> skipped;  // "PLACE: why" for what could not be read
    std::size_t records = 0;
};

// Every child of the source, each with its diagnosis.
LoadedReports LoadReports(const ReportSource& source);

// The configured server, when the configuration has one (its problems are the folders' to say).
std::string ConfiguredServer();

// The children on the server (of `className` when given), counted by the server; no diagnosis.
std::vector<ChildReport> ServerSummaries(history::PgConnection& connection,
                                         const std::string& className, history::PgOutcome& outcome);

// The child's answers on the server (typed and Standard Test choices) in time order, for the
// detective: program, level, problem, answer, outcome, source and time of each.
std::vector<zotal::AnswerRecord> ServerAnswers(history::PgConnection& connection,
                                               const std::string& className,
                                               const std::string& child,
                                               history::PgOutcome& outcome);

// Deletes the child's records (of `className` when given) on the server; answers how many, or
// -1 with why in `problem`.
int RemoveOnServer(const std::string& server, const std::string& className,
                   const std::string& child, std::string& problem);

// `zotal-report --setup-server [CONNINFO]`: prints what it did; answers the exit status.
int SetUpServerCommand(const std::string& conninfo);

}  // namespace report
