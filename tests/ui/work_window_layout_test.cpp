// The work window as it is built: its objects, pens, buttons and marks by mode and level, and
// what it shows on every level, in every mode and help: nothing a child reads is covered or cut.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineF>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "kit/modal_dialog.h"
#include "platform/control_name.h"
#include "platform/renderer.h"
#include "platform/text_metrics.h"
#include "screen_faults.h"
#include "ui/commands.h"
#include "ui/table_dialog.h"
#include "work_window_fixture.h"

namespace {

namespace cmd = ui::commands;
using platform::DrawItem;
using platform::GraphicKind;
using platform::TPoint;
using ui_test::Screen;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Opens a Drill-mode subtraction window at level 3. The window must be its own top-level window
// (isWindow) while its parent is the title window, which is how OpenWindow finds it among the
// title's children. KeyTableIs compares the table in force with the one the resources find by
// name, so the test fails when no table is set and also when a different one is set.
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

// One mode letter, the program it runs under, and the ids of the optional controls that mode must
// create.
struct ModeCase {
    const char* name;
    const zotal::Variant* variant;
    char mode;
    std::set<int> made;  // besides the digits, mark and clear, which every mode has
};

// For each mode, every id in `all` must exist exactly when it is in the case's made set. An extra
// control fails the test just as a missing one does.
TEST(WorkWindowLayout, EachModeHasItsButtons) {
    // Every mode's optional controls together: the six command buttons, Check, the choice group,
    // and the five choices 171 to 175.
    const std::set<int> all{
        cmd::Exit,        cmd::Key, cmd::New, cmd::Answer, cmd::Table, cmd::Picture, cmd::Check,
        cmd::ChoiceGroup, 171,      172,      173,         174,        175};
    // The unknown letter '?' is expected to build the same set as Test ('X'): Exit, Key and Check
    // only.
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
        // The record always starts in Tutorial. The letter under test is put into the program's
        // settings after they are read and before Open builds the window, so the window sees the
        // overwritten letter.
        WorkWindowFixture w(*c.variant, SettingsRecord("NNNNN", 'T', 2, ""));
        w.f.program.settings.Mode = c.mode;  // a letter the settings file cannot start with
        ASSERT_NE(w.Open(), nullptr);
        for (int id : all) {
            // This uses findChild<QWidget*> rather than Button, so the choice group is counted
            // even though it need not be a button.
            EXPECT_EQ(w.window->Client()->findChild<QWidget*>(platform::ControlName(id)) != nullptr,
                      c.made.count(id) == 1)
                << id;
        }
        // Ids 115 to 126 must be buttons in every mode, whatever the made set says. The placement
        // test shows 115 to 124 captioned 1 to 5 and then 6 to 0.
        for (int id = 115; id <= 126; ++id) {
            EXPECT_NE(w.Button(id), nullptr) << id;
        }
        // The mark button's caption comes from the variant, not from a fixed string.
        EXPECT_EQ(w.Button(cmd::Mark)->text().toStdString(), c.variant->MarkButtonCaption);
    }
}

