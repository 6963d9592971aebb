/*
 * Drives a real ReportWindow over history files that the fixture writes into temporary folders. It
 * checks what the window lists, shows, charts, removes and saves. SetUp writes Ann's records under
 * machine pc-a and Ben's under pc-b, so one folder holds two machines' files. The helpers find
 * widgets by object name and answer modal boxes through WithModal. Results are read back from the
 * widgets and, for removal, by reading the folder again with ReadHistory.
 */
#include "report/report_window.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "history/history_reader.h"
#include "kit/modal_dialog.h"
#include "kit/temp_folder.h"
#include "report/report_document.h"
#include "report_fixture.h"

namespace {

using report::testing::Typed;

class ReportWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two copies of the same six answers, at sessions 1000 and 90000, give Ann 12 records, 8
        // of them wrong. With Ben's single record, the folder holds 13.
        auto ann = report::testing::SmallerFromLargerChild("Ann", 1000);
        auto later = report::testing::SmallerFromLargerChild("Ann", 90000);
        ann.insert(ann.end(), later.begin(), later.end());
        report::testing::WriteHistory(folder.path(), "pc-a", ann);
        report::testing::WriteHistory(folder.path(), "pc-b",
                                      {Typed("Ben", "ZOADDH", 500, 510, {48, 27, "75"})});
    }

    // The names as seen: without the marks that isolate them from the text around them.
    static QString Seen(QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); }

    // Reads every row in list order with the isolation marks stripped, so tests compare plain
    // names in the order shown.
    QStringList Children(const report::ReportWindow& window) const {
        const auto* list = window.findChild<QListWidget*>(QStringLiteral("children"));
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            names << Seen(list->item(i)->text());
        }
        return names;
    }

    // Makes the matching row current. A name not in the list fails the test rather than leaving
    // the old selection in place unnoticed.
    void Select(report::ReportWindow& window, const QString& name) {
        auto* list = window.findChild<QListWidget*>(QStringLiteral("children"));
        for (int i = 0; i < list->count(); ++i) {
            if (Seen(list->item(i)->text()) == name) {
                list->setCurrentRow(i);
                return;
            }
        }
        ADD_FAILURE() << name.toStdString() << " is not listed";
    }

    // Answers the confirmation with `button`.
    void Remove(report::ReportWindow& window, QMessageBox::StandardButton button) {
        // The handler checks that the box opened by the removal is a QMessageBox naming Ann before
        // clicking the button. asked must be true, so a removal that opens no box fails.
        const bool asked =
            zotal::testing::WithModal([&] { window.RemoveSelectedChild(); },
                                      [button](QWidget& modal) {
                                          auto* box = qobject_cast<QMessageBox*>(&modal);
                                          ASSERT_NE(box, nullptr);
                                          EXPECT_TRUE(box->text().contains(QStringLiteral("Ann")));
                                          box->button(button)->click();
                                      });
        EXPECT_TRUE(asked);
    }

    zotal::testing::TempFolder folder;
};

