#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <set>

#include "kit/modal_dialog.h"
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

std::string TextOf(const DrawItem& item) {
    return item.text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST(WorkWindowLayout, OpensInFrontOfTheTitleWindowWithTheKeysOfTheDrill) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'D', 3, "Ann"));
    ui::TTutorWindow* window = w.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), w.title);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle().toStdString(), zotal::Text(w.f.program.settings.Caption));
    EXPECT_EQ(window->Background().color.Index(), platform::colors::Blue);
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "    ");
}

struct ModeCase {
    const char* name;
    const zotal::Variant* variant;
    char mode;
    std::set<int> made;  // besides the digits, mark and clear, which every mode has
};

TEST(WorkWindowLayout, EachModeHasItsButtons) {
    const std::set<int> all{
        cmd::Exit,        cmd::Key, cmd::New, cmd::Answer, cmd::Table, cmd::Picture, cmd::Check,
        cmd::ChoiceGroup, 171,      172,      173,         174,        175};
    const ModeCase cases[] = {
        {"Tutorial",
         &zotal::Subtraction,
         'T',
         {cmd::Exit, cmd::Key, cmd::New, cmd::Answer, cmd::Table, cmd::Picture, cmd::Check}},
        {"Drill",
         &zotal::Addition,
         'D',
         {cmd::Exit, cmd::Key, cmd::New, cmd::Table, cmd::Picture, cmd::Check}},
        {"Test", &zotal::Subtraction, 'X', {cmd::Exit, cmd::Key, cmd::Check}},
        {"Standard",
         &zotal::Addition,
         'S',
         {cmd::Exit, cmd::Key, cmd::ChoiceGroup, 171, 172, 173, 174, 175}},
        {"UnknownLetter", &zotal::Subtraction, '?', {cmd::Exit, cmd::Key, cmd::Check}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'T', 2, ""));
        w.f.program.settings.Mode = c.mode;  // a letter the settings file cannot start with
        ASSERT_NE(w.Open(), nullptr);
        for (int id : all) {
            EXPECT_EQ(w.window->Client()->findChild<QWidget*>(platform::ControlName(id)) != nullptr,
                      c.made.count(id) == 1)
                << id;
        }
        for (int id = 115; id <= 126; ++id) {
            EXPECT_NE(w.Button(id), nullptr) << id;
        }
        EXPECT_EQ(w.Button(cmd::Mark)->text().toStdString(), c.variant->MarkButtonCaption);
    }
}

TEST(WorkWindowLayout, ButtonsAndChoicesStandWhereTheyBelong) {
    WorkWindowFixture tutorial(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(tutorial.Open(), nullptr);
    struct Place {
        int id;
        const char* caption;
        QRect rect;
    };
    const Place places[] = {
        {cmd::Exit, "&Exit", {570, 430, 60, 30}},
        {cmd::Key, "&Key", {570, 400, 60, 30}},
        {cmd::New, "&New", {570, 370, 60, 30}},
        {cmd::Answer, "&Answer", {570, 340, 60, 30}},
        {cmd::Table, "&Table", {570, 310, 60, 30}},
        {cmd::Picture, "&Picture", {570, 280, 60, 30}},
        {cmd::Check, "Check", {0, 370, 60, 30}},
        {115, "1", {0, 400, 40, 30}},
        {119, "5", {160, 400, 40, 30}},
        {120, "6", {0, 430, 40, 30}},
        {124, "0", {160, 430, 40, 30}},
        {cmd::Mark, "&B-", {200, 400, 60, 30}},
        {cmd::Clear, "C&L", {200, 430, 60, 30}},
    };
    const platform::Stage& stage = tutorial.window->ClientStage();
    for (const Place& p : places) {
        SCOPED_TRACE(p.caption);
        QAbstractButton* button = tutorial.Button(p.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), p.caption);
        EXPECT_EQ(button->geometry(), stage.ToDevice(QRectF(p.rect)).toRect());
    }

    WorkWindowFixture standard(zotal::Addition, SettingsRecord("NNNNN", 'S', 3, ""));
    ASSERT_NE(standard.Open(), nullptr);
    const platform::Stage& s = standard.window->ClientStage();
    const char* letters[] = {"a. ", "b. ", "c. ", "d. ", "e. "};
    for (int k = 0; k < 5; ++k) {
        QAbstractButton* radio = standard.Button(171 + k);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), letters[k]);
        EXPECT_EQ(radio->geometry(), s.ToDevice(QRectF(405, 80 + 20 * k, 40, 17)).toRect());
        EXPECT_FALSE(radio->isChecked());
    }
    auto* group = standard.window->Client()->findChild<QWidget*>("control170");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->geometry(), s.ToDevice(QRectF(400, 50, 50, 150)).toRect());
}

