// The teacher's report from the school server: the same report as from the records themselves,
// one class or all, with folders beside it, removal, and zotal-report run as a teacher runs it.

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "history/server_push.h"
#include "history/uuid.h"
#include "report/report_text.h"
#include "report/server_source.h"
#include "server_fixture.h"
#include "tests/report/report_fixture.h"

namespace history::testing {
namespace {

// The state lines of VariedChild: its drill answers suggest the procedure, no sheet yet.
const std::string VariedStates =
    "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 contradicted=0 "
    "sheet-problems=0 sheet-telling=0 sheet-following=0\n"
    "state: ZOADDH none - answers=1 wrong=0 reproduced=0 contradicted=0 sheet-problems=0 "
    "sheet-telling=0 sheet-following=0\n";

using report::testing::Answer;
using report::testing::Typed;

// Adds the records to the server as a pupil's program does.
void Push(const std::vector<zotal::AnswerRecord>& records) {
    // Opens a connection as the pupil and sends all records in one statement built for their
    // count, as a pupil's program does; the ASSERTs end only this helper, not the calling test.
    PgConnection pupil;
    ASSERT_TRUE(pupil.Open(Server().Conninfo("pupil"), {}).ok());
    // PQclear is the deleter, so the libpq result is freed when this handle goes out of scope.
    PgResult result(nullptr, PQclear);
    const PgOutcome pushed =
        pupil.Run(PushStatement(records.size()), PushParameters(records), result);
    ASSERT_TRUE(pushed.ok()) << pushed.why;
}

// Takes the records by value and puts every one in the same class and on machine pc-1, so the
// report groups them under that class.
std::vector<zotal::AnswerRecord> InClass(std::vector<zotal::AnswerRecord> records,
                                         const std::string& className) {
    for (zotal::AnswerRecord& r : records) {
        r.className = className;
        r.machine = "pc-1";
    }
    return records;
}

// A child of every kind of record: two programs, several sessions, levels and modes, helps,
// answers shown, skips and Standard Test choices.
std::vector<zotal::AnswerRecord> VariedChild(const std::string& child) {
    // The report fixture's smaller-from-larger child is the base; the records added below bring a
    // second program, helps, a shown answer, a skip at level 5 and a choice in mode 'S'.
    std::vector<zotal::AnswerRecord> records = report::testing::SmallerFromLargerChild(child, 1000);
    zotal::AnswerRecord add = Typed(child, "ZOADDH", 5000, 5010, {48, 27, "75"});
    add.helpsUsed = zotal::helps::Picture | zotal::helps::Table;
    records.push_back(add);
    zotal::AnswerRecord shown = Typed(child, "ZOADDH", 5000, 5020, {38, 17, ""});
    shown.outcome = zotal::AnswerOutcome::AnswerShown;
    shown.helpsUsed = zotal::helps::Answer;
    records.push_back(shown);
    zotal::AnswerRecord skipped = Typed(child, "ZOSUBH", 7000, 7005, {70, 23, ""});
    skipped.outcome = zotal::AnswerOutcome::Skipped;
    skipped.level = 5;
    records.push_back(skipped);
    zotal::AnswerRecord choice = Typed(child, "ZOSUBH", 7000, 7010, {90, 45, "45"});
    choice.outcome = zotal::AnswerOutcome::ChoiceRight;
    choice.mode = 'S';
    records.push_back(choice);
    // Every call gives fresh ids, so pushing one child twice, as the class tests do, gives
    // distinct rows; the server would keep a repeated id only once.
    for (zotal::AnswerRecord& r : records) {
        r.uuid = history::NewUuid();
    }
    return records;
}

TEST_F(ServerTest, TheServersReportIsTheReportOfTheRecordsThemselves) {
    auto ann = InClass(VariedChild("Ann"), "4b");
    // An answer of a checking worksheet keeps its sheet on the way through the server.
    ann[1].source = zotal::ProblemSource::CheckingWorksheet;
    ann[1].sheetId = "c6553f1a0-1a2b3c4d";
    const auto ben = InClass(VariedChild("Ben"), "4b");
    Push(ann);
    Push(ben);
    std::vector<zotal::AnswerRecord> all = ann;
    all.insert(all.end(), ben.begin(), ben.end());

    // The three fields are the folders, the server's connection and the class; no folders and an
    // empty class read the server alone, across every class.
    const report::LoadedReports read = report::LoadReports({{}, Server().Conninfo("teacher"), ""});
    ASSERT_EQ(read.skipped, std::vector<std::string>{});
    // The expected reports are built straight from the same records, so any field lost or changed
    // on the way through the server shows as a difference.
    const std::vector<report::ChildReport> expected = report::BuildReports(all);
    ASSERT_EQ(read.reports.size(), expected.size());
    // records counts every record read, Ann's and Ben's together.
    EXPECT_EQ(read.records, all.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const report::ChildReport& got = read.reports[i];
        const report::ChildReport& want = expected[i];
        SCOPED_TRACE(want.child);
        EXPECT_EQ(got.child, want.child);
        // InClass put every record in 4b, so every report must say so.
        EXPECT_EQ(got.className, "4b");
        EXPECT_EQ(got.problems, want.problems);
        ASSERT_EQ(got.sessions.size(), want.sessions.size());
        for (std::size_t s = 0; s < want.sessions.size(); ++s) {
            EXPECT_EQ(got.sessions[s].start, want.sessions[s].start);
            EXPECT_EQ(got.sessions[s].program, want.sessions[s].program);
            EXPECT_EQ(got.sessions[s].mode, want.sessions[s].mode);
            EXPECT_EQ(got.sessions[s].right, want.sessions[s].right);
            EXPECT_EQ(got.sessions[s].wrong, want.sessions[s].wrong);
            EXPECT_EQ(got.sessions[s].answersShown, want.sessions[s].answersShown);
            EXPECT_EQ(got.sessions[s].skipped, want.sessions[s].skipped);
            EXPECT_EQ(got.sessions[s].score, want.sessions[s].score);
        }
        ASSERT_EQ(got.levels.size(), want.levels.size());
        for (std::size_t l = 0; l < want.levels.size(); ++l) {
            EXPECT_EQ(got.levels[l].program, want.levels[l].program);
            EXPECT_EQ(got.levels[l].level, want.levels[l].level);
            EXPECT_EQ(got.levels[l].mode, want.levels[l].mode);
            EXPECT_EQ(got.levels[l].problems, want.levels[l].problems);
        }
        EXPECT_EQ(got.helps.problems, want.helps.problems);
        EXPECT_EQ(got.helps.picture, want.helps.picture);
        EXPECT_EQ(got.helps.answer, want.helps.answer);
        EXPECT_EQ(got.helps.table, want.helps.table);
        ASSERT_EQ(got.programs.size(), want.programs.size());
        for (std::size_t p = 0; p < want.programs.size(); ++p) {
            EXPECT_EQ(report::StateLine(got.programs[p]), report::StateLine(want.programs[p]));
            EXPECT_EQ(got.programs[p].lastLevel, want.programs[p].lastLevel);
            EXPECT_EQ(got.programs[p].sessions, want.programs[p].sessions);
        }
    }
    // Ann's report comes first; her checking-sheet record must show as sheet-problems=1 in her
    // first program's state line, where VariedChild alone gives 0.
    EXPECT_NE(report::StateLine(read.reports[0].programs[0]).find("sheet-problems=1"),
              std::string::npos);
    EXPECT_EQ(report::SummaryText(read.reports), report::SummaryText(expected));
}

TEST_F(ServerTest, AChildIsAClassAndANameAndOneClassCanBeAsked) {
    Push(InClass(VariedChild("Ann"), "4a"));
    Push(InClass(VariedChild("Ann"), "4b"));
    Push(InClass(VariedChild("Cleo"), "4b"));
    const std::string teacher = Server().Conninfo("teacher");

    // The same name in two classes makes two children, in the order Ann 4a, Ann 4b, Cleo.
    const auto all = report::LoadReports({{}, teacher, ""}).reports;
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].child + " " + all[0].className, "Ann 4a");
    EXPECT_EQ(all[1].child + " " + all[1].className, "Ann 4b");

