// The work window at work: painting, commands, the picture break, opening and closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <set>

#include "kit/modal_dialog.h"
#include "platform/message_box.h"
#include "platform/text_metrics.h"
#include "ui/commands.h"
#include "ui/table_dialog.h"
#include "work_window_fixture.h"

namespace {

namespace cmd = ui::commands;
using platform::DrawItem;
using platform::GraphicKind;
using platform::TPoint;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Turns a draw's QString into std::string so EXPECT_EQ compares it with plain literals.
std::string TextOf(const DrawItem& item) {
    return item.text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Painting and commands

TEST(WorkWindow, FirstPaintDrawsTheDisplayListWithTheProblem) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 4, ""));
    // 503 - 148; both numbers are drawn right-aligned in four characters, " 503" and " 148".
    w.SetEveryProblem(503, 148);
    ASSERT_NE(w.Open(), nullptr);
    const auto& record = w.window->DrawRecord();
    const auto& listed = w.window->Picture().Graphics();
    // The draw record begins with the window's display list in its order; later draws may follow,
    // hence at least as many.
    ASSERT_GE(record.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(record[i].source, listed[i]) << i;
    }
    const ui::TutorObjects& o = w.window->Objects();
    EXPECT_EQ(TextOf(w.DrawsOf(o.TopLabel).at(0)), " 503");
    EXPECT_EQ(TextOf(w.DrawsOf(o.BottomLabel).at(0)), " 148");
    EXPECT_EQ(TextOf(w.DrawsOf(o.RightLabel).at(0)), "Right:  0");
    EXPECT_EQ(TextOf(w.DrawsOf(o.TimeLabel).at(0)), "Time:  0.00");
    EXPECT_EQ(TextOf(w.DrawsOf(o.ScoreLabel).at(0)), "Score->   0.000");
    // No grade penguin and no mark is drawn before any right answer or mark key.
    EXPECT_TRUE(w.DrawsOf(o.GradeBitmap[1]).empty());
    EXPECT_TRUE(w.DrawsOf(o.MarkLabel[1]).empty());
}

TEST(WorkWindow, DigitsFillTheEntryInBothDirectionsAndRepaintTheAnswerRow) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    w.window->InvalidateAll();
    w.Type("47");
    // Before 'k' the entry fills from the ones: 4 goes in as "   4", then 7 in the tens, giving "
    // 74".
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "  74");
    const auto& record = w.window->DrawRecord();
    // Each digit repaints the answer label, time, score and answer bar in that order; two digits
    // give 8 draws, checked by position i % 4.
    ASSERT_EQ(record.size(), 8u);  // answer, time, score, bar, twice
    const void* order[] = {o.AnswerLabel, o.TimeLabel, o.ScoreLabel, o.AnswerBar};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(record[i].source, order[i % 4]) << i;
    }
    EXPECT_EQ(TextOf(record[0]), "   4");
    EXPECT_EQ(TextOf(record[4]), "  74");
    // The second repaint (record[4]) shows the entry in yellow.
    EXPECT_EQ(record[4].textPen.textColor.Index(), platform::colors::Yellow);

    w.Key('k');  // the key label shows the new direction at once
    EXPECT_EQ(w.f.program.drill.Direction, 'r');
    EXPECT_EQ(TextOf(w.DrawsOf(o.KeyLabel).back()), "R");
    // Backspace and Clear empty the entry; in direction R the clicked 2 and 7 read "  27", each
    // digit entering on the right.
    w.Key(Qt::Key_Backspace);
    w.Click(cmd::Clear);
    w.Click(cmd::DigitCommand(2));
    w.Click(cmd::DigitCommand(7));
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "  27");
    // Shifted K switches the direction back, and the key label shows L at once.
    w.Key('K');
    EXPECT_EQ(TextOf(w.DrawsOf(o.KeyLabel).back()), "L");
}

TEST(WorkWindow, RightAnswerCountsAndBringsTheNextProblem) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, ""));
    // 47 + 38 = 85; typing 5 then 8 fills the ones first, so the entry reads 85 and is right.
    w.SetEveryProblem(47, 38);
    ASSERT_NE(w.Open(), nullptr);
    const int16_t remaining = w.f.program.drill.Remaining;
    w.Type("58");
    w.Click(cmd::Check);
    const zotal::DrillState& d = w.f.program.drill;
    EXPECT_EQ(d.RightCount, 1);
    // Remaining drops by one, the entry is blank and nothing is held on screen: the next problem
    // is already up.
    EXPECT_EQ(d.Remaining, remaining - 1);
    EXPECT_EQ(zotal::Text(d.Entry), "    ");
    const ui::TutorObjects& o = w.window->Objects();
    EXPECT_EQ(TextOf(w.DrawsOf(o.RightLabel).back()), "Right:  1");
    EXPECT_EQ(TextOf(w.DrawsOf(o.AnswerLabel).back()), "    ");
    EXPECT_EQ(d.AdvancePending, 'n');
}

