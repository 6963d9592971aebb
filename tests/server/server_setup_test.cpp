/*
 * Checks that SetUpServer makes the Zotal schema, its tables, the group roles and their grants,
 * reports one line per step, can run again without loss, brings an older schema version up to date
 * and refuses a newer one. It also checks what the grants allow: a pupil may only add answers and
 * read the version, and a teacher may read and delete answers but not add them. Each helper opens
 * a fresh connection to the shared server as the named login, so no session state carries over
 * from one statement to the next.
 */
#include "history/server_schema.h"
#include "history/uuid.h"
#include "server_fixture.h"

namespace history::testing {
namespace {

// A failed login returns no lines and leaves its reason in outcome; otherwise SetUpServer fills
// outcome itself.
std::vector<std::string> SetUpAs(const std::string& user, PgOutcome& outcome) {
    PgConnection connection;
    outcome = connection.Open(Server().Conninfo(user), {});
    if (!outcome.ok()) {
        return {};
    }
    return SetUpServer(connection, outcome);
}

// Runs `sql` as `user`; answers the SQLSTATE ("" when it worked).
std::string StateOf(const std::string& user, const std::string& sql,
                    const std::vector<std::string>& parameters = {}) {
    PgConnection connection;
    const PgOutcome opened = connection.Open(Server().Conninfo(user), {});
    if (!opened.ok()) {
        // A failed login returns "login: " and the reason, which can never equal "" or a SQLSTATE,
        // so the caller's expectation fails with the reason shown.
        return "login: " + opened.why;
    }
    PgResult result(nullptr, PQclear);
    return connection.Run(sql, parameters, result).sqlState;
}

TEST_F(ServerTest, SetupMakesEverythingOnceAndSaysWhatItDid) {
    // From nothing: no schema, no group roles.
    ASSERT_EQ(Server().Admin("DROP SCHEMA zotal CASCADE; DROP ROLE zotal_pupil; "
                             "DROP ROLE zotal_teacher"),
              "");
    PgOutcome outcome;
    const std::vector<std::string> first = SetUpAs("postgres", outcome);
    ASSERT_TRUE(outcome.ok()) << outcome.why;
    EXPECT_EQ(first, (std::vector<std::string>{
                         "schema zotal: made",
                         "table zotal.answers: made",
                         "table zotal.schema_version: made",
                         "role zotal_pupil: made",
                         "role zotal_teacher: made",
                         "grants: zotal_pupil adds answers and reads none; zotal_teacher reads "
                         "and deletes them",
                         "schema version: 1 (new)",
                     }));
    // Dropping the roles also dropped the fixture's memberships, so they are granted again; the
    // one row inserted here lets the second setup show that it keeps data.
    ASSERT_EQ(Server().Admin("GRANT zotal_pupil TO pupil, forgetful; GRANT zotal_teacher TO "
                             "teacher; INSERT INTO zotal.answers (id, time, session_start, "
                             "set_start, program, child, level, mode, top, bottom, third, result, "
                             "answer, marks, outcome, helps, seconds, source, machine, class) "
                             "VALUES ('" +
                             NewUuid() +
                             "', 1, 1, 1, 'ZOSUBH', 'Ann', 1, 'D', 52, 17, 0, 35, '45', '', "
                             "'wrong', 0, 3, 'drill', 'pc', '4b')"),
              "");

    // Again: nothing made, nothing lost.
    const std::vector<std::string> second = SetUpAs("postgres", outcome);
    ASSERT_TRUE(outcome.ok()) << outcome.why;
    // The second run's lines come in the same order as the first's, so index 3 is the pupil role.
    EXPECT_EQ(second[0], "schema zotal: there already");
    EXPECT_EQ(second[3], "role zotal_pupil: there already");
    EXPECT_EQ(second.back(), "schema version: 1 (as it was)");
    EXPECT_EQ(Rows(), 1);

    // An older schema is brought up to date.
    ASSERT_EQ(Server().Admin("UPDATE zotal.schema_version SET version = 0"), "");
    // Version 0 counts as older and is raised to 1.
    EXPECT_EQ(SetUpAs("postgres", outcome).back(), "schema version: 1 (new)");
}

TEST_F(ServerTest, SetupRefusesANewerSchemaAndALoginThatMayNotMakeRoles) {
    ASSERT_EQ(Server().Admin("UPDATE zotal.schema_version SET version = 7"), "");
    PgOutcome outcome;
    EXPECT_TRUE(SetUpAs("postgres", outcome).empty());
    EXPECT_NE(outcome.why.find("version 7, newer than this program's 1"), std::string::npos);
    EXPECT_EQ(Server().AdminValue("SELECT version FROM zotal.schema_version"), "7");

    ASSERT_EQ(Server().Admin("DROP SCHEMA zotal CASCADE"), "");
    // The teacher may not make roles, so setup fails, and the schema it makes before the roles
    // must not be left behind.
    EXPECT_TRUE(SetUpAs("teacher", outcome).empty());
    EXPECT_FALSE(outcome.ok());
    // One transaction: nothing half made.
    EXPECT_EQ(Server().AdminValue("SELECT count(*) FROM pg_namespace WHERE nspname = 'zotal'"),
              "0");
}

TEST_F(ServerTest, APupilAddsAnswersAndCannotReadChangeOrDeleteAny) {
    constexpr const char* Insert =
        "INSERT INTO zotal.answers (id, time, session_start, set_start, program, child, level, "
        "mode, top, bottom, third, result, answer, marks, outcome, helps, seconds, source, "
        "machine, class) VALUES ($1, 1, 1, 1, 'ZOSUBH', 'Ann', 1, 'D', 52, 17, 0, 35, '45', '', "
        "'wrong', 0, 3, 'drill', 'pc', '4b') ON CONFLICT (id) DO NOTHING";
    const std::string id = NewUuid();
    EXPECT_EQ(StateOf("pupil", Insert, {id}), "");
    // ON CONFLICT (id) DO NOTHING lets a resent answer succeed without adding a second row.
    EXPECT_EQ(StateOf("pupil", Insert, {id}), "");  // sent again: kept once
    EXPECT_EQ(Rows(), 1);

    // 42501 is PostgreSQL's SQLSTATE for insufficient privilege.
    const std::string denied = "42501";
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case pupilCannot[] = {
        {"SelectAll", "SELECT * FROM zotal.answers"},
        {"SelectAName", "SELECT child FROM zotal.answers"},
        {"Update", "UPDATE zotal.answers SET answer = '35'"},
        {"Delete", "DELETE FROM zotal.answers"},
        {"Truncate", "TRUNCATE zotal.answers"},
        {"ChangeVersion", "UPDATE zotal.schema_version SET version = 9"},
    };
    for (const Case& c : pupilCannot) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StateOf("pupil", c.sql), denied);
    }
    // A pupil may read the schema version, unlike any read of the answers.
    EXPECT_EQ(StateOf("pupil", "SELECT version FROM zotal.schema_version"), "");
    EXPECT_EQ(StateOf("stranger", "SELECT id FROM zotal.answers"), denied);
    EXPECT_EQ(StateOf("teacher", Insert, {NewUuid()}), denied);
    EXPECT_EQ(StateOf("teacher", "SELECT * FROM zotal.answers"), "");
    EXPECT_EQ(StateOf("teacher", "DELETE FROM zotal.answers WHERE child = 'Ann'"), "");
    // The teacher's delete removed the only row.
    EXPECT_EQ(Rows(), 0);
}

}  // namespace
}  // namespace history::testing
