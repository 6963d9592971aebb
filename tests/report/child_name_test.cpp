// Children's names in the report: always text, whatever a history holds, and the accented
// names of the settings file whole from the options to the paper.

#include "report/child_name.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>

#include "core/engine.h"
#include "kit/fake_sources.h"
#include "kit/temp_folder.h"
#include "report/data_folders.h"
#include "report/report_pdf.h"
#include "report/report_text.h"
#include "report/report_window.h"
#include "report_fixture.h"

namespace {

namespace fs = std::filesystem;
using report::testing::Typed;

QString Seen(QString text) {
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Answers the message boxes that open while `action` runs, in order, with `buttons`; their texts,
// as seen. Each must be plain text.
std::vector<QString> AnswerBoxes(const std::function<void()>& action,
                                 const std::vector<QMessageBox::StandardButton>& buttons) {
    std::vector<QString> said;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        said.push_back(Seen(box->text()));
        QAbstractButton* press =
            said.size() <= buttons.size() ? box->button(buttons[said.size() - 1]) : nullptr;
        if (press != nullptr) {
            press->click();
        } else {
            box->reject();
        }
    });
    look.start();
    action();
    return said;
}

// Each name as --summary, the window (list, heading, messages) and the PDF show it: markup
// stays text, nothing breaks or turns a line, the empty name is not "(no name)".
TEST(ChildName, NamesAreTextEverywhereTheyAreShown) {
    const struct {
        const char* name;
        std::string child;
        std::string summary;  // the child's line of --summary
        QString shown;        // in the list and as heading, as seen
        QString inSentence;   // in a message, as seen
    } cases[] = {
        {"Markup", "<b>Bo</b><img src=\"x.png\">", "child: <b>Bo</b><img src=\"x.png\">",
         "<b>Bo</b><img src=\"x.png\">", "<b>Bo</b><img src=\"x.png\">"},
        {"LinesThatForgeTheSummary", "Eve\nchild: Mal\nprocedure: no-carry (9 of 9 wrong answers)",
         "child: Eve\\nchild: Mal\\nprocedure: no-carry (9 of 9 wrong answers)",
         "Eve\\nchild: Mal\\nprocedure: no-carry (9 of 9 wrong answers)",
         "Eve\\nchild: Mal\\nprocedure: no-carry (9 of 9 wrong answers)"},
        {"RightToLeftOverride", "\u202EAnn is 10", "child: U+202EAnn is 10", "U+202EAnn is 10",
         "U+202EAnn is 10"},
        {"IsolateClosedEarly", "\u2069\u202EBo", "child: U+2069U+202EBo", "U+2069U+202EBo",
         "U+2069U+202EBo"},
        {"TabCarriageReturnBackslash", "A\tB\r\\n", "child: A\\tB\\r\\\\n", "A\\tB\\r\\\\n",
         "A\\tB\\r\\\\n"},
        {"OtherControls", "Zo\x1B\xC2\x85\u2028e", "child: ZoU+001BU+0085U+2028e",
         "ZoU+001BU+0085U+2028e", "ZoU+001BU+0085U+2028e"},
        {"Placeholders", "%1%2", "child: %1%2", "%1%2", "%1%2"},
        {"Accented", "Zo\xC3\xAB", "child: Zo\xC3\xAB", "Zo\u00EB", "Zo\u00EB"},
        {"Empty", "", "child:", "(no name)", "the child without a name"},
        {"LiteralNoName", "(no name)", "child: (no name)", "(no name)", "(no name)"},
    };
    const bool pdfText = report::testing::HavePdfText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zotal::testing::TempFolder folder;
        const std::vector<zotal::AnswerRecord> records{
            Typed(c.child, "ZOSUBH", 1000, 1010, {52, 17, "35"})};
        report::testing::WriteHistory(folder.path(), "pc", records);

        const auto read = report::ReadFolders({folder.path()});
        EXPECT_EQ(Lines(report::SummaryText(report::BuildReports(read.records))),
                  (std::vector<std::string>{
                      c.summary,
                      "state: ZOSUBH none - answers=1 wrong=0 reproduced=0 contradicted=0 "
                      "sheet-problems=0 sheet-telling=0 sheet-following=0"}));

        report::ReportWindow window({folder.path()});
        window.show();
        const auto* list = window.findChild<QListWidget*>(QStringLiteral("children"));
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(Seen(list->item(0)->text()), c.shown);
        // The empty name stands apart by its look too.
        EXPECT_EQ(list->item(0)->font().italic(), c.child.empty());
        const auto* details = window.findChild<QTextBrowser*>(QStringLiteral("details"));
        const QTextBlock heading = details->document()->firstBlock();
        EXPECT_EQ(Seen(heading.text()), c.shown);
        EXPECT_EQ(heading.charFormat().fontItalic() ||
                      heading.begin().fragment().charFormat().fontItalic(),
                  c.child.empty());

        // A history file that cannot be changed: the removal asks, then says it failed.
        std::ofstream(folder.path() / "zotal-history-zz.sqlite") << std::string(2048, 'x');
        const std::vector<QString> said =
            AnswerBoxes([&] { window.RemoveSelectedChild(); }, {QMessageBox::Yes, QMessageBox::Ok});
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0], QStringLiteral("Remove the 1 record of %1 from %2? This cannot be "
                                          "undone.")
                               .arg(c.inSentence, window.Folders().join(QStringLiteral(", "))));
        EXPECT_TRUE(said[1].startsWith(QStringLiteral("Removed 1 record and 0 copies of %1. Not "
                                                      "everything could be removed:\n")
                                           .arg(c.inSentence)))
            << said[1].toStdString();

        if (pdfText) {
            const fs::path pdf = folder.path() / "report.pdf";
            ASSERT_EQ(report::SaveReportPdf(QString::fromStdString(pdf.string()),
                                            report::BuildReports(records), {})
                          .result,
                      report::PdfResult::Saved);
            // A long name may wrap as a heading.
            const QString text = Seen(QString::fromStdString(report::testing::PdfText(pdf)))
                                     .replace(QChar(u'\n'), QChar(u' '));
            EXPECT_TRUE(text.contains(QStringLiteral("\f") + c.shown + QStringLiteral(" ")))
                << text.toStdString();
        }
    }
}