TEST(WorkWindow, WrongAnswerShowsTheRightOneUntilTheNextKeyMovesOn) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 4, ""));
    w.SetEveryProblem(503, 148);
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    zotal::DrillState& d = w.f.program.drill;
    w.Type("1");
    // "1" against 503 - 148 = 355 is wrong; AdvancePending 'y' keeps the right answer on screen
    // until the next key.
    w.Key(Qt::Key_Return);
    EXPECT_EQ(d.WrongCount, 1);
    EXPECT_EQ(d.AdvancePending, 'y');
    const DrawItem shown = w.DrawsOf(o.AnswerLabel).back();
    EXPECT_EQ(TextOf(shown), " 355");
    EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);
    // The right answer is drawn magenta on yellow.
    EXPECT_EQ(shown.textPen.backColor.Index(), platform::colors::Yellow);
    EXPECT_EQ(o.AnswerLabel->TextPen(), w.f.drawing.DigitPen);  // back for the next paint
    EXPECT_EQ(TextOf(w.DrawsOf(o.WrongLabel).back()), "Wrong:  1");

    w.Key('5');  // moves on, enters nothing
    EXPECT_EQ(d.AdvancePending, 'n');
    EXPECT_EQ(zotal::Text(d.Entry), "    ");
    EXPECT_EQ(w.window->DrawRecord().front().source, o.KeyLabel);  // erased, then repainted
    EXPECT_EQ(zotal::CurrentProblem(w.f.program).Status, zotal::Pending);
    w.Key('5');
    EXPECT_EQ(zotal::Text(d.Entry), "   5");
    const DrawItem typed = w.DrawsOf(o.AnswerLabel).back();
    // A typed digit is back to yellow on blue, and the wrong count stays 1.
    EXPECT_EQ(typed.textPen.textColor.Index(), platform::colors::Yellow);
    EXPECT_EQ(typed.textPen.backColor.Index(), platform::colors::Blue);
    EXPECT_EQ(d.WrongCount, 1);
}

TEST(WorkWindow, ExitAfterAWrongAnswerMovesOnAndTheSecondExitCloses) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'D', 3, ""));
    w.SetEveryProblem(47, 19);
    ASSERT_NE(w.Open(), nullptr);
    // 47 - 19 = 28, so "0" is wrong; the first 'e' only moves on, keeping the window and its key
    // table.
    w.Type("0");
    w.Key(Qt::Key_Return);
    w.Key('e');
    EXPECT_FALSE(w.window->IsClosing());
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
    // QPointer turns null when the window is deleted, so the deferred delete can be seen below.
    QPointer<ui::TTutorWindow> window = w.window;
    w.Key('E');
    EXPECT_TRUE(window->IsClosing());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
    EXPECT_EQ(w.f.program.drill.WrongCount, 1);
    EXPECT_EQ(w.f.program.drill.RightCount, 0);
    // The window's deletion is deferred; sending the posted DeferredDelete events carries it out
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Closing with problems left brings no message box.
    EXPECT_TRUE(w.f.messages.empty());
}

TEST(WorkWindow, NewSkipsTheProblemWithoutCountingIt) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 2, ""));
    ASSERT_NE(w.Open(), nullptr);
    zotal::DrillState& d = w.f.program.drill;
    const int16_t remaining = d.Remaining;
    // Current is kept as an index into Problems so the skipped problem can be looked up after 'n'.
    const std::size_t left = static_cast<std::size_t>(d.Current);
    w.Type("1");
    w.Key('n');
    EXPECT_EQ(d.Remaining, remaining);
    EXPECT_EQ(d.RightCount + d.WrongCount, 0);
    EXPECT_EQ(d.Problems[left].Status, zotal::Pending);
    EXPECT_EQ(zotal::Text(d.Entry), "    ");
    // The window was erased and repainted: its record begins again at the key label.
    EXPECT_EQ(w.window->DrawRecord().front().source, w.window->Objects().KeyLabel);
}

