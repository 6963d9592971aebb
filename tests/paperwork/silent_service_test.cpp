// A print service that takes the connection and never answers: the window goes on with the
// job's box up, Cancel ends the wait, and once the answer limit has passed the page is saved as
// the PDF, as when there is no printer. (The limit is ten seconds in the programs, shorter here.)

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "paperwork/print_worksheet.h"
#include "paperwork_fixture.h"
#include "platform/print_abort_box.h"
#include "platform/printer.h"
#include "print_service.h"

namespace {

using paperwork_test::PrintingProgram;
namespace fs = std::filesystem;

platform::TPrintAbortBox* OpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<platform::TPrintAbortBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

class SilentService : public ::testing::Test {
  protected:
    SilentService() { platform::TGPrinter::SetAnswerLimit(std::chrono::milliseconds(1500)); }
    ~SilentService() override { platform::TGPrinter::SetAnswerLimit(std::chrono::seconds(10)); }

    paperwork_test::SilentPrintService silent;
};

TEST_F(SilentService, TheJobGivesUpAndSavesThePage) {
    ASSERT_TRUE(silent.Listening());
    PrintingProgram p(zotal::Subtraction, 3);
    bool boxUpWhileWaiting = false;
    // Runs at the first moment the job lets events through: while the service is asked.
    QTimer::singleShot(0, [&] { boxUpWhileWaiting = OpenBox() != nullptr; });
    p.title->CmPaperworkPrint();
    EXPECT_TRUE(boxUpWhileWaiting);
    EXPECT_EQ(OpenBox(), nullptr);

    const fs::path pdf = paperwork::WorksheetPdfPath(p.f.program).toStdString();
    ASSERT_EQ(p.f.messages.size(), 1u);
    EXPECT_EQ(p.f.messages[0].second, "Print");
    EXPECT_TRUE(p.f.messages[0].first.startsWith("The print service did not answer"))
        << p.f.messages[0].first.toStdString();
    EXPECT_TRUE(p.f.messages[0].first.contains(QString::fromStdString(pdf.string())));
    // The saved page is the worksheet the problem file now holds.
    const std::vector<std::string> lines = paperwork_test::PdfLines(pdf);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(paperwork_test::AsRow(lines[i]));
    }
    EXPECT_EQ(rows, paperwork_test::ExpectedRows(p.ProblemFile(), true, false, false));
}

TEST_F(SilentService, CancelEndsTheWaitAndKeepsTheProblemFile) {
    ASSERT_TRUE(silent.Listening());
    PrintingProgram p(zotal::Addition, 2);
    QTimer::singleShot(0, [] {
        if (platform::TPrintAbortBox* box = OpenBox()) {
            box->reject();
        }
    });
    p.title->CmPaperworkPrint();
    ASSERT_EQ(p.f.messages.size(), 1u);
    EXPECT_EQ(p.f.messages[0].first, "Print Job Aborted");
    EXPECT_EQ(p.f.messages[0].second, "Printer Error");
    EXPECT_EQ(p.ProblemFile(), std::string(180, ' '));
    EXPECT_FALSE(fs::exists(paperwork::WorksheetPdfPath(p.f.program).toStdString()));
}

}  // namespace