    // Asking for 4b leaves out Ann's 4a records; a class with no records gives no reports rather
    // than an error.
    const auto four_b = report::LoadReports({{}, teacher, "4b"}).reports;
    ASSERT_EQ(four_b.size(), 2u);
    EXPECT_EQ(four_b[0].child + " " + four_b[0].className, "Ann 4b");
    EXPECT_EQ(four_b[1].child, "Cleo");
    EXPECT_TRUE(report::LoadReports({{}, teacher, "5c"}).reports.empty());
}

TEST_F(ServerTest, AFoldersRecordTheServerHasCountsOnce) {
    const auto records = InClass(VariedChild("Ann"), "4b");
    // If VariedChild gave 12 records, the first 6 would be on the server and all 12 in the folder;
    // counting both sources naively would give 18 problems, but the report must give 12.
    const std::size_t half = records.size() / 2;
    Push({records.begin(), records.begin() + static_cast<std::ptrdiff_t>(half)});
    report::testing::WriteHistory(temp.path(), "pc-1", records);  // all of them, half sent

    const report::LoadedReports read =
        report::LoadReports({{report::Folder(temp.path())}, Server().Conninfo("teacher"), ""});
    ASSERT_EQ(read.skipped, std::vector<std::string>{});
    ASSERT_EQ(read.reports.size(), 1u);
    EXPECT_EQ(read.reports[0].problems, static_cast<int>(records.size()));
    // The combined report must read exactly as the folder alone reads for class 4b.
    EXPECT_EQ(report::SummaryText(read.reports),
              report::SummaryText(
                  report::LoadReports({{report::Folder(temp.path())}, "", "4b"}).reports));
}