// The five choices inside their frame and whole, mark and letter, however large the window.
TEST(WorkWindowLayout, StandardTestChoicesStayInsideTheirFrameAtEverySize) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'S', 6, ""));
    ASSERT_NE(w.Open(), nullptr);
    w.window->showNormal();
    auto* group = w.window->Client()->findChild<QWidget*>("control170");
    ASSERT_NE(group, nullptr);
    for (const QSize size : {QSize(320, 240), QSize(640, 480), QSize(800, 600), QSize(1280, 1024),
                             QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        w.window->resize(size);
        QApplication::processEvents();
        const double scale = w.window->ClientStage().Scale();
        for (int id = 171; id <= 175; ++id) {
            SCOPED_TRACE(id);
            QAbstractButton* radio = w.Button(id);
            ASSERT_NE(radio, nullptr);
            EXPECT_TRUE(group->geometry().contains(radio->geometry()));
            EXPECT_LE(radio->sizeHint().width(), radio->width());
            const int mark =
                radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio);
            EXPECT_LE(mark, radio->height());
            EXPECT_GE(mark, 0.5 * radio->height());  // grows with the window
            EXPECT_GE(radio->font().pixelSize(), std::lround(12 * scale) - 1);
        }
    }
}

struct ListCase {
    const char* name;
    const zotal::Variant* variant;
    int level;
    char mode;
    bool third;
    zotal::LevelLayout layout;
};

// The places the levels put the problem at (the window's logical units).
constexpr zotal::LevelLayout TwoRows{50, 10, 50, 50, 130, 0, 225, 130, 215, 100};
constexpr zotal::LevelLayout AdditionUpToTen{50, 10, 50, 50, 140, 0, 235, 140, 235, 100};
constexpr zotal::LevelLayout ThreeRows{50, 10, 50, 50, 120, 190, 285, 190, 275, 80};
constexpr zotal::LevelLayout BeforeAnyLevel{50, 10, 50, 50, 130, 210, 290, 130, 300, 100};

TEST(WorkWindowLayout, DisplayListFollowsTheLevelsLayout) {
    const ListCase cases[] = {
        {"SubtractionTutorial", &zotal::Subtraction, 4, 'T', false, TwoRows},
        {"SubtractionStandard", &zotal::Subtraction, 2, 'S', false, TwoRows},
        {"AdditionLevel1", &zotal::Addition, 1, 'T', false, AdditionUpToTen},
        {"AdditionThreeRows", &zotal::Addition, 4, 'D', true, ThreeRows},
        {"AdditionThreeRowsTop", &zotal::Addition, 6, 'S', true, ThreeRows},
        // A level the program does not have keeps the layout reading the settings starts with.
        {"SubtractionLevelOutOfRange", &zotal::Subtraction, 6, 'T', false, BeforeAnyLevel},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", c.mode, c.level, "Zed"));
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        const zotal::LevelLayout& l = c.layout;

        std::vector<const platform::TGraphic*> expected{o.KeyLabel};
        if (c.mode == 'S') {
            expected.insert(expected.end(), o.ChoiceLabel.begin() + 1, o.ChoiceLabel.end());
        }
        expected.push_back(o.TopLabel);
        expected.push_back(o.BottomLabel);
        if (c.third) {
            expected.push_back(o.ThirdLabel);
        }
        expected.insert(expected.end(), std::initializer_list<const platform::TGraphic*>{
                                            o.AnswerLabel, o.NameLabel, o.SignLabel, o.AnswerBar,
                                            o.RightLabel, o.WrongLabel, o.TimeLabel, o.ScoreLabel});
        const auto& listed = w.window->Picture().Graphics();
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i], expected[i]) << i;
        }

        EXPECT_EQ(o.KeyLabel->FirstCorner(), TPoint(545, 405));
        EXPECT_EQ(o.TopLabel->FirstCorner(), TPoint(l.NumberX, l.TopY));
        EXPECT_EQ(o.BottomLabel->FirstCorner(), TPoint(l.NumberX, l.BottomY));
        if (c.third) {
            EXPECT_EQ(o.ThirdLabel->FirstCorner(), TPoint(l.NumberX, l.ThirdY));
        }
        EXPECT_EQ(o.AnswerLabel->FirstCorner(), TPoint(l.NumberX, l.AnswerY));
        EXPECT_EQ(o.SignLabel->FirstCorner(), TPoint(l.SignX, l.SignY));
        EXPECT_EQ(o.SignLabel->Text().toStdString(), c.variant->SignText);
        EXPECT_EQ(o.AnswerBar->FirstCorner(), TPoint(l.BarX, l.BarY));
        EXPECT_EQ(o.AnswerBar->SecondCorner(), TPoint(l.BarX + 250, l.BarY + 10));
        EXPECT_EQ(o.NameLabel->Text(), "Zed");
        EXPECT_EQ(o.NameLabel->FirstCorner(), TPoint(10, 10));
        EXPECT_EQ(o.RightLabel->FirstCorner(), TPoint(100, 10));
        EXPECT_EQ(o.WrongLabel->FirstCorner(), TPoint(100, 30));
        EXPECT_EQ(o.TimeLabel->FirstCorner(), TPoint(240, 10));
        EXPECT_EQ(o.ScoreLabel->FirstCorner(), TPoint(450, 10));
        for (std::size_t k = 1; k <= 5; ++k) {
            EXPECT_EQ(o.ChoiceLabel[k]->FirstCorner(), TPoint(450, 60 + 20 * static_cast<int>(k)));
        }
        if (c.mode != 'S') {  // never painted, so as they were made
            EXPECT_EQ(o.ChoiceLabel[1]->Text(), "      ");
            EXPECT_EQ(o.ChoiceLabel[2]->Text(), "     ");
        }
        EXPECT_EQ(o.TopLabel->TextPen().size, l.DigitHeight);
        EXPECT_EQ(w.f.drawing.DigitPen.size, l.DigitHeight);
        EXPECT_EQ(w.f.drawing.CorrectPen.size, l.DigitHeight);
        EXPECT_EQ(o.SignLabel->TextPen().size, l.DigitHeight);
    }
}