// Each caption is checked together with its & shortcut marker. Each rect is in logical units and
// goes through the client stage's ToDevice, so the check holds at whatever scale the maximised
// window has.
TEST(WorkWindowLayout, ButtonsAndChoicesStandWhereTheyBelong) {
    WorkWindowFixture tutorial(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(tutorial.Open(), nullptr);
    struct Place {
        int id;
        const char* caption;
        QRect rect;
    };
    // The command buttons stack up the right edge 30 units apart, from Exit at y 430 to Picture at
    // y 280. The digit keys form two rows of five keys, 40 units apart: 1 to 5 at y 400 and 6 to 0
    // at y 430. Mark and Clear stand to their right at x 200, and Check stands above the 1 key.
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
    // Choice k, id 171 + k, stands at y 80 + 20k. For example, choice e (k 4) spans y 160 to 177,
    // inside the group's span of 50 to 200. No choice starts checked.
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
    // Leaves the maximised state so that each resize below can set the window's size.
    w.window->showNormal();
    auto* group = w.window->Client()->findChild<QWidget*>("control170");
    ASSERT_NE(group, nullptr);
    for (const QSize size : {QSize(320, 240), QSize(640, 480), QSize(800, 600), QSize(1280, 1024),
                             QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        w.window->resize(size);
        QApplication::processEvents();
        // The stage's scale after this resize. Every size-based check below is measured against
        // it.
        const double scale = w.window->ClientStage().Scale();
        for (int id = 171; id <= 175; ++id) {
            SCOPED_TRACE(id);
            QAbstractButton* radio = w.Button(id);
            ASSERT_NE(radio, nullptr);
            EXPECT_TRUE(group->geometry().contains(radio->geometry()));
            // The hint must fit within the width, so neither the mark nor the letter is cut off at
            // the right.
            EXPECT_LE(radio->sizeHint().width(), radio->width());
            const int mark =
                radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio);
            // The round mark must fit the button's height and may not shrink below half of it.
            EXPECT_LE(mark, radio->height());
            EXPECT_GE(mark, 0.5 * radio->height());  // grows with the window
            // The font must reach 12 logical units at this scale, rounded, with one pixel of
            // slack. At scale 2.0 that means at least 23 pixels.
            EXPECT_GE(radio->font().pixelSize(), std::lround(12 * scale) - 1);
        }
    }
}

// A program, a level and a mode, whether a third row is built, and the layout the window is
// expected to take from them.
struct ListCase {
    const char* name;
    const zotal::Variant* variant;
    int level;
    char mode;
    bool third;
    zotal::LevelLayout layout;
};

// The places the window puts the problem at (its logical units): the levels' layouts, with the
// sign left of a four-digit bottom number and the bottom row clear of the top row's digits.
constexpr zotal::LevelLayout TwoRows{50, -2, 50, 50, 132, 0, 225, 132, 215, 100};
constexpr zotal::LevelLayout AdditionUpToTen{50, -2, 50, 50, 140, 0, 235, 140, 235, 100};
constexpr zotal::LevelLayout ThreeRows{50, 9, 50, 50, 120, 190, 285, 190, 275, 80};
// This layout is expected only when the level is outside the program's levels; the
// SubtractionLevelOutOfRange case below uses it.
constexpr zotal::LevelLayout BeforeAnyLevel{50, -2, 50, 50, 132, 214, 290, 132, 300, 100};

// The display list is compared entry by entry, so a reordering fails as well as a missing or extra
// graphic.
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

        // ChoiceLabel is indexed from 1, as the loop over k = 1..5 below shows, so begin() + 1
        // skips slot 0. Choices are listed only in Standard mode, right after the Key label.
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
        // Asserting the size first keeps the index loop from reading past the shorter vector.
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i], expected[i]) << i;
        }

        // The Key label, the name, the counters, the time, the score and the choices stand at
        // fixed places on every level. Only the rows, the answer, the sign and the bar follow the
        // layout.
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
        // The bar is always 250 by 10 units from its first corner.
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
        // The digit height reaches both the window's labels and the program-wide pens in drawing,
        // which outlive the window.
        EXPECT_EQ(o.TopLabel->TextPen().size, l.DigitHeight);
        EXPECT_EQ(w.f.drawing.DigitPen.size, l.DigitHeight);
        EXPECT_EQ(w.f.drawing.CorrectPen.size, l.DigitHeight);
        EXPECT_EQ(o.SignLabel->TextPen().size, l.DigitHeight);
    }
}

// The counter and score colours swap between the programs: green counters and white score for
// subtraction, the reverse for addition. Every other pen is the same in both.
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
            // The back colour is checked only for opaque pens. The Sign pen is not opaque, so its
            // back colour is left unchecked.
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
        // OneLabel[1] may be null, since the marks test checks the ones only for subtraction. When
        // it is built, it must share the Key label's pen.
        if (o.OneLabel[1] != nullptr) {
            EXPECT_EQ(o.OneLabel[1]->TextPen(), o.KeyLabel->TextPen());
        }
    }
}

// A window sets the drill pens' height when it is built. Level 3 gives 100; reopening at level 4
// gives 80. Closing the window with 'e' leaves 80, because the pens belong to the program's
// drawing resources, not to the window.
TEST(WorkWindowLayout, TheLastWindowBuiltSetsTheDrillPensHeight) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(w.f.drawing.DigitPen.size, 100);
    w.Key('e');
    w.f.program.settings.Level = 4;  // as the options dialog leaves it
    // The caption is rebuilt from the changed level before the second Open.
    zotal::BuildCaption(w.f.program);
    // The title already exists, so Open skips Start and only presses Enter on it again.
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(w.f.drawing.DigitPen.size, 80);
    EXPECT_EQ(w.f.drawing.CorrectPen.size, 80);
    w.Key('e');
    EXPECT_EQ(w.f.drawing.DigitPen.size, 80);  // kept after the window closed
}

