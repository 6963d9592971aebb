#pragma once

// Zotal's schema on the school's server (server_schema.sql, shipped beside the programs for
// `psql -f`): the table of answers, the version table, and the group roles zotal_pupil (adds
// answers, reads none) and zotal_teacher (reads and deletes). The programs push only to a
// server of their own version; an older one is brought up to date by `zotal-report
// --setup-server`, run once by the administrator.

#include <string>
#include <vector>

#include "pg_connection.h"

namespace history {

inline constexpr int ServerSchemaVersion = 1;

// The text of server_schema.sql: one transaction, safe to run again.
const std::string& ServerSchemaSql();

// The version the server's schema has: 0 when there is none, -1 (with `outcome`) when it
// cannot be read.
int ServerVersion(PgConnection& connection, PgOutcome& outcome);

// Makes or upgrades the schema and the roles; answers what it did, a line each ("role
// zotal_pupil: made"). A server of a newer version is left alone (a fault in `outcome`).
std::vector<std::string> SetUpServer(PgConnection& connection, PgOutcome& outcome);

}  // namespace history