TEST(WorkWindow, BorrowShowsTheStrikeTheOneAndTheNewDigits) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 4, ""));
    w.SetEveryProblem(503, 148);
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    w.window->InvalidateAll();
    // 503 - 148 needs a borrow in the ones, and 'b' marks it: the tens' 0 becomes 9 and the
    // hundreds' 5 becomes 4, each drawn after a "1" and a strike.
    w.Key('b');
    const auto& record = w.window->DrawRecord();
    // The answer row, then per column the "1", the strike and the new digit.
    const std::vector<const void*> order{
        o.AnswerLabel,   o.TimeLabel,    o.ScoreLabel,  o.AnswerBar,     o.OneLabel[1],
        o.StrikeLine[1], o.MarkLabel[1], o.OneLabel[2], o.StrikeLine[2], o.MarkLabel[2]};
    ASSERT_EQ(record.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(record[i].source, order[i]) << i;
    }
    // The tens' 9 stands at (200, 50), the hundreds' 4 at (140, 50).
    EXPECT_EQ(TextOf(record[6]), "9");
    EXPECT_EQ(record[6].first, TPoint(200, 50));  // in the top row's box, under the counters
    EXPECT_EQ(TextOf(record[9]), "4");
    EXPECT_EQ(record[9].first, TPoint(140, 50));
    EXPECT_EQ(record[9].textPen.backColor.Index(), platform::colors::Green);
    // The strike uses a red pen; the hundreds' new digit stands on green.
    EXPECT_EQ(record[5].pen.color.Index(), platform::colors::Red);

    // A full repaint strikes before it writes the "1".
    w.window->InvalidateAll();
    w.Key('k');
    const auto strikes = w.DrawsOf(o.StrikeLine[1]);
    // The tens' strike is in the record exactly once after the full repaint.
    ASSERT_EQ(strikes.size(), 1u);
    const auto& full = w.window->DrawRecord();
    // Gives a source's first position in the record, or the record's size when it never drew, so a
    // missing draw counts as last.
    const auto at = [&full](const void* source) {
        return std::find_if(full.begin(), full.end(),
                            [source](const DrawItem& i) { return i.source == source; }) -
               full.begin();
    };
    EXPECT_LT(at(o.StrikeLine[1]), at(o.OneLabel[1]));
    EXPECT_LT(at(o.OneLabel[1]), at(o.MarkLabel[1]));

    // Clear takes the marks back: the next paints draw none.
    w.Key('l');
    // Clear leaves a single space as the tens' mark text.
    EXPECT_EQ(zotal::Text(w.f.program.drill.MarkText[1]), " ");
    w.window->InvalidateAll();
    w.Key('3');
    EXPECT_TRUE(w.DrawsOf(o.MarkLabel[1]).empty());
    EXPECT_TRUE(w.DrawsOf(o.StrikeLine[1]).empty());
}

TEST(WorkWindow, CarryCyclesOneTwoAndNothing) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, ""));
    w.SetEveryProblem(47, 38);
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    // nullptr stands for the third press, which leaves the text "0" and draws no mark.
    const char* expected[] = {"1", "2", nullptr};
    for (const char* mark : expected) {
        w.window->InvalidateAll();
        w.Key('c');
        const auto marks = w.DrawsOf(o.MarkLabel[1]);
        if (mark == nullptr) {
            EXPECT_TRUE(marks.empty());  // a carry of 0 is no carry, whatever its text
            EXPECT_EQ(zotal::Text(w.f.program.drill.MarkText[1]), "0");
        } else {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_EQ(TextOf(marks[0]), mark);
            // Each drawn carry sits at (200, 50).
            EXPECT_EQ(marks[0].first, TPoint(200, 50));
        }
    }
    // After "0" the shifted key goes on with the same cycle, back to 1.
    w.Key('C');
    EXPECT_EQ(w.f.program.drill.MarkDigit[1], 1);
}

TEST(WorkWindow, EveryCarryIsDrawnOverItsOwnColumnOnEveryLevel) {
    // Levels 0 to 6 each get the same three carries.
    for (int level = 0; level <= 6; ++level) {
        SCOPED_TRACE(level);
        WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', level, ""));
        w.SetEveryProblem(999, 999, 999);  // four columns of digits to stand over
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        // The carry into the tens with the entry empty, into the hundreds once the tens are
        // written, into the thousands once the hundreds are.
        w.Type("c12c3c");
        const auto tops = w.DrawsOf(o.TopLabel);
        ASSERT_FALSE(tops.empty());
        // One column is the width of a "0" in the top label's pen.
        const double column = platform::TextWidth(tops.back().textPen, "0");
        ASSERT_GT(column, 0);
        for (std::size_t k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const auto marks = w.DrawsOf(o.MarkLabel[k]);
            ASSERT_FALSE(marks.empty());
            const DrawItem& mark = marks.back();
            EXPECT_EQ(TextOf(mark), "1");
            EXPECT_EQ(mark.first.y, 50);
            // Column k counted from the ones at the right end of the four-character row.
            const double right = tops.back().first.x + column * (4.0 - static_cast<double>(k));
            EXPECT_GE(mark.first.x, right - column);
            EXPECT_LE(mark.second.x, right);
        }
    }
}

TEST(WorkWindow, AnEightLetterNameKeepsClearOfTheCounters) {
    // A short name, an eight-letter one and eight of a wide letter.
    for (const char* name : {"Ali", "Samantha", "WWWWWWWW"}) {
        SCOPED_TRACE(name);
        WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, name));
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        const DrawItem drawn = o.NameLabel->Snapshot();
        EXPECT_EQ(TextOf(drawn), name);
        // The ink must end left of the right counter's first corner and the label's box no
        // further; the box is 30 units high.
        EXPECT_LT(drawn.ink.right(), o.RightLabel->FirstCorner().x);
        EXPECT_LE(drawn.second.x, o.RightLabel->FirstCorner().x);
        EXPECT_EQ(drawn.second.y - drawn.first.y, 30);
    }
}

