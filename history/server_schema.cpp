/*
 * Reads the server's state with one query (schema, answers table, version table, the two roles,
 * and the schema version), runs the schema script, reads the state again, and reports each item by
 * comparing the two readings. ServerVersion serves both ReadState and outside callers; a missing
 * version table reads as version 0, not as a fault. SetUpServer leaves a server newer than
 * ServerSchemaVersion untouched. Every step hands its fault out through `outcome`, and any fault
 * makes SetUpServer answer no lines.
 */
#include "server_schema.h"

namespace history {

namespace {

// Each bool is one column of StateSql, in the same order; version stays 0 when there is no version
// table.
struct ServerState {
    bool schema = false;
    bool answers = false;
    bool versionTable = false;
    bool pupil = false;
    bool teacher = false;
    int version = 0;
};

constexpr const char* StateSql =
    "SELECT EXISTS (SELECT FROM pg_namespace WHERE nspname = 'zotal'), "
    "to_regclass('zotal.answers') IS NOT NULL, "
    "to_regclass('zotal.schema_version') IS NOT NULL, "
    "EXISTS (SELECT FROM pg_roles WHERE rolname = 'zotal_pupil'), "
    "EXISTS (SELECT FROM pg_roles WHERE rolname = 'zotal_teacher')";

// PostgreSQL sends a boolean in text form as "t" or "f"; only row 0 is read, and StateSql, a
// SELECT with no FROM, gives exactly one row.
bool True(const PgResult& result, int column) {
    return std::string_view(PQgetvalue(result.get(), 0, column)) == "t";
}

bool ReadState(PgConnection& connection, ServerState& state, PgOutcome& outcome) {
    PgResult result(nullptr, PQclear);
    outcome = connection.Run(StateSql, {}, result);
    if (!outcome.ok()) {
        return false;
    }
    state.schema = True(result, 0);
    state.answers = True(result, 1);
    state.versionTable = True(result, 2);
    state.pupil = True(result, 3);
    state.teacher = True(result, 4);
    // The version is queried only when its table exists. ServerVersion overwrites `outcome`, so a
    // failed read (-1) makes ReadState answer false, and SetUpServer never sees -1.
    state.version = state.versionTable ? ServerVersion(connection, outcome) : 0;
    return outcome.ok();
}

// An item there before reads "there already" whatever came after; one absent both times reads
// "missing". For example, ("role zotal_pupil", false, true) gives "role zotal_pupil: made".
std::string Line(const std::string& what, bool before, bool after) {
    return what + ": " + (before ? "there already" : after ? "made" : "missing");
}

}  // namespace

int ServerVersion(PgConnection& connection, PgOutcome& outcome) {
    PgResult result(nullptr, PQclear);
    outcome =
        connection.Run("SELECT coalesce(max(version), 0) FROM zotal.schema_version", {}, result);
    // A missing table means there is no schema yet: the fault is cleared and the version is 0.
    if (outcome.fault == PgFault::NoSchema) {
        outcome = {};
        return 0;
    }
    if (!outcome.ok() || PQntuples(result.get()) != 1) {
        return -1;
    }
    // coalesce turns the max of an empty table (NULL) into 0, so the text is always a number here.
    return std::stoi(PQgetvalue(result.get(), 0, 0));
}

std::vector<std::string> SetUpServer(PgConnection& connection, PgOutcome& outcome) {
    ServerState before;
    if (!ReadState(connection, before, outcome)) {
        return {};
    }
    if (before.version > ServerSchemaVersion) {
        outcome = {PgFault::Other, "",
                   "the server's Zotal schema is version " + std::to_string(before.version) +
                       ", newer than this program's " + std::to_string(ServerSchemaVersion) +
                       ": nothing was changed"};
        return {};
    }
    outcome = connection.RunScript(ServerSchemaSql());
    if (!outcome.ok()) {
        connection.RunScript("ROLLBACK");  // the script's transaction, if it is still open
        return {};
    }
    ServerState after;
    if (!ReadState(connection, after, outcome)) {
        return {};
    }
    std::vector<std::string> lines = {
        Line("schema zotal", before.schema, after.schema),
        Line("table zotal.answers", before.answers, after.answers),
        Line("table zotal.schema_version", before.versionTable, after.versionTable),
        Line("role zotal_pupil", before.pupil, after.pupil),
        Line("role zotal_teacher", before.teacher, after.teacher),
        "grants: zotal_pupil adds answers and reads none; zotal_teacher reads and deletes them",
    };
    // before 0 and after 1 gives "schema version: 1 (new)"; 1 and 1 gives "(as it was)".
    lines.push_back("schema version: " + std::to_string(after.version) +
                    (before.version == after.version ? std::string(" (as it was)")
                     : before.version == 0           ? std::string(" (new)")
                                           : " (was " + std::to_string(before.version) + ")"));
    return lines;
}

}  // namespace history