TEST(WorkWindowLayout, PensHaveTheProgramsColours) {
    struct PenCase {
        const char* name;
        const zotal::Variant* variant;
        int counter;
        int score;
    };
    const PenCase cases[] = {
        {"Subtraction", &zotal::Subtraction, platform::colors::Green, platform::colors::White},
        {"Addition", &zotal::Addition, platform::colors::White, platform::colors::Green},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'T', 3, ""));
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        using namespace platform::colors;
        struct Expected {
            const char* what;
            platform::TTextPen pen;
            int text;
            int back;
            int font;
            int size;
            bool bold;
            bool opaque;
        };
        const Expected pens[] = {
            {"Digit", w.f.drawing.DigitPen, Yellow, Blue, 4, 100, true, true},
            {"Correct", w.f.drawing.CorrectPen, Magenta, Yellow, 4, 100, true, true},
            {"Mark", w.f.drawing.MarkPen, Black, Green, 4, 20, true, true},
            {"Choice", w.f.drawing.ChoicePen, Black, White, 4, 17, true, true},
            {"Sign", o.SignLabel->TextPen(), Red, Blue, 4, 100, true, false},
            {"Name", o.NameLabel->TextPen(), Black, Red, 10, 30, false, true},
            {"Counter", o.RightLabel->TextPen(), c.counter, Blue, 4, 20, false, true},
            {"Time", o.TimeLabel->TextPen(), c.counter, Blue, 4, 20, false, true},
            {"Score", o.ScoreLabel->TextPen(), c.score, Blue, 4, 20, false, true},
            {"Key", o.KeyLabel->TextPen(), Red, Blue, 4, 20, false, true},
        };
        for (const Expected& e : pens) {
            SCOPED_TRACE(e.what);
            EXPECT_EQ(e.pen.textColor.Index(), e.text);
            if (e.opaque) {
                EXPECT_EQ(e.pen.backColor.Index(), e.back);
            }
            EXPECT_EQ(e.pen.font, e.font);
            EXPECT_EQ(e.pen.size, e.size);
            EXPECT_EQ((e.pen.style & platform::styles::Bold) != 0, e.bold);
            EXPECT_EQ(e.pen.opaque, e.opaque);
        }
        EXPECT_EQ(o.AnswerBar->Brush().color.Index(), Red);
        EXPECT_EQ(o.AnswerBar->Pen().color.Index(), Black);
        EXPECT_EQ(o.AnswerBar->Pen().width, 1);
        if (o.OneLabel[1] != nullptr) {
            EXPECT_EQ(o.OneLabel[1]->TextPen(), o.KeyLabel->TextPen());
        }
    }
}

TEST(WorkWindowLayout, TheLastWindowBuiltSetsTheDrillPensHeight) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(w.f.drawing.DigitPen.size, 100);
    w.Key('e');
    w.f.program.settings.Level = 4;  // as the options dialog leaves it
    zotal::BuildCaption(w.f.program);
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(w.f.drawing.DigitPen.size, 80);
    EXPECT_EQ(w.f.drawing.CorrectPen.size, 80);
    w.Key('e');
    EXPECT_EQ(w.f.drawing.DigitPen.size, 80);  // kept after the window closed
}