// Which commands a mode allows is the engine's (every command in every mode is tested there);
// the window carries out nothing for one that does not act: no dialog, no drawing.
TEST(WorkWindow, ACommandTheModeDoesNotAllowDoesNothing) {
    // Settings "NNYYY" in mode X, with "12" typed so the entry has something to lose.
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNYYY", 'X', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    w.Type("12");
    // A copy of the whole drill before the keys, so each field can be compared afterwards.
    const zotal::DrillState before = w.f.program.drill;
    const std::size_t draws = w.window->DrawRecord().size();
    // Each key runs inside its own WithModal, so any dialog it brought up would be caught;
    // processEvents lets a posted one appear.
    for (char key : std::string("nNaAtTpPsS")) {
        const bool opened = zotal::testing::WithModal([&] {
            w.Key(key);
            QApplication::processEvents();
        });
        EXPECT_FALSE(opened) << key;
    }
    const zotal::DrillState& after = w.f.program.drill;
    EXPECT_EQ(w.window->DrawRecord().size(), draws);
    EXPECT_EQ(after.Current, before.Current);
    // No help was charged, no problem counted, no answer held and no picture shown.
    EXPECT_EQ(after.DeductionCount, 0);
    EXPECT_EQ(after.RightCount + after.WrongCount, 0);
    EXPECT_EQ(after.AdvancePending, 'n');
    EXPECT_EQ(after.PictureShown, 'n');
    EXPECT_EQ(zotal::Text(after.Entry), zotal::Text(before.Entry));
}

// The cost of each help is the engine's; the window shows the help the engine names.
TEST(WorkWindow, TableIsChargedAndOpensTheDialog) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNY", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    // With settings "NNNNY" in mode T, t is charged once and opens the table.
    const bool opened = zotal::testing::WithModal([&] {
        w.Key('t');
        QApplication::processEvents();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.f.program.drill.DeductionCount, 1);
}

// The Answer help's bookkeeping (on every level) is the engine's; the window shows the key label,
// plays the answer and shows the result.
TEST(WorkWindow, AnswerShowsTheResultAndSetsTheDirection) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    w.SetEveryProblem(47, 19);
    ASSERT_NE(w.Open(), nullptr);
    zotal::DrillState& d = w.f.program.drill;
    const ui::TutorObjects& o = w.window->Objects();
    // 'k' first sets direction R, so the test can see Answer set it back to L.
    w.Key('k');
    ASSERT_EQ(d.Direction, 'r');
    w.Click(cmd::Answer);
    EXPECT_EQ(d.Direction, 'l');
    EXPECT_EQ(o.KeyLabel->Snapshot().text.toStdString(), "L");
    EXPECT_EQ(d.AdvancePending, 'y');
    const DrawItem shown = w.DrawsOf(o.AnswerLabel).back();
    // 47 - 19 = 28, shown magenta and right-aligned as "  28".
    EXPECT_EQ(TextOf(shown), "  28");
    EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);
    // The next key after the shown answer only moves on: 7 enters nothing and nothing is counted.
    w.Key('7');
    EXPECT_EQ(zotal::Text(d.Entry), "    ");
    EXPECT_EQ(d.RightCount + d.WrongCount, 0);
}

TEST(WorkWindow, PictureErasesBeforeTheNextRightAnswerOnly) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'D', 3, ""));
    w.SetEveryProblem(12, 13);
    ASSERT_NE(w.Open(), nullptr);
    // Counts before 'p', to see the picture adds draws without repainting the answer label.
    const std::size_t draws = w.window->DrawRecord().size();
    const std::size_t answerDraws = w.DrawsOf(w.window->Objects().AnswerLabel).size();
    w.Key('p');
    EXPECT_EQ(w.f.program.drill.PictureShown, 'y');
    EXPECT_GT(w.window->DrawRecord().size(), draws);                            // the picture
    EXPECT_EQ(w.DrawsOf(w.window->Objects().AnswerLabel).size(), answerDraws);  // no repaint
    // The next right answer erases the picture first: the record begins again at the key label.
    w.AnswerRight();
    EXPECT_EQ(w.f.program.drill.PictureShown, 'n');
    EXPECT_EQ(w.window->DrawRecord().front().source, w.window->Objects().KeyLabel);
    const std::size_t after = w.window->DrawRecord().size();
    w.AnswerRight();  // no picture now: drawn on top
    EXPECT_GT(w.window->DrawRecord().size(), after);
}

