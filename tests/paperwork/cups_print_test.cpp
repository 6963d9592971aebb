// Worksheets through the real Qt print path to a print service of the test's own, read back
// from the page the queue received.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>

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

// A worksheet that never reaches the service leaves the problem file with the last printed
// sheet (a later correction checks the problems the child has on paper), and an earlier page
// saved for want of a printer as it was.
TEST(PrintService, ACancelledOrRefusedJobLeavesTheProblemFileAndTheEarlierPage) {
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
    const std::string earlier = "%PDF- an earlier worksheet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.admin != '\0') {
            cups.Admin(c.admin);
        }
        PrintingProgram p(zotal::Addition, 3);
        const std::string problems = p.ProblemFile();
        const std::filesystem::path pdf = paperwork::WorksheetPdfPath(p.f.program).toStdString();
        std::ofstream(pdf, std::ios::binary) << earlier;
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
        EXPECT_EQ(p.ProblemFile(), problems);
        EXPECT_EQ(p.f.ReadFile(pdf.filename().string()), earlier);
        const std::string jobs = cups.Admin("lpstat -W all -o");
        EXPECT_EQ(jobs.find("worksheet-"), std::string::npos) << jobs;
    }
}

// Each job answers for its own hand-over: a refused job's error is not reported again for the
// next one, and one that went does not hide the failure of the next.
TEST(PrintService, EachJobReportsItsOwnHandOver) {
    paperwork_test::PrivatePrintService cups;
    ASSERT_TRUE(cups.Running());

    struct Step {
        const char* name;
        const char* admin;
        const char* error;  // none: the page arrives and nothing is said
    };
    const Step steps[] = {
        {"Refused", "cupsreject worksheet", "Print Job Aborted"},
        {"TakenAfterARefusal", "cupsaccept worksheet", nullptr},
        {"RefusedAfterOneThatWent", "cupsreject worksheet", "Print Job Aborted"},
    };
    PrintingProgram p(zotal::Subtraction, 2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        cups.Admin(step.admin);
        std::filesystem::remove(cups.Page());
        p.f.messages.clear();
        p.title->CmPaperworkPrint();
        if (step.error == nullptr) {
            EXPECT_TRUE(p.f.messages.empty()) << p.f.messages.front().first.toStdString();
            EXPECT_TRUE(cups.WaitForPage()) << cups.Admin("lpstat -W all -o");
            continue;
        }
        ASSERT_EQ(p.f.messages.size(), 1u);
        EXPECT_EQ(p.f.messages[0].first, step.error);
        EXPECT_EQ(p.f.messages[0].second, "Printer Error");
    }
}

// The service takes the job but not its page: the job is taken back, and what is reported is
// the page's refusal, not the answer to the taking back (which succeeds).
TEST(PrintService, APageTheServiceDoesNotTakeIsReported) {
    paperwork_test::PrivatePrintService cups(4096);  // bytes; a worksheet's page is larger
    ASSERT_TRUE(cups.Running());
    PrintingProgram p(zotal::Addition, 4);
    p.title->CmPaperworkPrint();
    ASSERT_EQ(p.f.messages.size(), 1u);
    EXPECT_EQ(p.f.messages[0].first, "Disk Full");
    EXPECT_EQ(p.f.messages[0].second, "Printer Error");
    const std::string pending = cups.Admin("lpstat -W not-completed -o");
    EXPECT_EQ(pending.find("worksheet-"), std::string::npos) << pending;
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
