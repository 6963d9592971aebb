// Paperwork Print where no print service answers: the page becomes a PDF in the working folder.
// And what the kit's printer does around a job: the progress box, Cancel, a close of the title
// window during the job, and the failures it reports.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>

#include "kit/file_size_limit.h"
#include "paperwork/print_worksheet.h"
#include "paperwork_fixture.h"
#include "platform/control_name.h"
#include "platform/dialog.h"
#include "platform/print_abort_box.h"
#include "platform/printer.h"
#include "print_service.h"
#include "ui/commands.h"

namespace {

using paperwork_test::AsRow;
using paperwork_test::ExpectedRows;
using paperwork_test::PrintingProgram;
namespace fs = std::filesystem;

struct Printing : PrintingProgram {
    Printing(const zotal::Variant& variant, int level, char mode = 'T')
        : PrintingProgram(variant, level, mode) {
        paperwork_test::UseNoPrintService(f.Folder());
    }
    void Print() { title->Command(ui::commands::PaperworkPrint); }
    fs::path Pdf() const { return paperwork::WorksheetPdfPath(f.program).toStdString(); }
};

platform::TPrintAbortBox* OpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<platform::TPrintAbortBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Runs `step` at the first moment the job lets events through.
void DuringTheJob(const std::function<void()>& step) {
    QTimer::singleShot(0, step);
}

TEST(WorksheetPdf, WithNoPrintServiceThePageIsSavedInTheWorkingFolder) {
    struct Case {
        const char* name;
        const zotal::Variant* variant;
        int level;
        const char* file;
        bool threeRows;
    };
    const Case cases[] = {
        {"Subtraction", &zotal::Subtraction, 0, "zosubh-worksheet.pdf", false},
        {"AdditionTwoRows", &zotal::Addition, 5, "zoaddh-worksheet.pdf", false},
        {"AdditionThreeRows", &zotal::Addition, 6, "zoaddh-worksheet.pdf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printing p(*c.variant, c.level);
        EXPECT_EQ(p.Pdf(), p.f.Folder() / c.file);
        // Twice: the second worksheet replaces the first, as in the problem file.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            p.f.messages.clear();
            p.Print();
            ASSERT_EQ(p.f.messages.size(), 1u);
            EXPECT_EQ(p.f.messages[0].second, "Print");
            EXPECT_TRUE(p.f.messages[0].first.contains(QString::fromStdString(p.Pdf().string())))
                << p.f.messages[0].first.toStdString();
            const std::vector<std::string> lines = paperwork_test::PdfLines(p.Pdf());
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(
                paperwork_test::Squeezed(lines.front()),
                paperwork_test::Squeezed(std::string(zotal::Text(p.f.program.settings.Caption))));
            std::vector<std::string> rows;
            for (std::size_t i = 1; i < lines.size(); ++i) {
                rows.push_back(AsRow(lines[i]));
            }
            EXPECT_EQ(rows,
                      ExpectedRows(p.ProblemFile(), c.variant->Subtracts(), c.threeRows, false));
        }
    }
}

// Legible, inside the printable area (the kit keeps 12 mm from every edge; a glyph may rise a
// little above its label's box, so 10 mm are checked), and in the
// proportions of the logical layout: the columns 5 characters of the 40-unit fixed-pitch face
// apart (5 x 0.602 x 40 units), the second row 50 units below the first.
TEST(WorksheetPdf, PageKeepsTheLayoutsProportionsInsideThePrintableArea) {
    Printing p(zotal::Subtraction, 3);
    p.Print();
    const paperwork_test::PdfPage page = paperwork_test::PdfWords(p.Pdf());
    ASSERT_GT(page.width, 500);  // points: A4 or Letter
    ASSERT_GT(page.height, 700);
    ASSERT_GT(page.words.size(), 12u);
    const double margin = 10 / 25.4 * 72;
    for (const auto& w : page.words) {
        SCOPED_TRACE(w.text);
        EXPECT_GE(w.left, margin - 1);
        EXPECT_GE(w.top, margin - 1);
        EXPECT_LE(w.right, page.width - margin + 1);
        EXPECT_LE(w.bottom, page.height - margin + 1);
    }
    // The first word after the heading starts the rows.
    std::size_t first = 0;
    while (first < page.words.size() && page.words[first].top < page.words[0].bottom) {
        ++first;
    }
    ASSERT_LT(first + 5, page.words.size());
    const auto& a = page.words[first];
    const auto& b = page.words[first + 1];
    const auto& below = page.words[first + 4];
    const double digitHeight = a.bottom - a.top;
    EXPECT_GT(digitHeight, 20);  // points: about 8 mm and more
    const double across = b.right - a.right;
    const double down = below.top - a.top;
    EXPECT_NEAR(across / down, 5 * 0.602 * 40 / 50, 0.1);
}

// After a correction the mode is 'P' in memory; printing puts the stored mode back first, and
// the heading names it.
TEST(WorksheetPdf, PrintingAfterACorrectionUsesTheStoredMode) {
    Printing p(zotal::Addition, 3, 'D');
    p.title->CmPaperworkCorrect();
    for (QWidget* w : p.title->findChildren<platform::TGWindow*>()) {
        w->close();
    }
    QApplication::processEvents();
    ASSERT_EQ(p.f.program.settings.Mode, 'P');
    p.Print();
    EXPECT_EQ(p.f.program.settings.Mode, 'D');
    const std::vector<std::string> lines = paperwork_test::PdfLines(p.Pdf());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Drill"), std::string::npos) << lines.front();
}

TEST(PrintJob, CancelInTheProgressBoxAbortsTheJob) {
    Printing p(zotal::Subtraction, 2);
    bool boxShown = false;
    DuringTheJob([&] {
        platform::TPrintAbortBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        boxShown = true;
        EXPECT_EQ(box->windowTitle(), "Print");
        EXPECT_EQ(box->objectName(), "PRINTABORT");
        ASSERT_NE(box->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(box->findChild<QLabel*>()->text(), "Printing in Progress");
        auto* cancel = box->findChild<QPushButton*>(platform::ControlName(platform::IdCancel));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        cancel->click();
    });
    p.Print();
    EXPECT_TRUE(boxShown);
    ASSERT_EQ(p.f.messages.size(), 1u);
    EXPECT_EQ(p.f.messages[0].first, "Print Job Aborted");
    EXPECT_EQ(p.f.messages[0].second, "Printer Error");
    EXPECT_FALSE(fs::exists(p.Pdf()));
    EXPECT_EQ(OpenBox(), nullptr);
    // The job did not go, so the problem file keeps the last printed worksheet.
    EXPECT_EQ(p.ProblemFile(), std::string(180, ' '));
}

TEST(PrintJob, QuitDuringTheJobEndsItWithoutAnotherBox) {
    Printing p(zotal::Addition, 3);
    DuringTheJob([&] { p.title->Command(ui::commands::Quit); });
    p.Print();
    EXPECT_TRUE(p.title->IsClosing());
    EXPECT_TRUE(p.f.messages.empty());
    EXPECT_FALSE(fs::exists(p.Pdf()));
    EXPECT_EQ(OpenBox(), nullptr);
}

// The second choice starts nothing: the problem file ends up holding the page printed.
TEST(PrintJob, PrintChosenAgainDuringAJobLeavesItsProblemFile) {
    Printing p(zotal::Subtraction, 3);
    std::string during;
    DuringTheJob([&] {
        during = p.ProblemFile();
        p.Print();
    });
    p.Print();
    EXPECT_EQ(during, std::string(180, ' ')) << "replaced only once the page has gone";
    EXPECT_EQ(p.f.messages.size(), 1u);  // the one saying where the page went
    ASSERT_TRUE(fs::exists(p.Pdf()));
    const std::vector<std::string> lines = paperwork_test::PdfLines(p.Pdf());
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(AsRow(lines[i]));
    }
    EXPECT_EQ(rows, ExpectedRows(p.ProblemFile(), true, false, false));
}

// A page the disk cannot take: the earlier page and the problem file stay as they were, since
// the child has the earlier sheet on paper and none of the new one.
TEST(PrintJob, APageThatCannotBeWrittenLeavesTheEarlierPageAndProblems) {
    struct Case {
        const char* name;
        bool earlierPage;
        std::function<void(const fs::path&)> block;
        std::optional<rlim_t> sizeLimit;  // the disk holds no more than this
        const char* text;
    };
    const Case cases[] = {
        // Room for the problems' 180 bytes, none for a page.
        {"NoRoom", true, [](const fs::path&) {}, 4096, "Disk Full"},
        {"AFolderInTheWay", false, [](const fs::path& pdf) { fs::create_directory(pdf); },
         std::nullopt, "General Error"},
    };
    const std::string earlier = "%PDF- an earlier worksheet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printing p(zotal::Subtraction, 1);
        if (c.earlierPage) {
            std::ofstream(p.Pdf(), std::ios::binary) << earlier;
        }
        c.block(p.Pdf());
        {
            std::optional<zotal::testing::FileSizeLimit> disk;
            if (c.sizeLimit) {
                disk.emplace(*c.sizeLimit);
            }
            p.Print();
        }
        ASSERT_EQ(p.f.messages.size(), 1u);
        EXPECT_EQ(p.f.messages[0].first, c.text);
        EXPECT_EQ(p.f.messages[0].second, "Printer Error");
        EXPECT_EQ(p.ProblemFile(), std::string(180, ' '));
        if (c.earlierPage) {
            EXPECT_EQ(p.f.ReadFile(p.Pdf().filename().string()), earlier);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(p.f.Folder()), fs::directory_iterator()), 3)
            << "the settings, the problem file and the page: no temporary file is left";
    }
}

}  // namespace