TEST(WorkWindow, StandardTestChoicesCountAndClearTheRadioButtons) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'S', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    zotal::DrillState& d = w.f.program.drill;
    const ui::TutorObjects& o = w.window->Objects();
    const int16_t remaining = d.Remaining;
    for (std::size_t k = 1; k <= 5; ++k) {
        // Each choice label shows its choice text from the start.
        EXPECT_EQ(TextOf(w.DrawsOf(o.ChoiceLabel[k]).back()), zotal::Text(d.ChoiceText[k]));
    }
    for (int round = 0; round < 3; ++round) {
        // Rounds 0 and 2 pick the right choice, round 1 a wrong one.
        const bool right = round != 1;
        const int correct = d.CorrectChoice;
        // correct % 5 + 1 is the next choice and never the right one: 3 gives 4, 5 wraps to 1.
        const int pick = right ? correct : correct % 5 + 1;
        const int rightBefore = d.RightCount;
        const int wrongBefore = d.WrongCount;
        w.Click(cmd::ChoiceCommand(pick));
        EXPECT_EQ(d.RightCount, rightBefore + (right ? 1 : 0));
        EXPECT_EQ(d.WrongCount, wrongBefore + (right ? 0 : 1));
        for (int k = 1; k <= 5; ++k) {
            // After each pick none of the five radio buttons stays checked.
            EXPECT_FALSE(w.Button(cmd::ChoiceCommand(k))->isChecked()) << k;
        }
        // Each pick erases and repaints, and the labels show the new choice texts.
        EXPECT_EQ(w.window->DrawRecord().front().source, o.KeyLabel);
        for (std::size_t k = 1; k <= 5; ++k) {
            EXPECT_EQ(TextOf(w.DrawsOf(o.ChoiceLabel[k]).back()), zotal::Text(d.ChoiceText[k]));
        }
    }
    EXPECT_EQ(d.Remaining, remaining);  // a Standard Test never runs out

    // Digits still go into the entry and every paint refreshes the choices.
    w.window->InvalidateAll();
    w.Key('4');
    // In mode S a paint starts with the first choice label.
    EXPECT_EQ(w.window->DrawRecord().front().source, o.ChoiceLabel[1]);
}

TEST(WorkWindow, ChoicesAreNeverDrawnOutsideStandardTest) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    w.Type("12");
    w.Key('k');
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_TRUE(w.DrawsOf(w.window->Objects().ChoiceLabel[k]).empty());
    }
    // Sent to the window directly, not clicked.
    w.window->Command(cmd::ChoiceCommand(1));  // a choice command outside mode S does nothing
    EXPECT_EQ(w.f.program.drill.RightCount + w.f.program.drill.WrongCount, 0);
}

TEST(WorkWindow, GradesShowTheirPenguins) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    // 11 right answers score 124 (one penguin), 15 score 204, 25 score 304.
    for (int right : {0, 11, 15, 25}) {
        SCOPED_TRACE(right);
        // Only the count is set; 'k' after InvalidateAll brings the paint that draws the grade.
        w.f.program.drill.RightCount = static_cast<int16_t>(right);
        w.window->InvalidateAll();
        w.Key('k');
        const int grade = w.f.program.drill.Grade;
        for (std::size_t k = 1; k <= 3; ++k) {
            // Penguin k is drawn once when k is at most the grade, else not at all.
            EXPECT_EQ(w.DrawsOf(o.GradeBitmap[k]).size(), static_cast<int>(k) <= grade ? 1u : 0u);
        }
        EXPECT_EQ(grade, right == 0 ? 0 : right == 11 ? 1 : right == 15 ? 2 : 3);
    }
}

TEST(WorkWindow, TimeAndScoreChangeOnlyWhenACommandRepaints) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const std::size_t draws = w.window->DrawRecord().size();
    // Time passes on the program's clock; the window has nothing that would notice it.
    w.f.now += 150;
    QApplication::processEvents();
    EXPECT_EQ(w.window->DrawRecord().size(), draws);
    // No timer of the window may run, since a running one could repaint without a command.
    for (const QTimer* timer : w.window->findChildren<QTimer*>()) {
        EXPECT_FALSE(timer->isActive()) << "a timer of the work window runs";
    }
    w.Key('1');
    // 150 seconds on the clock are 2.50 minutes, shown only once the '1' key repaints.
    EXPECT_EQ(TextOf(w.DrawsOf(w.window->Objects().TimeLabel).back()), "Time:  2.50");
}