TEST(WorkWindowLayout, MarksStandOverTheirColumns) {
    struct MarkCase {
        const char* name;
        const zotal::Variant* variant;
        int level;
        std::array<int, 3> x;
    };
    const MarkCase cases[] = {
        {"Subtraction", &zotal::Subtraction, 5, {200, 140, 80}},
        {"AdditionTwoRows", &zotal::Addition, 3, {200, 140, 80}},
        {"AdditionThreeRows", &zotal::Addition, 4, {170, 130, 80}},
        {"AdditionThreeRowsTop", &zotal::Addition, 6, {170, 130, 80}},
        {"AdditionThousands", &zotal::Addition, 5, {190, 140, 80}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'T', c.level, ""));
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(o.MarkLabel[k]->FirstCorner(), TPoint(c.x[k - 1], 40)) << k;
            EXPECT_EQ(o.MarkLabel[k]->TextPen(), w.f.drawing.MarkPen);
        }
    }
    WorkWindowFixture sub(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(sub.Open(), nullptr);
    const ui::TutorObjects& o = sub.window->Objects();
    const TPoint ones[] = {{230, 70}, {170, 70}, {110, 70}};
    const std::pair<TPoint, TPoint> strikes[] = {
        {{190, 70}, {225, 120}}, {{125, 70}, {150, 120}}, {{70, 70}, {125, 120}}};
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(o.OneLabel[k]->FirstCorner(), ones[k - 1]);
        EXPECT_EQ(o.OneLabel[k]->Text(), "1");
        EXPECT_EQ(o.StrikeLine[k]->FirstCorner(), strikes[k - 1].first);
        EXPECT_EQ(o.StrikeLine[k]->SecondCorner(), strikes[k - 1].second);
        EXPECT_EQ(o.StrikeLine[k]->Pen(),
                  platform::TPen(platform::TColor(platform::colors::Red), 5));
    }
    EXPECT_EQ(o.PictureLine->FirstCorner(), TPoint(370, 80));
    EXPECT_EQ(o.PictureLine->SecondCorner(), TPoint(400, 150));
    EXPECT_EQ(o.PictureMarkLabel->FirstCorner(), TPoint(350, 40));
    EXPECT_EQ(o.BorrowedLabel->FirstCorner(), TPoint(150, 10));
    EXPECT_EQ(o.BorrowedLabel->Text(), "Borrowed <B->");
    const TPoint grades[] = {{400, 70}, {450, 70}, {500, 70}};
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(o.GradeBitmap[k]->FirstCorner(), grades[k - 1]);
        EXPECT_EQ(o.GradeBitmap[k]->SecondCorner(),
                  TPoint(grades[k - 1].x + 50, grades[k - 1].y + 50));
        EXPECT_EQ(o.GradeBitmap[k]->Number(), 500);
    }
    EXPECT_EQ(o.KoalaBitmap->Number(), 501);
    EXPECT_EQ(o.BlueKoalaBitmap->Number(), 503);
    EXPECT_EQ(o.BananaBitmap->Number(), 504);
    EXPECT_EQ(o.PeelBitmap->Number(), 505);
    EXPECT_EQ(o.RedBananaBitmap->Number(), 506);
    EXPECT_EQ(o.AppleBitmap, nullptr);
    EXPECT_TRUE(o.EraseRect->Pen().null);
    EXPECT_EQ(o.EraseRect->Brush().color.Index(), platform::colors::Blue);
}

// ---------------------------------------------------------------------------------------------
// Painting and commands

TEST(WorkWindow, FirstPaintDrawsTheDisplayListWithTheProblem) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 4, ""));
    w.SetEveryProblem(503, 148);
    ASSERT_NE(w.Open(), nullptr);
    const auto& record = w.window->DrawRecord();
    const auto& listed = w.window->Picture().Graphics();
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
    EXPECT_TRUE(w.DrawsOf(o.GradeBitmap[1]).empty());
    EXPECT_TRUE(w.DrawsOf(o.MarkLabel[1]).empty());
}

TEST(WorkWindow, DigitsFillTheEntryInBothDirectionsAndRepaintTheAnswerRow) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    w.window->InvalidateAll();
    w.Type("47");
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "  74");
    const auto& record = w.window->DrawRecord();
    ASSERT_EQ(record.size(), 8u);  // answer, time, score, bar, twice
    const void* order[] = {o.AnswerLabel, o.TimeLabel, o.ScoreLabel, o.AnswerBar};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(record[i].source, order[i % 4]) << i;
    }
    EXPECT_EQ(TextOf(record[0]), "   4");
    EXPECT_EQ(TextOf(record[4]), "  74");
    EXPECT_EQ(record[4].textPen.textColor.Index(), platform::colors::Yellow);

    w.Key('k');  // the key label shows the new direction at once
    EXPECT_EQ(w.f.program.drill.Direction, 'r');
    EXPECT_EQ(TextOf(w.DrawsOf(o.KeyLabel).back()), "R");
    w.Key(Qt::Key_Backspace);
    w.Click(cmd::Clear);
    w.Click(116);
    w.Click(121);
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "  27");
    w.Key('K');
    EXPECT_EQ(TextOf(w.DrawsOf(o.KeyLabel).back()), "L");
}

