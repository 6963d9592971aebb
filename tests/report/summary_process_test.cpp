// zotal-report --summary as a script or a teacher at a terminal runs it: a process of its own,
// without any display.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>

#include "history/class_copies.h"
#include "history/history_files.h"
#include "kit/temp_folder.h"
#include "report_fixture.h"

namespace {

// status stays -1 unless the process exited normally. out and err are the whole streams decoded as
// UTF-8.
struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built binary as a separate process and waits up to 60 seconds. A timeout is recorded as
// a test failure, but the partial result is still returned.
Finished Report(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    QProcessEnvironment env = environment;
    // Without these variables the process cannot reach the display of the machine running the
    // tests, so any option that needs a display fails here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZOTAL_REPORT_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash or kill gives -1, which matches none of the expected statuses 0, 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(SummaryProcess, PrintsTheNamedProceduresOfAFolderWithoutADisplay) {
    zotal::testing::TempFolder folder;
    report::testing::WriteHistory(folder.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 1000));
    const Finished run =
        Report({QStringLiteral("--summary"), QString::fromStdString(folder.path())},
               QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The exact text is checked: the six answers of the child written by WriteHistory, four of
    // them wrong and all four reproduced by the procedure.
    EXPECT_EQ(run.out.toStdString(),
              "child: Ann\nprocedure: smaller-from-larger (4 of 4 wrong answers)\n"
              "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 "
              "contradicted=0 sheet-problems=0 sheet-telling=0 sheet-following=0\n");
}

// With no folder argument, the summary reads only the folder named by ZOTAL_DATA; Ben's folder
// counts only when it is named.
TEST(SummaryProcess, ReadsTheProgramsDataFolderByDefaultAndSeveralOnRequest) {
    zotal::testing::TempFolder data;
    zotal::testing::TempFolder other;
    report::testing::WriteHistory(data.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 1000));
    report::testing::WriteHistory(other.path(), "pc-b",
                                  report::testing::SmallerFromLargerChild("Ben", 2000));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOTAL_DATA"), QString::fromStdString(data.path()));