TEST_F(ReportWindowTest, ListsTheChildrenAndShowsTheChosenOnesReport) {
    report::ReportWindow window({folder.path()});
    window.show();
    EXPECT_EQ(Children(window), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben")}));

    Select(window, QStringLiteral("Ann"));
    const auto* details = window.findChild<QTextBrowser*>(QStringLiteral("details"));
    const QString text = details->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("What goes wrong"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Takes the smaller digit from the larger in each column instead of borrowing: 8 of 8 "
        "wrong answers")))
        << text.toStdString();

    // Two sessions: two categories, each with its right and wrong answers.
    const auto* view = window.findChild<QChartView*>(QStringLiteral("sessionChart"));
    // The chart has two horizontal axes. axes[0] holds one category per session, two for Ann.
    const auto axes = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 2);  // the sessions' times, the days under them
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(axes[0])->count(), 2);
    const auto series = view->chart()->series();
    ASSERT_EQ(series.size(), 2);  // no worksheet: no band behind the bars
    const auto* bars = qobject_cast<QBarSeries*>(series[0]);
    ASSERT_NE(bars, nullptr);
    // Bar set 0 counts right answers and set 1 wrong ones. Both of Ann's sessions have 2 right and
    // 4 wrong, so the first category shows those numbers.
    EXPECT_EQ(bars->barSets()[0]->at(0), 2);  // right
    EXPECT_EQ(bars->barSets()[1]->at(0), 4);  // wrong

    // Levels as the programs name them.
    EXPECT_TRUE(text.contains(QStringLiteral("11-99"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tutorial")));

    // Ben's one ZOADDH answer is right (48 + 27 = 75) at level 3, so his details give the two-row
    // level name and say nothing of smaller-from-larger.
    Select(window, QStringLiteral("Ben"));
    EXPECT_TRUE(details->toPlainText().contains(QStringLiteral("ZOADDH")));
    EXPECT_TRUE(details->toPlainText().contains(QStringLiteral("11-99, 2 Rows")));
    EXPECT_FALSE(details->toPlainText().contains(QStringLiteral("smaller")));
}

TEST_F(ReportWindowTest, RemovesAChildsRecordsOnlyWhenTheTeacherConfirms) {
    report::ReportWindow window({folder.path()});
    window.show();
    Select(window, QStringLiteral("Ann"));

    // Answering No must leave both the list and all 13 records on disk untouched.
    Remove(window, QMessageBox::No);
    EXPECT_EQ(Children(window), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben")}));
    EXPECT_EQ(history::ReadHistory(folder.path()).records.size(), 13u);

    // Answering Yes removes Ann's records from both of her sessions, leaving only Ben's.
    Remove(window, QMessageBox::Yes);
    EXPECT_EQ(Children(window), QStringList{QStringLiteral("Ben")});
    const auto left = history::ReadHistory(folder.path()).records;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].child, "Ben");
}

TEST_F(ReportWindowTest, ReadsSeveralFoldersTogether) {
    zotal::testing::TempFolder other;
    report::testing::WriteHistory(other.path(), "pc-c",
                                  {Typed("Cy", "ZOSUBH", 700, 710, {52, 17, "35"})});
    report::ReportWindow window({folder.path()});
    // SetFolders replaces the folder list rather than adding to it: the second call leaves Cy
    // alone.
    window.SetFolders({folder.path(), other.path()});
    EXPECT_EQ(Children(window),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cy")}));
    window.SetFolders({other.path()});
    EXPECT_EQ(Children(window), QStringList{QStringLiteral("Cy")});
}

TEST_F(ReportWindowTest, AnEmptyFolderSaysSoAndOffersNothingToRemove) {
    zotal::testing::TempFolder empty;
    report::ReportWindow window({empty.path()});
    EXPECT_TRUE(Children(window).isEmpty());
    const auto* details = window.findChild<QTextBrowser*>(QStringLiteral("details"));
    EXPECT_TRUE(details->toPlainText().contains(QStringLiteral("No answers recorded")));
    // With no child listed there is nothing to confirm, so the removal must open no box.
    EXPECT_FALSE(zotal::testing::WithModal([&] { window.RemoveSelectedChild(); }));
}

// "Saved" only for a whole file; a file that could not be written is said in a message.
TEST_F(ReportWindowTest, TheWholeReportGoesToPdfOneChildAPageOrSaysWhyNot) {
    report::ReportWindow window({folder.path()});
    const QString pdf = QString::fromStdString((folder.path() / "report.pdf").string());
    ASSERT_TRUE(window.SavePdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" only when a line end follows keeps "/Type /Pages" entries out of the
    // count.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 4)
        << "a title page, the class at a glance, then one page for each of the two children";
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Saved %1 (4 pages)").arg(pdf));

    const QString nowhere =
        QString::fromStdString((folder.path() / "no such folder" / "report.pdf").string());
    QString said;
    // SavePdf must return false and show a plain-text warning, so the path appears exactly as
    // written.
    const bool warned = zotal::testing::WithModal([&] { EXPECT_FALSE(window.SavePdf(nowhere)); },
                                                  [&said](QWidget& modal) {
                                                      auto* box =
                                                          qobject_cast<QMessageBox*>(&modal);
                                                      ASSERT_NE(box, nullptr);
                                                      EXPECT_EQ(box->textFormat(), Qt::PlainText);
                                                      said = box->text();
                                                  });
    EXPECT_TRUE(warned);
    EXPECT_TRUE(said.startsWith(nowhere + QStringLiteral(" could not be written: ")))
        << said.toStdString();
    // After a failure, the status bar must not keep the Saved message left by the save before it.
    EXPECT_FALSE(window.statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
}

}  // namespace