TEST(WorkWindow, RightAnswerCountsAndBringsTheNextProblem) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, ""));
    w.SetEveryProblem(47, 38);
    ASSERT_NE(w.Open(), nullptr);
    const int16_t remaining = w.f.program.drill.Remaining;
    w.Type("58");
    w.Click(cmd::Check);
    const zotal::DrillState& d = w.f.program.drill;
    EXPECT_EQ(d.RightCount, 1);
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
    w.Key(Qt::Key_Return);
    EXPECT_EQ(d.WrongCount, 1);
    EXPECT_EQ(d.AdvancePending, 'y');
    const DrawItem shown = w.DrawsOf(o.AnswerLabel).back();
    EXPECT_EQ(TextOf(shown), " 355");
    EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);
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
    EXPECT_EQ(typed.textPen.textColor.Index(), platform::colors::Yellow);
    EXPECT_EQ(typed.textPen.backColor.Index(), platform::colors::Blue);
    EXPECT_EQ(d.WrongCount, 1);
}

TEST(WorkWindow, ExitAfterAWrongAnswerMovesOnAndTheSecondExitCloses) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'D', 3, ""));
    w.SetEveryProblem(47, 19);
    ASSERT_NE(w.Open(), nullptr);
    w.Type("0");
    w.Key(Qt::Key_Return);
    w.Key('e');
    EXPECT_FALSE(w.window->IsClosing());
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
    QPointer<ui::TTutorWindow> window = w.window;
    w.Key('E');
    EXPECT_TRUE(window->IsClosing());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
    EXPECT_EQ(w.f.program.drill.WrongCount, 1);
    EXPECT_EQ(w.f.program.drill.RightCount, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(w.f.messages.empty());
}

TEST(WorkWindow, NewSkipsTheProblemWithoutCountingIt) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 2, ""));
    ASSERT_NE(w.Open(), nullptr);
    zotal::DrillState& d = w.f.program.drill;
    const int16_t remaining = d.Remaining;
    const std::size_t left = static_cast<std::size_t>(d.Current);
    w.Type("1");
    w.Key('n');
    EXPECT_EQ(d.Remaining, remaining);
    EXPECT_EQ(d.RightCount + d.WrongCount, 0);
    EXPECT_EQ(d.Problems[left].Status, zotal::Pending);
    EXPECT_EQ(zotal::Text(d.Entry), "    ");
    EXPECT_EQ(w.window->DrawRecord().front().source, w.window->Objects().KeyLabel);
}

TEST(WorkWindow, BorrowShowsTheStrikeTheOneAndTheNewDigits) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 4, ""));
    w.SetEveryProblem(503, 148);
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    w.window->InvalidateAll();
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
    EXPECT_EQ(TextOf(record[6]), "9");
    EXPECT_EQ(record[6].first, TPoint(200, 40));
    EXPECT_EQ(TextOf(record[9]), "4");
    EXPECT_EQ(record[9].first, TPoint(140, 40));
    EXPECT_EQ(record[9].textPen.backColor.Index(), platform::colors::Green);
    EXPECT_EQ(record[5].pen.color.Index(), platform::colors::Red);

    // A full repaint strikes before it writes the "1".
    w.window->InvalidateAll();
    w.Key('k');
    const auto strikes = w.DrawsOf(o.StrikeLine[1]);
    ASSERT_EQ(strikes.size(), 1u);
    const auto& full = w.window->DrawRecord();
    const auto at = [&full](const void* source) {
        return std::find_if(full.begin(), full.end(),
                            [source](const DrawItem& i) { return i.source == source; }) -
               full.begin();
    };
    EXPECT_LT(at(o.StrikeLine[1]), at(o.OneLabel[1]));
    EXPECT_LT(at(o.OneLabel[1]), at(o.MarkLabel[1]));

    // Clear takes the marks back: the next paints draw none.
    w.Key('l');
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
            EXPECT_EQ(marks[0].first, TPoint(200, 40));
        }
    }
    w.Key('C');
    EXPECT_EQ(w.f.program.drill.MarkDigit[1], 1);
}

TEST(WorkWindow, EveryCarryIsDrawnOverItsOwnColumnOnEveryLevel) {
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
        const double column = platform::TextWidth(tops.back().textPen, "0");
        ASSERT_GT(column, 0);
        for (std::size_t k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const auto marks = w.DrawsOf(o.MarkLabel[k]);
            ASSERT_FALSE(marks.empty());
            const DrawItem& mark = marks.back();
            EXPECT_EQ(TextOf(mark), "1");
            EXPECT_EQ(mark.first.y, 40);
            // Column k counted from the ones at the right end of the four-character row.
            const double right = tops.back().first.x + column * (4.0 - static_cast<double>(k));
            EXPECT_GE(mark.first.x, right - column);
            EXPECT_LE(mark.second.x, right);
        }
    }
}