    Finished run = Report({QStringLiteral("--summary")}, env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("child: Ann\n"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Ben")));

    // The order of the two children is not checked, only that both appear.
    run = Report({QStringLiteral("--summary"), QString::fromStdString(data.path()),
                  QString::fromStdString(other.path())},
                 env);
    EXPECT_TRUE(run.out.contains(QStringLiteral("child: Ann\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("child: Ben\n")));

    // A mistyped folder is named, and the status says the summary is not the whole story.
    run = Report({QStringLiteral("--summary"), QString::fromStdString(data.path()),
                  QString::fromStdString((other.path() / "typo").string())},
                 env);
    // Status 2 even though the readable folder was summarised; stdout still begins with Ann's
    // summary.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("child: Ann\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("typo: no such folder"))) << run.err.toStdString();

    // An unknown option after --summary is rejected with status 2 and usage on stderr.
    run = Report({QStringLiteral("--summary"), QStringLiteral("--bogus")}, env);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage")));
}

// What every use of the command line may count on: data on stdout, messages on stderr, and the
// status 0 done, 1 nothing found, 2 bad arguments or an error.
TEST(SummaryProcess, KeepsOneContractForEveryOption) {
    zotal::testing::TempFolder data;
    zotal::testing::TempFolder empty;
    report::testing::WriteHistory(data.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 1000));
    // A 100-byte file of 'x' under pc-b's live history name is something that is not a history.
    // The unreadable-file case expects Ann still printed with status 2.
    std::ofstream(data.path() / history::LiveHistoryFile("pc-b"), std::ios::binary)
        << std::string(100, 'x');
    const QString folder = QString::fromStdString(data.path());
    // An empty folder, used for the cases that expect status 1, nothing found.
    const QString nobody = QString::fromStdString(empty.path());
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        const char* out;  // the start of what stdout says
        const char* err;  // a part of what stderr says
    };
    const Case cases[] = {
        {"Help", {QStringLiteral("--help")}, 0, "usage: zotal-report", ""},
        {"ShortHelp", {QStringLiteral("-h")}, 0, "usage: zotal-report", ""},
        {"UnknownOption", {QStringLiteral("--colour")}, 2, "", "unknown option --colour"},
        {"RemoveWithoutName", {QStringLiteral("--remove")}, 2, "", "--remove needs"},
        {"TwoAtOnce",
         {QStringLiteral("--summary"), QStringLiteral("--remove"), QStringLiteral("Ann")},
         2,
         "",
         "one at a time"},
        {"SummaryOfNothing", {QStringLiteral("--summary"), nobody}, 1, "", ""},
        {"SummaryWithAnUnreadableFile",
         {QStringLiteral("--summary"), folder},
         2,
         "child: Ann",
         "zotal-history-pc-b.sqlite: not a history file"},
        {"RemoveNobody",
         {QStringLiteral("--remove"), QStringLiteral("Zed"), nobody},
         1,
         "",
         "nothing of Zed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Finished run = Report(c.arguments, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // rfind at position 0 is 0 only when stdout begins with c.out; an empty c.out matches any
        // output.
        EXPECT_EQ(run.out.toStdString().rfind(c.out, 0), 0u) << run.out.toStdString();
        // find of an empty string returns 0, so an empty c.err accepts any stderr.
        EXPECT_NE(run.err.toStdString().find(c.err), std::string::npos) << run.err.toStdString();
        // For bad arguments with no expected output, stdout must be entirely empty, not merely
        // begin with "".
        if (c.status == 2 && std::string(c.out).empty()) {
            EXPECT_TRUE(run.out.isEmpty()) << "bad arguments print no data";
        }
    }
}

// A teacher at a machine of her own: the class folder of the configuration, and a data folder
// that was never made.
TEST(SummaryProcess, WithoutFoldersReadsTheConfiguredClassFolderToo) {
    zotal::testing::TempFolder home;
    zotal::testing::TempFolder pupils;
    zotal::testing::TempFolder classes;
    report::testing::WriteHistory(pupils.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 1000));
    // Only the class folder holds Ann's data, as a class copy of pc-a's file; pupils is never
    // named to the process.
    std::filesystem::copy_file(pupils.path() / history::LiveHistoryFile("pc-a"),
                               classes.path() / history::CopyFile("pc-a", "Ann"));
    const auto conf = home.path() / "zotal.conf";
    std::ofstream(conf) << "class_folder = " << classes.path().string() << "\nclass_folder = x\n";
    // The environment is built empty rather than copied, so the process sees only HOME and
    // ZOTAL_CONFIG. HOME is an empty temp folder, so no data folder exists under it.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QString::fromStdString(home.path()));
    env.insert(QStringLiteral("ZOTAL_CONFIG"), QString::fromStdString(conf));
    const Finished run = Report({QStringLiteral("--summary")}, env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              "child: Ann\nprocedure: smaller-from-larger (4 of 4 wrong answers)\n"
              "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 "
              "contradicted=0 sheet-problems=0 sheet-telling=0 sheet-following=0\n");
    EXPECT_EQ(run.err.toStdString(), "zotal-report: " + conf.string() +
                                         ":2: class_folder must be an absolute path, not \"x\", "
                                         "skipped\n");
}

TEST(SummaryProcess, RemovesAChildAndSaysWhatItRemovedFromEachFile) {
    zotal::testing::TempFolder data;
    zotal::testing::TempFolder classes;
    report::testing::WriteHistory(data.path(), "pc-a",
                                  report::testing::SmallerFromLargerChild("Ann", 1000));
    report::testing::WriteHistory(data.path(), "pc-b",
                                  report::testing::SmallerFromLargerChild("Ben", 2000));
    std::filesystem::copy_file(data.path() / history::LiveHistoryFile("pc-a"),
                               classes.path() / history::CopyFile("pc-a", "Ann"));
    // Ann is removed from both the data folder and the class folder in one run.
    const QStringList arguments{QStringLiteral("--remove"), QStringLiteral("Ann"),
                                QString::fromStdString(data.path()),
                                QString::fromStdString(classes.path())};
    Finished run = Report(arguments, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const std::string out = run.out.toStdString();
    // Six records, the same six answers the summary counts for this child.
    EXPECT_NE(out.find(history::LiveHistoryFile("pc-a") + ": 6 records of Ann removed\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(history::CopyFile("pc-a", "Ann") + ": removed\n"), std::string::npos) << out;
    EXPECT_NE(out.find(history::RemovalMarkerFile("Ann") + ": marker left"), std::string::npos)
        << out;
    // Ben's file pc-b holds nothing of Ann, so it must not be mentioned at all.
    EXPECT_EQ(out.find("pc-b"), std::string::npos) << out;
    EXPECT_EQ(history::RemovalTime(classes.path(), "Ann").has_value(), true);

    // The same removal again finds nothing of Ann and gives status 1.
    run = Report(arguments, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, 1) << "nothing left to remove";
}

}  // namespace

namespace {

// The checking loop's commands as a script runs them: JSON for the summary, and a checking sheet
// or a note for parents made without a display, each with the summary's exit codes.
TEST(SummaryProcess, TheCheckingLoopsCommandsRunWithoutADisplay) {
    zotal::testing::TempFolder folder;
    std::vector<zotal::AnswerRecord> records = report::testing::SmallerFromLargerChild("Ann", 1000);
    // Al has a single answer and no suspected procedure, so his JSON entry shows procedure null
    // and state none. That entry comes first in the output.
    records.push_back(report::testing::Typed("Al", "ZOSUBH", 3000, 3010, {52, 17, "35"}));
    report::testing::WriteHistory(folder.path(), "pc-a", records);
    const QString history = QString::fromStdString(folder.path());
    const auto env = QProcessEnvironment::systemEnvironment();

    Finished run = Report({QStringLiteral("--summary"), QStringLiteral("--json"), history}, env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.out.startsWith(QStringLiteral("[\n  {\"child\": \"Al\", \"class\": \"\", "
                                          "\"program\": \"ZOSUBH\", \"procedure\": null, "
                                          "\"state\": \"none\"")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("\"procedure\": \"smaller-from-larger\", "
                                        "\"state\": \"suspected\"")));
    zotal::testing::TempFolder empty;
    run = Report({QStringLiteral("--summary"), QStringLiteral("--json"),
                  QString::fromStdString(empty.path())},
                 env);
    // With nothing found, the JSON output is still a valid empty array, with status 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QStringLiteral("[]\n"));

    const QString sheet = QStringLiteral("--checking-sheet");
    const QString to = QStringLiteral("--to");
    const QString program = QStringLiteral("--program");
    // In each failing case stdout must stay empty and stderr must carry the given words. Only
    // "nothing to check" is status 1; the rest are status 2.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        const char* error;
    } cases[] = {
        {"nothing to check",
         {sheet, QStringLiteral("Al"), program, QStringLiteral("zosubh"), to, history, history},
         1,
         "nothing to check"},
        {"bad program",
         {sheet, QStringLiteral("Ann"), program, QStringLiteral("zomulh"), to, history, history},
         2,
         "zosubh or zoaddh"},
        {"missing folder",
         {sheet, QStringLiteral("Ann"), program, QStringLiteral("zosubh"), to,
          history + QStringLiteral("/typo"), history},
         2,
         "no such folder"},
        {"no --to",
         {sheet, QStringLiteral("Ann"), program, QStringLiteral("zosubh"), history},
         2,
         "needs --program and --to"},
        {"--json alone", {QStringLiteral("--json"), history}, 2, "--json goes with --summary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run = Report(c.arguments, env);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    // The nothing-to-check message is a single line of stderr.
    EXPECT_EQ(Report(cases[0].arguments, env).err.count(QLatin1Char('\n')), 1) << "one line";

    zotal::testing::TempFolder target;
    // The program is given in capitals here and in lower case in the cases above, so both are
    // accepted. --seed 3 fixes the sheet that is made.
    run = Report({sheet, QStringLiteral("Ann"), program, QStringLiteral("ZOSUBH"), to,
                  QString::fromStdString(target.path()), QStringLiteral("--seed"),
                  QStringLiteral("3"), QStringLiteral("--pdf"),
                  QString::fromStdString((target.path() / "sheet.pdf").string()), history},
                 env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("11-99 (level 3)"))) << run.out.toStdString();
    // The checking sheet writes these two files into the --to folder, beside the PDF asked for
    // with --pdf.
    for (const char* file : {"subprob.$$$", "subprob.chk", "sheet.pdf"}) {
        EXPECT_TRUE(std::filesystem::exists(target.path() / file)) << file;
    }

    // For --parents-note, --to names the PDF file itself, not a folder.
    run = Report(
        {QStringLiteral("--parents-note"), QStringLiteral("Ann"), program, QStringLiteral("zosubh"),
         to, QString::fromStdString((target.path() / "note.pdf").string()), history},
        env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(std::filesystem::exists(target.path() / "note.pdf"));
}

}  // namespace
