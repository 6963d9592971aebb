// Every file the programs write, with a symbolic link in its place that points at another file
// of the user's (in a folder others can write to, a pupil can make one): the file pointed at and
// the link stay as they were, and one message names the file.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "kit/modal_dialog.h"
#include "paperwork/print_worksheet.h"
#include "paperwork_fixture.h"
#include "platform/control_name.h"
#include "print_service.h"
#include "ui/commands.h"

namespace {

using paperwork_test::PrintingProgram;
namespace fs = std::filesystem;

void PressSave(PrintingProgram& p) {
    EXPECT_TRUE(zotal::testing::WithModal([&] { p.title->CmOptions(); },
                                          [](QWidget& dialog) {
                                              auto* save = dialog.findChild<QAbstractButton*>(
                                                  platform::ControlName(ui::commands::Save));
                                              ASSERT_NE(save, nullptr);
                                              QTest::mouseClick(save, Qt::LeftButton);
                                          }));
}

void Print(PrintingProgram& p) {
    paperwork_test::UseNoPrintService(p.f.Folder());
    p.title->CmPaperworkPrint();
}

TEST(FileLinks, NoFileIsWrittenThroughALink) {
    struct Case {
        const char* name;
        std::function<fs::path(const PrintingProgram&)> file;
        std::function<void(PrintingProgram&)> write;
    };
    const Case cases[] = {
        {"SettingsFileOnSave", [](const auto& p) { return p.f.Folder() / "zotal.$$$"; }, PressSave},
        {"ProblemFileOnPrint",
         [](const auto& p) { return p.f.Folder() / std::string(p.f.program.variant->ProblemFile); },
         Print},
        {"WorksheetPageOnPrint",
         [](const auto& p) {
             return fs::path(paperwork::WorksheetPdfPath(p.f.program).toStdString());
         },
         Print},
    };
    const std::string grades(400, 'G');  // longer than any record, so every offset lands in it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintingProgram p(zotal::Subtraction, 2);
        const fs::path scratch = p.f.Folder() / "grades.txt";
        std::ofstream(scratch, std::ios::binary) << grades;
        fs::permissions(scratch, fs::perms::owner_read | fs::perms::owner_write);
        const fs::path file = c.file(p);
        fs::remove(file);
        fs::create_symlink(scratch, file);

        c.write(p);
        EXPECT_EQ(p.f.ReadFile("grades.txt"), grades);
        ASSERT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(fs::read_symlink(file), scratch);
        int naming = 0;
        for (const auto& [text, caption] : p.f.messages) {
            if (text.contains(QString::fromStdString(file.string()))) {
                ++naming;
                EXPECT_TRUE(text.contains("symbolic link")) << text.toStdString();
            }
        }
        EXPECT_EQ(naming, 1);
    }
}

}  // namespace