TEST(WorkWindow, AnEightLetterNameKeepsClearOfTheCounters) {
    for (const char* name : {"Ali", "Samantha", "WWWWWWWW"}) {
        SCOPED_TRACE(name);
        WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, name));
        ASSERT_NE(w.Open(), nullptr);
        const ui::TutorObjects& o = w.window->Objects();
        const DrawItem drawn = o.NameLabel->Snapshot();
        EXPECT_EQ(TextOf(drawn), name);
        EXPECT_LT(drawn.ink.right(), o.RightLabel->FirstCorner().x);
        EXPECT_LE(drawn.second.x, o.RightLabel->FirstCorner().x);
        EXPECT_EQ(drawn.second.y - drawn.first.y, 30);
    }
}

TEST(WorkWindow, ModesIgnoreTheirCommands) {
    struct IgnoreCase {
        const char* name;
        char mode;
        std::string keys;
    };
    const IgnoreCase cases[] = {
        {"DrillAnswer", 'D', "aAs"},
        {"TestHelpsAndNew", 'X', "nNaAtTpPsS"},
        {"StandardCheckHelpsAndNew", 'S', "\rnatps"},
        {"TutorialNothing", 'T', "sS"},
    };
    for (const IgnoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNYYY", c.mode, 3, ""));
        ASSERT_NE(w.Open(), nullptr);
        w.Type("12");
        const zotal::DrillState before = w.f.program.drill;
        const std::size_t draws = w.window->DrawRecord().size();
        for (char key : c.keys) {
            const bool opened = zotal::testing::WithModal([&] {
                if (key == '\r') {
                    w.Key(Qt::Key_Return);
                } else {
                    w.Key(key);
                }
                QApplication::processEvents();
            });
            EXPECT_FALSE(opened) << key;
        }
        const zotal::DrillState& after = w.f.program.drill;
        EXPECT_EQ(w.window->DrawRecord().size(), draws);
        EXPECT_EQ(after.Current, before.Current);
        EXPECT_EQ(after.DeductionCount, 0);
        EXPECT_EQ(after.RightCount + after.WrongCount, 0);
        EXPECT_EQ(after.AdvancePending, 'n');
        EXPECT_EQ(after.PictureShown, 'n');
        EXPECT_EQ(zotal::Text(after.Entry), zotal::Text(before.Entry));
    }
}

TEST(WorkWindow, HelpsDeductCrosswise) {
    struct DeductCase {
        const char* name;
        std::string switches;  // SubtractWrong, DivideByTime, DeductLookup, DeductPicture, Answer
        char key;
        int deducted;
    };
    const DeductCase cases[] = {
        {"LookupChargesPicture", "NNYNN", 'p', 1}, {"LookupFreesTable", "NNYNN", 't', 0},
        {"LookupFreesAnswer", "NNYNN", 'a', 0},    {"PictureChargesAnswer", "NNNYN", 'a', 1},
        {"PictureFreesPicture", "NNNYN", 'p', 0},  {"AnswerChargesTable", "NNNNY", 't', 1},
        {"AnswerFreesAnswer", "NNNNY", 'a', 0},    {"AllOnChargeOnce", "NNYYY", 't', 1},
    };
    for (const DeductCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord(c.switches, 'T', 3, ""));
        ASSERT_NE(w.Open(), nullptr);
        const bool opened = zotal::testing::WithModal([&] {
            w.Key(c.key);
            QApplication::processEvents();
        });
        EXPECT_EQ(opened, c.key == 't');
        EXPECT_EQ(w.f.program.drill.DeductionCount, c.deducted);
    }
}

TEST(WorkWindow, AnswerShowsTheResultAndSetsTheDirectionAboveLevelZero) {
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', level, ""));
        w.SetEveryProblem(level == 0 ? 5 : 47, level == 0 ? 2 : 19);
        ASSERT_NE(w.Open(), nullptr);
        zotal::DrillState& d = w.f.program.drill;
        if (level > 0) {
            w.Key('k');
        }
        ASSERT_EQ(d.Direction, 'r');
        w.Click(cmd::Answer);
        EXPECT_EQ(d.Direction, level == 0 ? 'r' : 'l');
        EXPECT_EQ(d.AdvancePending, 'y');
        const DrawItem shown = w.DrawsOf(w.window->Objects().AnswerLabel).back();
        EXPECT_EQ(TextOf(shown), level == 0 ? "   3" : "  28");
        EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);
        w.Key('7');
        EXPECT_EQ(zotal::Text(d.Entry), "    ");
        EXPECT_EQ(d.RightCount + d.WrongCount, 0);
    }
}