// Mark k stands at c.x[k - 1], always at y 50. Two-row programs use x 200, 140 and 80. The
// three-row levels pull the first two marks in to 170 and 130, and addition level 5 uses 190, 140
// and 80.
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
            // In the top row's box, under the counters.
            EXPECT_EQ(o.MarkLabel[k]->FirstCorner(), TPoint(c.x[k - 1], 50)) << k;
            EXPECT_EQ(o.MarkLabel[k]->TextPen(), w.f.drawing.MarkPen);
        }
    }
    // The subtraction-only graphics, checked at level 3.
    WorkWindowFixture sub(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    ASSERT_NE(sub.Open(), nullptr);
    const ui::TutorObjects& o = sub.window->Objects();
    // The ones labels stand 60 units apart at y 70, from x 230 leftward.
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
    EXPECT_EQ(o.PictureMarkLabel->FirstCorner(), TPoint(359, 40));
    EXPECT_EQ(o.BorrowedLabel->FirstCorner(), TPoint(290, 57));
    EXPECT_EQ(o.BorrowedLabel->Text(), "Borrowed <B->");
    const TPoint grades[] = {{400, 290}, {450, 290}, {500, 290}};
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(o.GradeBitmap[k]->FirstCorner(), grades[k - 1]);
        // Each grade bitmap is a 50 by 50 square from its corner. The three stand 50 apart at y
        // 290.
        EXPECT_EQ(o.GradeBitmap[k]->SecondCorner(),
                  TPoint(grades[k - 1].x + 50, grades[k - 1].y + 50));
        EXPECT_EQ(o.GradeBitmap[k]->Number(), 500);
    }
    EXPECT_EQ(o.KoalaBitmap->Number(), 501);
    EXPECT_EQ(o.BlueKoalaBitmap->Number(), 503);
    EXPECT_EQ(o.BananaBitmap->Number(), 504);
    EXPECT_EQ(o.PeelBitmap->Number(), 505);
    EXPECT_EQ(o.RedBananaBitmap->Number(), 506);
    // Subtraction builds no apple bitmap.
    EXPECT_EQ(o.AppleBitmap, nullptr);
    // The erase rectangle has no pen and is filled with the same blue as the window's background.
    EXPECT_TRUE(o.EraseRect->Pen().null);
    EXPECT_EQ(o.EraseRect->Brush().color.Index(), platform::colors::Blue);
}

// ---------------------------------------------------------------------------------------------
// What a child reads: nothing covers it, nothing is cut by the stage's edge

// What the child does before the screen is looked at.
enum class View {
    Marks,        // every mark set, the window painted again
    Answer,       // the Answer help, to its end
    Picture,      // the Picture help
    WrongAnswer,  // every mark set, then a wrong answer: the picture and the right answer
    NextProblem,  // every mark set, then a right answer brings the next problem
};

struct LayoutCase {
    std::string name;
    const zotal::Variant* variant;
    int level;
    char mode;
    View view;
    int top;
    int bottom;
    int third;
};

