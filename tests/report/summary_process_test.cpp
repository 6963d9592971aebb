// zotal-report --summary as a script or a teacher at a terminal runs it: a process of its own,
// without any display.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "kit/temp_folder.h"
#include "report_fixture.h"

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

Finished Report(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    QProcessEnvironment env = environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZOTAL_REPORT_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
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
    EXPECT_EQ(run.out.toStdString(),
              "child: Ann\nprocedure: smaller-from-larger (4 of 4 wrong answers)\n");
}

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

    run = Report({QStringLiteral("--summary"), QString::fromStdString(data.path()),
                  QString::fromStdString(other.path())},
                 env);
    EXPECT_TRUE(run.out.contains(QStringLiteral("child: Ann\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("child: Ben\n")));

    // A mistyped folder is named, and the status says the summary is not the whole story.
    run = Report({QStringLiteral("--summary"), QString::fromStdString(data.path()),
                  QString::fromStdString((other.path() / "typo").string())},
                 env);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("child: Ann\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("typo: no such folder"))) << run.err.toStdString();

    run = Report({QStringLiteral("--summary"), QStringLiteral("--bogus")}, env);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage")));
}

}  // namespace