TEST(WorkWindow, PictureErasesBeforeTheNextRightAnswerOnly) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'D', 3, ""));
    w.SetEveryProblem(12, 13);
    ASSERT_NE(w.Open(), nullptr);
    const std::size_t draws = w.window->DrawRecord().size();
    const std::size_t answerDraws = w.DrawsOf(w.window->Objects().AnswerLabel).size();
    w.Key('p');
    EXPECT_EQ(w.f.program.drill.PictureShown, 'y');
    EXPECT_GT(w.window->DrawRecord().size(), draws);                            // the picture
    EXPECT_EQ(w.DrawsOf(w.window->Objects().AnswerLabel).size(), answerDraws);  // no repaint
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
        EXPECT_EQ(TextOf(w.DrawsOf(o.ChoiceLabel[k]).back()), zotal::Text(d.ChoiceText[k]));
    }
    for (int round = 0; round < 3; ++round) {
        const bool right = round != 1;
        const int correct = d.CorrectChoice;
        const int pick = right ? correct : correct % 5 + 1;
        const int rightBefore = d.RightCount;
        const int wrongBefore = d.WrongCount;
        w.Click(170 + pick);
        EXPECT_EQ(d.RightCount, rightBefore + (right ? 1 : 0));
        EXPECT_EQ(d.WrongCount, wrongBefore + (right ? 0 : 1));
        for (int id = 171; id <= 175; ++id) {
            EXPECT_FALSE(w.Button(id)->isChecked()) << id;
        }
        EXPECT_EQ(w.window->DrawRecord().front().source, o.KeyLabel);
        for (std::size_t k = 1; k <= 5; ++k) {
            EXPECT_EQ(TextOf(w.DrawsOf(o.ChoiceLabel[k]).back()), zotal::Text(d.ChoiceText[k]));
        }
    }
    EXPECT_EQ(d.Remaining, remaining);  // a Standard Test never runs out

    // Digits still go into the entry and every paint refreshes the choices.
    w.window->InvalidateAll();
    w.Key('4');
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
    w.window->Command(171);  // a choice command outside mode S does nothing
    EXPECT_EQ(w.f.program.drill.RightCount + w.f.program.drill.WrongCount, 0);
}

TEST(WorkWindow, GradesShowTheirPenguins) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const ui::TutorObjects& o = w.window->Objects();
    // 11 right answers score 124 (one penguin), 15 score 204, 25 score 304.
    for (int right : {0, 11, 15, 25}) {
        SCOPED_TRACE(right);
        w.f.program.drill.RightCount = static_cast<int16_t>(right);
        w.window->InvalidateAll();
        w.Key('k');
        const int grade = w.f.program.drill.Grade;
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(w.DrawsOf(o.GradeBitmap[k]).size(), static_cast<int>(k) <= grade ? 1u : 0u);
        }
        EXPECT_EQ(grade, right == 0 ? 0 : right == 11 ? 1 : right == 15 ? 2 : 3);
    }
}

TEST(WorkWindow, TimeAndScoreChangeOnlyWhenACommandRepaints) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const std::size_t draws = w.window->DrawRecord().size();
    w.f.now += 150;
    QTest::qWait(50);
    EXPECT_EQ(w.window->DrawRecord().size(), draws);
    w.Key('1');
    EXPECT_EQ(TextOf(w.DrawsOf(w.window->Objects().TimeLabel).back()), "Time:  2.50");
}

TEST(WorkWindow, KeysTypedFastArriveInOrder) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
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
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   1");
}

TEST(WorkWindow, KeysTypedWhileTheEngineWaitsArriveAfterTheCommand) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    ASSERT_TRUE(w.f.program.WaitHook);
    QCoreApplication::postEvent(w.window->Client(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    w.f.program.WaitHook();  // as inside a command that waits on the clock
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "    ");
    w.window->Command(cmd::Nothing);  // the command ends
    QApplication::processEvents();
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   5");

    // The next window keeps its hook when the closed one goes only after it has opened.
    w.Key('e');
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
    const BreakCase cases[] = {{"Subtraction", &zotal::Subtraction, 200},
                               {"Addition", &zotal::Addition, 400}};
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'D', 3, ""));
        w.SetEveryProblem(31, 12);
        ASSERT_NE(w.Open(), nullptr);
        int frames = 0;
        std::vector<DrawItem> firstFrame;
        w.window->Pacing().afterFrame = [&](int frame) {
            ++frames;
            if (frame == 1) {
                firstFrame = w.window->DrawRecord();
            }
        };
        for (int i = 1; i <= 9; ++i) {
            w.AnswerRight();
        }
        EXPECT_EQ(frames, 0);
        w.f.script = {8192, 0};  // the bouncing pattern, the blue koala
        w.AnswerRight();
        EXPECT_EQ(frames, c.frames);
        ASSERT_FALSE(firstFrame.empty());
        EXPECT_EQ(firstFrame.back().kind, GraphicKind::Bitmap);
        EXPECT_EQ(firstFrame.back().bitmap, 503);
        EXPECT_EQ(firstFrame.back().first, TPoint(200, 200));
        // Afterwards nothing of it is left: the window was erased and shows the next problem.
        EXPECT_EQ(w.window->DrawRecord().front().source, w.window->Objects().KeyLabel);
        for (const DrawItem& item : w.window->DrawRecord()) {
            EXPECT_NE(item.bitmap, 503);
        }
        EXPECT_EQ(w.f.program.drill.RightCount, 10);

        frames = 0;
        w.AnswerRight();
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(w.f.program.drill.RightCount, 11);
    }
}