TEST(WorkWindow, KeysTypedFastArriveInOrder) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    // 99 - 11 = 88. The posted keys wait in the queue and processEvents delivers them in order: 8,
    // 8, Return, then 1.
    w.SetEveryProblem(99, 11);
    ASSERT_NE(w.Open(), nullptr);
    for (const char c : std::string("88")) {
        QCoreApplication::postEvent(
            w.window->Client(),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QString(QChar(c)), true));
    }
    QCoreApplication::postEvent(
        w.window->Client(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    QCoreApplication::postEvent(w.window->Client(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
    QApplication::processEvents();
    EXPECT_EQ(w.f.program.drill.RightCount, 1);
    // The 88 counted right, and the 1 went into the next problem's empty entry.
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   1");
}

TEST(WorkWindow, KeysTypedWhileTheEngineWaitsArriveAfterTheCommand) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    // The window sets the engine's wait hook while it is open.
    ASSERT_TRUE(w.f.program.WaitHook);
    QCoreApplication::postEvent(w.window->Client(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    w.f.program.WaitHook();  // as inside a command that waits on the clock
    // The 5 posted before the hook is not entered while the command is still running.
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "    ");
    w.window->Command(cmd::Nothing);  // the command ends
    QApplication::processEvents();
    // Once the command has ended, processEvents delivers the held 5.
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   5");

    // The next window keeps its hook when the closed one goes only after it has opened.
    w.Key('e');
    // The new window opens before the old one's deferred delete runs.
    ASSERT_NE(w.Open(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.f.program.WaitHook);
    w.Key('e');
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.f.program.WaitHook);  // a window that is gone keeps nothing alive
}

// ---------------------------------------------------------------------------------------------
// Picture break and the end of a set

TEST(WorkWindow, TenthRightAnswerPlaysTheBreakAndTheEleventhDoesNot) {
    struct BreakCase {
        const char* name;
        const zotal::Variant* variant;
        int frames;  // of the bouncing koala
    };
    // Frames of the break per variant.
    const BreakCase cases[] = {{"Subtraction", &zotal::Subtraction, 200},
                               {"Addition", &zotal::Addition, 400}};
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'D', 3, ""));
        w.SetEveryProblem(31, 12);
        ASSERT_NE(w.Open(), nullptr);
        int frames = 0;
        std::vector<DrawItem> firstFrame;
        // Counts the frames and keeps a copy of the record right after the first one.
        w.window->Pacing().afterFrame = [&](int frame) {
            ++frames;
            if (frame == 1) {
                firstFrame = w.window->DrawRecord();
            }
        };
        for (int i = 1; i <= 9; ++i) {
            w.AnswerRight();
        }
        // Nine right answers play no break.
        EXPECT_EQ(frames, 0);
        w.f.script = {8192, 0};  // the bouncing pattern, the blue koala
        w.AnswerRight();
        EXPECT_EQ(frames, c.frames);
        ASSERT_FALSE(firstFrame.empty());
        // The first frame ends with bitmap 503 drawn at (200, 200).
        EXPECT_EQ(firstFrame.back().kind, GraphicKind::Bitmap);
        EXPECT_EQ(firstFrame.back().bitmap, 503);
        EXPECT_EQ(firstFrame.back().first, TPoint(200, 200));
        // Afterwards nothing of it is left: the window was erased and shows the next problem.
        EXPECT_EQ(w.window->DrawRecord().front().source, w.window->Objects().KeyLabel);
        for (const DrawItem& item : w.window->DrawRecord()) {
            EXPECT_NE(item.bitmap, 503);
        }
        // The tenth right answer is counted once the break is over.
        EXPECT_EQ(w.f.program.drill.RightCount, 10);

        frames = 0;
        w.AnswerRight();
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(w.f.program.drill.RightCount, 11);
    }
}

// Whether the break plays is the engine's (BreakPlays); the window asks it on the tenth right
// answer.
TEST(WorkWindow, NoBreakMovesStraightOn) {
    // The settings' extra 'Y' argument makes the engine play no break.
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, "", 'Y'));
    ASSERT_NE(w.Open(), nullptr);
    int frames = 0;
    w.window->Pacing().afterFrame = [&](int) { ++frames; };
    // Nine right, so the next right answer is the tenth.
    w.f.program.drill.RightCount = 9;
    w.AnswerRight();
    EXPECT_EQ(w.f.program.drill.RightCount, 10);
    EXPECT_EQ(frames, 0);
}

// Leaves only the problem on screen pending.
void LastProblemOnly(zotal::Program& program) {
    // Marks every problem but the current one Solved and sets Remaining to 1, so the problem on
    // screen is the last.
    zotal::DrillState& d = program.drill;
    for (int i = 0; i < d.ProblemCount; ++i) {
        if (i != d.Current) {
            d.Problems[static_cast<std::size_t>(i)].Status = zotal::Solved;
        }
    }
    d.Remaining = 1;
}

// A worksheet of twelve subtraction problems, 51 - 20 to 62 - 20, in the program's folder.
void WriteWorksheet(const WorkWindowFixture& w) {
    // Opened in binary mode; the records go in back to back, with no line breaks.
    std::ofstream file(w.f.Folder() / "subprob.$$$", std::ios::binary);
    for (int i = 1; i <= 12; ++i) {
        char record[16];
        // For i = 1 the record is "  51  20    31 ": top, bottom and their difference, each
        // right-aligned in four characters, 15 characters in all; the 16-byte buffer keeps the
        // null that << stops at.
        std::snprintf(record, sizeof record, "%4d%4d  %4d ", 50 + i, 20, 30 + i);
        file << record;
    }
}

// Opens the work window on the worksheet, as Paperwork Correct does.
void CorrectWorksheet(WorkWindowFixture& w) {
    WriteWorksheet(w);
    // Starts the app, takes its main window as the title window, runs Paperwork Correct, then
    // takes the work window through OpenWindow.
    w.f.app->Start();
    w.title = qobject_cast<ui::TMainWindow*>(w.f.app->MainWindow());
    w.title->CmPaperworkCorrect();
    w.window = w.OpenWindow();
}

// Presses `keys` in the work window: '=' types the right answer and checks it, 'x' a wrong one;
// at '+' a minute passes.
void Press(WorkWindowFixture& w, const std::string& keys) {
    for (char key : keys) {
        if (key == '=') {
            w.AnswerRight();
        } else if (key == '+') {
            w.f.now += 60;
        } else if (key == 'x') {
            // A wrong answer is "9" typed and checked with Return.
            w.Type("9");
            w.Key(Qt::Key_Return);
        } else {
            w.Key(key);
        }
    }
}