TEST_F(ServerTest, ATeacherRemovesAChildOnTheServerAndAPupilCannot) {
    Push(InClass(VariedChild("Ann"), "4a"));
    Push(InClass(VariedChild("Ann"), "4b"));
    Push(InClass(VariedChild("Ben"), "4b"));
    // each is one child's record count; three children were pushed, so the table starts with 3 *
    // each rows.
    const int each = static_cast<int>(VariedChild("x").size());
    std::string problem;
    // A pupil's login cannot read the answers, so removal returns -1, puts the reason in problem
    // and removes nothing.
    EXPECT_EQ(report::RemoveOnServer(Server().Conninfo("pupil"), "", "Ann", problem), -1);
    EXPECT_NE(problem.find("does not let this login read"), std::string::npos) << problem;
    EXPECT_EQ(Rows(), 3 * each);

    // With class 4b, only Ann's 4b records go and her 4a records remain.
    EXPECT_EQ(report::RemoveOnServer(Server().Conninfo("teacher"), "4b", "Ann", problem), each);
    EXPECT_EQ(Rows("child = 'Ann'"), each);
    // An empty class removes the child in every class, here Ann's remaining 4a records, which
    // leaves Ben's.
    EXPECT_EQ(report::RemoveOnServer(Server().Conninfo("teacher"), "", "Ann", problem), each);
    EXPECT_EQ(Rows(), each);
}

// status stays -1 unless the program exited normally.
struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// A missing file reads as an empty string.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// zotal-report as a teacher runs it: the configuration in ZOTAL_CONFIG, an empty home, no
// display.
Finished Report(const std::filesystem::path& temp, const std::string& conf,
                const std::string& arguments) {
    const std::filesystem::path home = temp / "home";
    std::filesystem::create_directories(home);
    std::ofstream(temp / "zotal.conf") << conf;
    // env -i clears the whole environment, so only HOME and ZOTAL_CONFIG reach the program.
    // ZOTAL_REPORT_BINARY must be a string literal, joined at compile time with the literals
    // beside it. The arguments pass through the shell as they are, so the caller quotes anything
    // that holds spaces.
    const std::string command = "env -i HOME=" + home.string() +
                                " ZOTAL_CONFIG=" + (temp / "zotal.conf").string() +
                                " " ZOTAL_REPORT_BINARY " " + arguments + " >" +
                                (temp / "out").string() + " 2>" + (temp / "err").string();
    // std::system returns a wait status; WIFEXITED and WEXITSTATUS turn it into the exit code, and
    // a program killed by a signal gives -1.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(temp / "out"), Slurp(temp / "err")};
}

TEST_F(ServerTest, ZotalReportReadsTheServerAloneAndSetsItUp) {
    Push(InClass(VariedChild("Ann"), "4b"));
    const std::string teacher = "server = " + Server().Conninfo("teacher") + "\n";
    Finished run = Report(temp.path(), teacher, "--summary");
    EXPECT_EQ(run.status, 0) << run.err;
    // Ann's summary is her procedure line followed by VariedStates, because her drill answers
    // suggest the procedure and she has had no sheet yet.
    EXPECT_EQ(run.out,
              "child: Ann\nclass: 4b\nprocedure: smaller-from-larger (4 of 4 wrong answers)\n" +
                  VariedStates);
    // A class with no records on the server gives status 1, unlike the 2 of an error below.
    EXPECT_EQ(Report(temp.path(), teacher, "--summary --class 4a").status, 1);

    // A pupil's login reads nothing: one line, and the status of an error.
    run = Report(temp.path(), "server = " + Server().Conninfo("pupil") + "\n", "--summary");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("does not let this login read the answers"), std::string::npos)
        << run.err;

    // The fixture already made the schema, so setup as the superuser changes nothing and says so.
    run = Report(temp.path(), "server = " + Server().Conninfo("postgres") + "\n", "--setup-server");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("schema version: 1 (as it was)"), std::string::npos) << run.out;
    // The connection string goes in quoted as the argument; the teacher's login may not make
    // roles, so setup fails with status 2.
    run = Report(temp.path(), "", "--setup-server \"" + Server().Conninfo("teacher") + "\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("not set up"), std::string::npos) << run.err;
    // A password in the connection string must not be echoed in the error, and the message points
    // to ~/.pgpass instead.
    run = Report(temp.path(), "", "--setup-server 'host=db password=Secret7'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("Secret7"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("~/.pgpass"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace history::testing
