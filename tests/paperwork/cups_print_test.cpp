// Worksheets through the real Qt print path to a print service of the test's own, read back
// from the page the queue received.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "paperwork/print_worksheet.h"
#include "paperwork_fixture.h"
#include "platform/print_abort_box.h"
#include "print_service.h"

namespace {

using paperwork_test::AsRow;
using paperwork_test::ExpectedRows;
using paperwork_test::PrintingProgram;

struct SheetCase {
    const char* name;
    const zotal::Variant* variant;
    int level;
    bool threeRows;
    bool fourDigits;
};

// One service for all cases: starting cupsd is the slow part.
TEST(PrintService, PrintsHeadingAndRowsOfTheProblemFile) {
    paperwork_test::PrivatePrintService cups;
    ASSERT_TRUE(cups.Running());

    const SheetCase cases[] = {
        {"SubtractionTwoRows", &zotal::Subtraction, 3, false, false},
        {"AdditionThreeRows", &zotal::Addition, 4, true, false},
        {"SubtractionFourDigits", &zotal::Subtraction, 5, false, true},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(cups.Page());
        PrintingProgram p(*c.variant, c.level);
        p.title->CmPaperworkPrint();
        EXPECT_TRUE(p.f.messages.empty()) << p.f.messages.front().first.toStdString();
        ASSERT_TRUE(cups.WaitForPage()) << cups.Admin("lpstat -W all -o");
        EXPECT_FALSE(
            std::filesystem::exists(paperwork::WorksheetPdfPath(p.f.program).toStdString()));

        const std::vector<std::string> lines = paperwork_test::PdfLines(cups.Page());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(paperwork_test::Squeezed(lines.front()),
                  paperwork_test::Squeezed(std::string(zotal::Text(p.f.program.settings.Caption))));
        std::vector<std::string> rows;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            rows.push_back(AsRow(lines[i]));
        }
        EXPECT_EQ(rows,
                  ExpectedRows(p.ProblemFile(), c.variant->Subtracts(), c.threeRows, c.fourDigits));
    }
}

TEST(PrintService, JobNameIsTheWorksheetsAndAPausedQueueKeepsTheJob) {
    paperwork_test::PrivatePrintService cups;
    ASSERT_TRUE(cups.Running());
    cups.Admin("cupsdisable worksheet");

    PrintingProgram p(zotal::Subtraction, 1);
    p.title->CmPaperworkPrint();
    EXPECT_TRUE(p.f.messages.empty());
    const std::string pending = cups.Admin("lpstat -o -W not-completed");
    EXPECT_NE(pending.find("worksheet-1"), std::string::npos) << pending;
    EXPECT_FALSE(std::filesystem::exists(cups.Page()));

    cups.Admin("cupsenable worksheet");
    EXPECT_TRUE(cups.WaitForPage());
    EXPECT_EQ(cups.JobName(), "Zotal.xxx");
}

TEST(PrintService, ACancelledOrRefusedJobIsAbortedAndTheProblemFileStays) {
    paperwork_test::PrivatePrintService cups;
    ASSERT_TRUE(cups.Running());

    struct Case {
        const char* name;
        bool cancel;
        const char* admin;
    };
    const Case cases[] = {
        {"CancelBeforeTheHandOver", true, ""},
        {"QueueRejectsJobs", false, "cupsreject worksheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.admin != '\0') {
            cups.Admin(c.admin);
        }
        PrintingProgram p(zotal::Addition, 3);
        if (c.cancel) {
            QTimer::singleShot(0, [] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<platform::TPrintAbortBox*>(w)) {
                        box->reject();
                    }
                }
            });
        }
        p.title->CmPaperworkPrint();
        ASSERT_EQ(p.f.messages.size(), 1u);
        EXPECT_EQ(p.f.messages[0].first, "Print Job Aborted");
        EXPECT_EQ(p.f.messages[0].second, "Printer Error");
        // The new picks are in the problem file all the same.
        EXPECT_NE(p.ProblemFile(), std::string(180, ' '));
        const std::string jobs = cups.Admin("lpstat -W all -o");
        EXPECT_EQ(jobs.find("worksheet-"), std::string::npos) << jobs;
    }
}

TEST(PrintService, AServiceGoneBeforeTheHandOverIsAGeneralError) {
    paperwork_test::PrivatePrintService cups;
    ASSERT_TRUE(cups.Running());
    PrintingProgram p(zotal::Subtraction, 4);
    QTimer::singleShot(0, [&] { cups.Stop(); });
    p.title->CmPaperworkPrint();
    ASSERT_EQ(p.f.messages.size(), 1u);
    EXPECT_EQ(p.f.messages[0].first, "General Error");
    EXPECT_EQ(p.f.messages[0].second, "Printer Error");
}

}  // namespace