// What the counters showed on screen when the completion box came up.
struct ShownAtTheBox {
    std::string right;
    std::string wrong;
    std::string time;
    // How many of the three grade bitmaps had been drawn.
    int penguins = 0;
};

TEST(WorkWindow, TheLastProblemCompletesTheSetAndClosesTheWindow) {
    struct EndCase {
        const char* name;
        bool worksheet;  // else the last pending problem of a Tutorial set
        int rightBefore;
        std::string before;  // keys up to the last problem
        std::string keys;    // on the last problem
        bool breakPlays;
        int right;
        int wrong;
        int penguins;
    };
    // The worksheet's first eleven: seven right, four wrong (each followed by a key moving on).
    const std::string eleven = "=======xlxlxlxl";
    // "RightAnswer" adds 10 to the count so its "=" makes 11, past the break; "OnABreak" adds 9 so
    // its "=" is the tenth and the break plays before the box; "x+1" counts a fifth wrong, lets a
    // minute pass, then 1 moves on; "a+1" uses the Answer help, which counts nothing; "n" skips
    // the twelfth.
    const EndCase cases[] = {
        {"RightAnswer", false, 10, "", "=", false, 11, 0, 1},
        {"RightAnswerOnABreak", false, 9, "", "=", true, 10, 0, 1},
        {"WorksheetTwelfthRight", true, 0, eleven, "=", false, 8, 4, 0},
        {"WorksheetKeyAfterAWrongAnswer", true, 0, eleven, "x+1", false, 7, 5, 0},
        {"WorksheetKeyAfterTheAnswerHelp", true, 0, eleven, "a+1", false, 7, 4, 0},
        {"WorksheetNewOnTheTwelfth", true, 0, eleven, "n", false, 7, 4, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 0, ""));
        if (c.worksheet) {
            CorrectWorksheet(w);
        } else {
            // Open's result is not asserted here; the window is checked below through w.window.
            w.Open();
        }
        ASSERT_NE(w.window, nullptr);
        Press(w, c.before);
        if (!c.worksheet) {
            // Only Tutorial cases, whose `before` keys are empty, narrow the set to its last
            // problem.
            LastProblemOnly(w.f.program);
        }
        const zotal::DrillState& d = w.f.program.drill;
        // Adds rightBefore to whatever count the keys have left.
        w.f.program.drill.RightCount = static_cast<int16_t>(d.RightCount + c.rightBefore);
        w.f.now += 150;  // the time shown must move on too
        int frames = 0;
        w.window->Pacing().afterFrame = [&](int) { ++frames; };

        const ui::TutorObjects& o = w.window->Objects();
        const auto lastText = [&](const void* label) {
            const auto draws = w.DrawsOf(label);
            return draws.empty() ? std::string() : TextOf(draws.back());
        };
        std::vector<ShownAtTheBox> shown;
        // Records each message and, at that moment, the last drawn text of the right, wrong and
        // time labels and the number of penguins drawn, so the test sees what the screen showed
        // when the box came up.
        platform::SetMessageBoxHandler([&](const QString& text, const QString& caption) {
            w.f.messages.emplace_back(text, caption);
            ShownAtTheBox at{lastText(o.RightLabel), lastText(o.WrongLabel), lastText(o.TimeLabel)};
            for (std::size_t k = 1; k <= 3; ++k) {
                at.penguins += w.DrawsOf(o.GradeBitmap[k]).empty() ? 0 : 1;
            }
            shown.push_back(at);
        });
        QPointer<ui::TTutorWindow> window = w.window;
        Press(w, c.keys);

        EXPECT_EQ(frames > 0, c.breakPlays);
        ASSERT_EQ(w.f.messages.size(), 1u);
        EXPECT_EQ(w.f.messages[0].first, "All Problems Completed");
        EXPECT_EQ(w.f.messages[0].second, "Exit");
        ASSERT_EQ(shown.size(), 1u);
        char expected[32];
        std::snprintf(expected, sizeof expected, "Right:%3d", c.right);
        EXPECT_EQ(shown[0].right, expected);
        std::snprintf(expected, sizeof expected, "Wrong:%3d", c.wrong);
        EXPECT_EQ(shown[0].wrong, expected);
        // The shown time is the elapsed seconds over 60 at the last paint: 150 seconds give "Time:
        // 2.50".
        std::snprintf(expected, sizeof expected, "Time: %5.2f", (w.f.now - d.StartTime) / 60.0);
        EXPECT_EQ(shown[0].time, expected);
        EXPECT_EQ(shown[0].penguins, c.penguins);
        EXPECT_EQ(d.RightCount, c.right);
        EXPECT_EQ(d.WrongCount, c.wrong);
        // The window is closing but not deleted, since no deferred delete has been sent.
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->IsClosing());
        EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
    }
}