// Every level of both programs with the problem that draws the most (the most pictures, a
// borrow or a carry in every column), in every mode, with each help.
std::vector<LayoutCase> LayoutCases() {
    struct Problem {
        const zotal::Variant* variant;
        int level;
        int top;
        int bottom;
        int third;
    };
    // These problems are chosen to stress the work. In 1000 − 999, the ones borrow and the zeros
    // in the tens and hundreds pass the borrow on. In 999 + 999 + 999, each column sums to 27 and
    // carries 2, the most the carry key is pressed. In 48 + 27 + 19, the ones make 24.
    const Problem problems[] = {
        {&zotal::Subtraction, 0, 5, 5, 0},       {&zotal::Subtraction, 1, 10, 9, 0},
        {&zotal::Subtraction, 2, 18, 9, 0},      {&zotal::Subtraction, 2, 13, 7, 0},
        {&zotal::Subtraction, 3, 81, 15, 0},     {&zotal::Subtraction, 4, 400, 199, 0},
        {&zotal::Subtraction, 5, 6593, 2906, 0}, {&zotal::Subtraction, 5, 1000, 999, 0},
        {&zotal::Addition, 0, 5, 5, 0},          {&zotal::Addition, 1, 10, 10, 0},
        {&zotal::Addition, 2, 19, 19, 0},        {&zotal::Addition, 3, 99, 99, 0},
        {&zotal::Addition, 4, 99, 99, 99},       {&zotal::Addition, 4, 48, 27, 19},
        {&zotal::Addition, 5, 999, 999, 0},      {&zotal::Addition, 6, 999, 999, 999},
    };
    // The Tutorial mode gets all five views. Drill, Test, Standard and Worksheet ('P') get only
    // the marked screen.
    const struct {
        char mode;
        View view;
        const char* name;
    } views[] = {
        {'T', View::Marks, "TutorialMarks"},      {'T', View::Answer, "TutorialAnswer"},
        {'T', View::Picture, "TutorialPicture"},  {'T', View::WrongAnswer, "TutorialWrong"},
        {'T', View::NextProblem, "TutorialNext"}, {'D', View::Marks, "DrillMarks"},
        {'X', View::Marks, "TestMarks"},          {'S', View::Marks, "StandardTestMarks"},
        {'P', View::Marks, "WorksheetMarks"},
    };
    // 16 problems times 9 views makes 144 cases. Their names read, for example,
    // "AdditionLevel4_99Plus99Plus99_DrillMarks".
    std::vector<LayoutCase> cases;
    for (const Problem& p : problems) {
        for (const auto& v : views) {
            const std::string problem =
                std::to_string(p.top) + (p.variant->Subtracts() ? "Minus" : "Plus") +
                std::to_string(p.bottom) + (p.third > 0 ? "Plus" + std::to_string(p.third) : "");
            cases.push_back({std::string(p.variant->Subtracts() ? "Subtraction" : "Addition") +
                                 "Level" + std::to_string(p.level) + "_" + problem + "_" + v.name,
                             p.variant, p.level, v.mode, v.view, p.top, p.bottom, p.third});
        }
    }
    return cases;
}

// Sets a mark over every column, the widest mark there is, and paints the window again.
void MarkEveryColumn(WorkWindowFixture& w) {
    // Subtraction's mark text is "-1" and addition's is "2", with digit 2 in all three column
    // slots. PaintAll then redraws the screen with the new marks.
    zotal::DrillState& d = w.f.program.drill;
    for (std::size_t k = 1; k <= 3; ++k) {
        zotal::SetText(d.MarkText[k], w.f.program.variant->Subtracts() ? "-1" : "2");
        d.MarkDigit[k] = 2;
    }
    w.window->PaintAll();
}

// Where the last full paint began: its display list starts with the Key label.
std::size_t LastPaintStart(const WorkWindowFixture& w) {
    const auto& record = w.window->DrawRecord();
    // Counting i down to 1 and reading i - 1 keeps the unsigned index from wrapping below zero.
    for (std::size_t i = record.size(); i > 0; --i) {
        if (record[i - 1].source == w.window->Objects().KeyLabel) {
            return i - 1;
        }
    }
    return 0;
}

TEST(WorkWindowLayout, NothingAChildReadsIsCoveredOrCutOnAnyLevelModeOrHelp) {
    for (const LayoutCase& c : LayoutCases()) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(*c.variant,
                            SettingsRecord("NNNNN", c.mode == 'P' ? 'T' : c.mode, c.level, "Mia"));
        w.f.program.settings.Mode = c.mode;  // a worksheet's mode is never stored
        w.SetEveryProblem(c.top, c.bottom, c.third);
        w.f.program.drill.RightCount = 25;  // all three penguins
        ASSERT_NE(w.Open(), nullptr);
        // 0 checks the whole draw record. NextProblem checks only from the last full paint, so the
        // draws of the solved problem are not counted.
        std::size_t fresh = 0;
        switch (c.view) {
            case View::Marks:
                MarkEveryColumn(w);
                break;
            case View::Answer:
                w.Key('a');
                break;
            case View::Picture:
                w.Key('p');
                break;
            case View::WrongAnswer:
                MarkEveryColumn(w);
                // A single digit never equals the result: "1" is typed unless the result is 1, and
                // then "2" is typed. Type is used instead of TypeResult, so the entry direction
                // does not matter.
                w.Type(zotal::CurrentProblem(w.f.program).Result == 1 ? "2" : "1");
                w.Key(Qt::Key_Return);
                break;
            case View::NextProblem:
                MarkEveryColumn(w);
                w.AnswerRight();
                fresh = LastPaintStart(w);
                break;
        }
        // Each fault is reported as its own non-fatal failure, so the loop goes on to the
        // remaining cases.
        for (const std::string& fault : Screen(w, fresh).Faults()) {
            ADD_FAILURE() << fault;
        }
    }
}

}  // namespace