// What the programs keep in the settings file, one ISO-8859-1 byte a letter ...
std::string SettingsFile(const std::string& latin1Name) {
    std::string record(99, '\0');
    record.replace(0, 11, "NNNNNT 3 10");
    record.replace(11, latin1Name.size(), latin1Name);
    record[40] = 'N';
    const std::string disk = record + "\r\n";
    return disk + std::string(99, '\0') + disk;  // ZOADDH at 0, ZOSUBH at 200
}

// ... reaches the history, --summary and the PDF as the same letters, and a row written before
// the history held UTF-8 is the same child.
TEST(ChildName, AccentedNamesKeepTheirLettersFromTheSettingsToThePaper) {
    const struct {
        const char* name;
        std::string latin1;
        std::string utf8;
    } cases[] = {
        {"Zoe", "Zo\xEB", "Zo\xC3\xAB"},
        {"Oystein", "\xD8ystein", "\xC3\x98ystein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zotal::testing::TempFolder folder;
        std::ofstream(folder.path() / "zotal.$$$", std::ios::binary) << SettingsFile(c.latin1);
        {
            // A row of an older program, which stored the settings' bytes as they were.
            report::testing::WriteHistory(folder.path(), "old-pc",
                                          {Typed(c.latin1, "ZOSUBH", 500, 510, {61, 25, "44"})});
        }
        {
            zotal::Program program(zotal::Subtraction);
            zotal::testing::FakeSources sources;
            sources.Bind(program);
            program.dataFolder = folder.path();
            zotal::ReadSettings(program);
            ASSERT_EQ(zotal::Text(program.settings.Name), c.latin1);
            std::string recorded;
            program.AnswerSink = [&](const zotal::AnswerRecord& r) {
                recorded = r.child;
                report::testing::WriteHistory(folder.path(), "pc", {r});
            };
            zotal::GenerateProblemSet(program);
            zotal::StartSession(program);
            zotal::NextProblem(program);
            zotal::RecordAnswer(program, zotal::AnswerOutcome::Skipped);
            EXPECT_EQ(recorded, c.utf8) << "the history holds UTF-8";
        }

        const auto read = report::ReadFolders({folder.path()});
        const auto reports = report::BuildReports(read.records);
        ASSERT_EQ(reports.size(), 1u) << "the old row and the new are one child";
        EXPECT_EQ(reports[0].child, c.utf8);
        EXPECT_EQ(reports[0].problems, 2);
        EXPECT_EQ(report::SummaryText(reports),
                  "child: " + c.utf8 +
                      "\nstate: ZOSUBH none - answers=1 wrong=1 reproduced=0 contradicted=0 "
                      "sheet-problems=0 sheet-telling=0 sheet-following=0\n");

        if (!report::testing::HavePdfText()) {
            continue;
        }
        const fs::path pdf = folder.path() / "report.pdf";
        ASSERT_EQ(report::SaveReportPdf(QString::fromStdString(pdf.string()), reports, {}).result,
                  report::PdfResult::Saved);
        const std::string text =
            Seen(QString::fromStdString(report::testing::PdfText(pdf))).toStdString();
        EXPECT_NE(text.find("\f" + c.utf8 + "\n"), std::string::npos) << text;
    }
}

}  // namespace