TEST(WorkWindow, ClosedDuringTheBreakItEndsWithoutAWord) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 0, ""));
    ASSERT_NE(w.Open(), nullptr);
    LastProblemOnly(w.f.program);
    w.f.program.drill.RightCount = 9;
    int frames = 0;
    // Keeps the last frame number; closing at frame 3 must end the break there.
    w.window->Pacing().afterFrame = [&](int frame) {
        frames = frame;
        if (frame == 3) {
            w.window->close();  // the window manager's close
        }
    };
    w.AnswerRight();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(w.f.program.drill.RightCount, 10);
    // Although the set's last problem was answered, no completion box follows the close.
    EXPECT_TRUE(w.f.messages.empty());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
}

TEST(WorkWindow, AnExhaustedSetStillOpensAndEndsOnTheNextMove) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 1, ""));
    // The set is already used up before the window opens.
    w.f.program.drill.Remaining = 0;
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_TRUE(w.window->isVisible());
    // A digit still goes in; only a move such as 'n' ends the set with the box and closes the
    // window.
    w.Key('3');
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   3");
    EXPECT_TRUE(w.f.messages.empty());
    w.Key('n');
    EXPECT_EQ(w.f.messages.size(), 1u);
    EXPECT_TRUE(w.window->IsClosing());
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

TEST(WorkWindow, ClosingByTheWindowManagerGivesTheTitleWindowItsKeysBack) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    // 40 - 11 = 29: one right answer, then a 2 typed into the next entry before the window manager
    // closes the window.
    w.SetEveryProblem(40, 11);
    ASSERT_NE(w.Open(), nullptr);
    w.AnswerRight();
    w.Type("2");
    // close() gives true because the window accepted the close.
    EXPECT_TRUE(w.window->close());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
    const zotal::DrillState& d = w.f.program.drill;
    EXPECT_EQ(d.RightCount, 1);
    EXPECT_EQ(d.WrongCount, 0);
    EXPECT_TRUE(w.f.messages.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same set goes on in the next window.
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(d.RightCount, 1);
    EXPECT_EQ(TextOf(w.DrawsOf(w.window->Objects().RightLabel).back()), "Right:  1");
}

// The title window's menu stays reachable with the mouse; it must not open a second window,
// nor change the set or the mode under the open one.
TEST(WorkWindow, TitleMenuBringsTheOpenWindowForward) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    // Current and the start time are kept, and a minute passes, so a restarted set would show a
    // later start.
    const int16_t current = w.f.program.drill.Current;
    const int32_t start = w.f.program.drill.StartTime;
    w.f.now += 60;
    const bool dialogShown = zotal::testing::WithModal([&] {
        // All four title commands are sent while the work window is open.
        for (int id : {cmd::Tutorial, cmd::PaperworkCorrect, cmd::Options, cmd::PaperworkPrint}) {
            w.title->Command(id);
        }
        QApplication::processEvents();
    });
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(w.f.program.drill.StartTime, start);
    EXPECT_EQ(w.title->findChildren<ui::TTutorWindow*>().size(), 1);
    EXPECT_EQ(w.f.program.settings.Mode, 'T');
    EXPECT_EQ(w.f.program.drill.Current, current);
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
}

TEST(WorkWindow, PaperworkCorrectionStepsThroughTheWorksheet) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'D', 3, ""));
    CorrectWorksheet(w);
    ASSERT_NE(w.window, nullptr);
    // Correction switches to mode P and starts at problem 1, the worksheet's 51 - 20.
    EXPECT_EQ(w.f.program.settings.Mode, 'P');
    EXPECT_EQ(w.f.program.drill.Current, 1);
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
    // None of these buttons exists in this mode; Check does.
    for (int id : {cmd::New, cmd::Answer, cmd::Table, cmd::Picture, cmd::ChoiceGroup}) {
        EXPECT_EQ(w.Button(id), nullptr) << id;
    }
    EXPECT_NE(w.Button(cmd::Check), nullptr);
    EXPECT_EQ(TextOf(w.DrawsOf(w.window->Objects().TopLabel).back()), "  51");

    w.AnswerRight();
    EXPECT_EQ(w.f.program.drill.Current, 2);
    // Ten 'n' presses step from problem 2 to 12 without a box.
    for (int i = 2; i <= 11; ++i) {
        w.Key('n');
    }
    EXPECT_EQ(w.f.program.drill.Current, 12);
    EXPECT_TRUE(w.f.messages.empty());
    w.Key('a');  // works without its button; the next key leaves the worksheet
    EXPECT_EQ(w.f.program.drill.AdvancePending, 'y');
    // The '1' only moves on past the twelfth, ending the worksheet with one right answer and the
    // box.
    w.Key('1');
    EXPECT_EQ(w.f.messages.size(), 1u);
    EXPECT_EQ(w.f.program.drill.RightCount, 1);
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));

    // The correction's mode lasts until Tutorial puts the stored one back.
    EXPECT_EQ(w.f.program.settings.Mode, 'P');
    // The old window is deleted before Tutorial, which puts back the stored mode D.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.title->CmTutorial();
    EXPECT_EQ(w.f.program.settings.Mode, 'D');
    w.window = w.OpenWindow();
    ASSERT_NE(w.window, nullptr);
    // The New button is back in Tutorial mode.
    EXPECT_NE(w.Button(cmd::New), nullptr);
}

}  // namespace