TEST(WorkWindow, NoBreakMovesStraightOn) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, "", 'Y'));
    ASSERT_NE(w.Open(), nullptr);
    int frames = 0;
    w.window->Pacing().afterFrame = [&](int) { ++frames; };
    w.f.program.drill.RightCount = 9;
    w.AnswerRight();
    EXPECT_EQ(w.f.program.drill.RightCount, 10);
    EXPECT_EQ(frames, 0);
}

// Leaves only the problem on screen pending.
void LastProblemOnly(zotal::Program& program) {
    zotal::DrillState& d = program.drill;
    for (int i = 0; i < d.ProblemCount; ++i) {
        if (i != d.Current) {
            d.Problems[static_cast<std::size_t>(i)].Status = zotal::Solved;
        }
    }
    d.Remaining = 1;
}

TEST(WorkWindow, TheLastProblemCompletesTheSetAndClosesTheWindow) {
    struct EndCase {
        const char* name;
        int rightBefore;
        std::string keys;  // after the answer is typed: '=' answers right, 'x' wrong
        bool breakPlays;
    };
    const EndCase cases[] = {
        {"RightAnswer", 0, "=", false},
        {"RightAnswerOnABreak", 9, "=", true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 0, ""));
        ASSERT_NE(w.Open(), nullptr);
        LastProblemOnly(w.f.program);
        w.f.program.drill.RightCount = static_cast<int16_t>(c.rightBefore);
        int frames = 0;
        w.window->Pacing().afterFrame = [&](int) { ++frames; };
        QPointer<ui::TTutorWindow> window = w.window;
        for (char key : c.keys) {
            if (key == '=') {
                w.AnswerRight();
            } else if (key == 'x') {
                w.Type("9");
                w.Key(Qt::Key_Return);
                EXPECT_TRUE(w.f.messages.empty());
            } else {
                w.Key(key);
            }
        }
        EXPECT_EQ(frames > 0, c.breakPlays);
        ASSERT_EQ(w.f.messages.size(), 1u);
        EXPECT_EQ(w.f.messages[0].first, "All Problems Completed");
        EXPECT_EQ(w.f.messages[0].second, "Exit");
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
    w.window->Pacing().afterFrame = [&](int frame) {
        frames = frame;
        if (frame == 3) {
            w.window->close();  // the window manager's close
        }
    };
    w.AnswerRight();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(w.f.program.drill.RightCount, 10);
    EXPECT_TRUE(w.f.messages.empty());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
}

TEST(WorkWindow, AnExhaustedSetStillOpensAndEndsOnTheNextMove) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 1, ""));
    w.f.program.drill.Remaining = 0;
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_TRUE(w.window->isVisible());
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
    w.SetEveryProblem(40, 11);
    ASSERT_NE(w.Open(), nullptr);
    w.AnswerRight();
    w.Type("2");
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
    const int16_t current = w.f.program.drill.Current;
    const int32_t start = w.f.program.drill.StartTime;
    w.f.now += 60;
    const bool dialogShown = zotal::testing::WithModal([&] {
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
    {
        std::ofstream file(w.f.Folder() / "subprob.$$$", std::ios::binary);
        for (int i = 1; i <= 12; ++i) {
            char record[16];
            std::snprintf(record, sizeof record, "%4d%4d  %4d ", 50 + i, 20, 30 + i);
            file << record;
        }
    }
    w.f.app->Start();
    w.title = qobject_cast<ui::TMainWindow*>(w.f.app->MainWindow());
    w.title->CmPaperworkCorrect();
    w.window = w.OpenWindow();
    ASSERT_NE(w.window, nullptr);
    EXPECT_EQ(w.f.program.settings.Mode, 'P');
    EXPECT_EQ(w.f.program.drill.Current, 1);
    EXPECT_TRUE(w.KeyTableIs("TUTWIND"));
    for (int id : {cmd::New, cmd::Answer, cmd::Table, cmd::Picture, cmd::ChoiceGroup}) {
        EXPECT_EQ(w.Button(id), nullptr) << id;
    }
    EXPECT_NE(w.Button(cmd::Check), nullptr);
    EXPECT_EQ(TextOf(w.DrawsOf(w.window->Objects().TopLabel).back()), "  51");

    w.AnswerRight();
    EXPECT_EQ(w.f.program.drill.Current, 2);
    for (int i = 2; i <= 11; ++i) {
        w.Key('n');
    }
    EXPECT_EQ(w.f.program.drill.Current, 12);
    EXPECT_TRUE(w.f.messages.empty());
    w.Key('a');  // works without its button; the next key leaves the worksheet
    EXPECT_EQ(w.f.program.drill.AdvancePending, 'y');
    w.Key('1');
    EXPECT_EQ(w.f.messages.size(), 1u);
    EXPECT_EQ(w.f.program.drill.RightCount, 1);
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
}

}  // namespace
