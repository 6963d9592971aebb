/*
 * Tests ui::ShowPlaceValue, the place-value help, on a work window that the fixture opens for a
 * single repeated problem. HelpWindow opens that window, and HelpWindow::Run hooks the fixture's
 * onWait to take a snapshot at each pause: the entry, the marks, the draws so far, and whether the
 * answer row matches the entry. After the help returns, Run cuts the draw record down to the
 * help's own draws, giving a HelpRun to query. Counting, Join and Row build expected values. The
 * groups check answer-mode entries and marks, picture-mode layout and pauses, fit on the stage,
 * and the help as the commands start it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/stage.h"
#include "ui/commands.h"
#include "ui/place_value.h"
#include "work_window_fixture.h"

namespace {

namespace cmd = ui::commands;
using platform::DrawItem;
using platform::GraphicKind;
using platform::TPoint;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

using Runs = std::vector<std::pair<std::string, int>>;  // entry shown, seconds it stood

// What one help did: the entry and marks at every second it waited, and what it drew.
struct HelpRun {
    // One entry is pushed per wait, so the size of this vector is the number of pauses the help
    // made.
    std::vector<std::string> entries;
    std::vector<std::string> marks;          // tens, hundreds, thousands, joined by '|'
    // Counts start from the draw record's size when Run began, so each value indexes straight into
    // `draws`.
    std::vector<std::size_t> drawnBySecond;  // draws of the help made before each second
    std::vector<DrawItem> draws;
    // Cleared by Run at any wait where the answer row has no draw yet, or where its last text
    // differs from the entry.
    bool entryShownAtEveryWait = true;

    // Each wait stands for one second, so the count of waits is the help's length in seconds.
    int Seconds() const { return static_cast<int>(entries.size()); }

    // The entries in the order they stood, each with how long.
    Runs EntryRuns() const {
        // Run-length encoding of `entries`: {"   1","   1","   2","   2"} gives {{"   1",2},{"
        // 2",2}}. No entries give no runs.
        Runs runs;
        for (const std::string& e : entries) {
            // A new run starts only when the text changes, so an entry that returns after another
            // starts a run of its own.
            if (runs.empty() || runs.back().first != e) {
                runs.emplace_back(e, 0);
            }
            ++runs.back().second;
        }
        return runs;
    }

    // Matches on the object pointer that made each draw and keeps the draw order, so `.back()` is
    // the last thing that object showed.
    std::vector<DrawItem> Of(const void* source) const {
        std::vector<DrawItem> items;
        for (const DrawItem& item : draws) {
            if (item.source == source) {
                items.push_back(item);
            }
        }
        return items;
    }

    // Corners of the bitmaps of picture `number`, in the order drawn.
    std::vector<TPoint> Pictures(int number) const {
        std::vector<TPoint> corners;
        for (const DrawItem& item : draws) {
            // Only bitmap draws are checked, because `bitmap` numbers a picture and labels and
            // lines carry no picture.
            if (item.kind == GraphicKind::Bitmap && item.bitmap == number) {
                corners.push_back(item.first);
            }
        }
        return corners;
    }

    // Texts of the labels drawn at (x, y), in order.
    std::vector<std::string> TextsAt(int x, int y) const {
        std::vector<std::string> texts;
        for (const DrawItem& item : draws) {
            if (item.kind == GraphicKind::Label && item.first == TPoint(x, y)) {
                texts.push_back(item.text.toStdString());
            }
        }
        return texts;
    }
};

// Uses slots 1 to 3 of MarkText only. A tens mark of "0" with blank hundreds and thousands reads
// "0| | ".
std::string MarksOf(const zotal::DrillState& d) {
    return std::string(zotal::Text(d.MarkText[1])) + "|" + std::string(zotal::Text(d.MarkText[2])) +
           "|" + std::string(zotal::Text(d.MarkText[3]));
}

// A work window on one problem of a level, opened as a child opens it.
struct HelpWindow {
    // The settings record fixes the level, and SetEveryProblem makes every problem the same one,
    // so the window opens on a known problem. Open may return null, which the callers assert
    // against.
    HelpWindow(const zotal::Variant& variant, int level, int top, int bottom, int third = 0)
        : w(variant, SettingsRecord("NNNNN", 'T', level, "")) {
        w.SetEveryProblem(top, bottom, third);
        window = w.Open();
    }

    // Runs the help straight, as the commands call it (the Answer command first sets the
    // direction above level 0), and notes what happens at each second it waits.
    HelpRun Run(bool answerMode) {
        zotal::DrillState& d = w.f.program.drill;
        // At level 0 the direction is left alone. The level-0 cases then check that it is
        // unchanged after the help.
        if (answerMode && w.f.program.settings.Level > 0) {
            d.Direction = 'l';
        }
        HelpRun run;
        // Draws made while the window opened are excluded: every later count and slice is taken
        // from this size on.
        const std::size_t before = window->DrawRecord().size();
        // The lambda captures `run` and `d` by reference, so it must be cleared before `run` is
        // returned by value.
        w.onWait = [&] {
            run.entries.emplace_back(zotal::Text(d.Entry));
            run.marks.push_back(MarksOf(d));
            run.drawnBySecond.push_back(window->DrawRecord().size() - before);
            const auto answerRow = w.DrawsOf(window->Objects().AnswerLabel);
            // Takes the answer row's most recent draw at this moment and compares it with the
            // entry the drill holds.
            if (answerRow.empty() || answerRow.back().text.toStdString() != zotal::Text(d.Entry)) {
                run.entryShownAtEveryWait = false;
            }
        };
        ui::ShowPlaceValue(*window, answerMode);
        // Clearing the hook stops later waits, from the commands or other tests, from writing into
        // this dead local.
        w.onWait = nullptr;
        const auto& record = window->DrawRecord();
        // Copies only the help's own draws. `before` cannot exceed the record's size, since the
        // record only grows during the help.
        run.draws.assign(record.begin() + static_cast<std::ptrdiff_t>(before), record.end());
        window->Command(cmd::Nothing);  // ends the command, as the handler's caller does
        return run;
    }

    std::string Entry() const { return std::string(zotal::Text(w.f.program.drill.Entry)); }

    WorkWindowFixture w;
    ui::TTutorWindow* window = nullptr;
};

// Right-aligns each count in four characters, as the entry shows it: 7 becomes "   7". Each run
// lasts `seconds`, two by default.
Runs Counting(std::initializer_list<int> counts, int seconds = 2) {
    Runs runs;
    for (int c : counts) {
        char text[8];
        std::snprintf(text, sizeof text, "%4d", c);
        runs.emplace_back(text, seconds);
    }
    return runs;
}

// Takes `a` by value so the caller's runs are left untouched, and appends `b` in order.
Runs Join(Runs a, const Runs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds points along the row `y` in the order given, to match draws that come in drawing order.
std::vector<TPoint> Row(std::initializer_list<int> xs, int y) {
    std::vector<TPoint> points;
    for (int x : xs) {
        points.emplace_back(x, y);
    }
    return points;
}

// Picture numbers as DrawItem::bitmap holds them, passed to HelpRun::Pictures.
constexpr int Banana = 504;
constexpr int Peel = 505;
constexpr int TakenBanana = 506;
constexpr int Apple = 502;

// ---------------------------------------------------------------------------------------------
// Answer mode: what the entry shows, for how long, and the marks

struct AnswerCase {
    const char* name;
    const zotal::Variant* variant;
    int level;
    int top;
    int bottom;
    int third;
    Runs runs;         // the entry at each pause
    const char* last;  // the entry at the end
};

// Each run here is a count of two seconds per step. For chart 13 - 7, the entry counts up to the 3
// ones, down through 0, borrows to 9, and counts down to the answer 6, which stands for six
// seconds.
TEST(PlaceValueAnswer, TheEntryCountsAndWorksToTheAnswerStepByStep) {
    const AnswerCase cases[] = {
        {"SubtractionRowsTenMinusThree", &zotal::Subtraction, 1, 10, 3, 0,
         Counting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7}), "   7"},
        {"SubtractionRowsLevelZero", &zotal::Subtraction, 0, 5, 2, 0,
         Counting({1, 2, 3, 4, 5, 4, 3}), "   3"},
        {"SubtractionChartBorrowing", &zotal::Subtraction, 2, 13, 7, 0,
         Join(Counting({1, 2, 3, 2, 1, 0, 9, 8, 7}), Counting({6}, 6)), "   6"},
        {"SubtractionChartTensStepShowsTen", &zotal::Subtraction, 2, 15, 5, 0,
         Counting({1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 10}), "  10"},
        {"SubtractionChartTwentyBreaksATen", &zotal::Subtraction, 2, 20, 5, 0,
         Join(Counting({9, 8, 7, 6, 5}), Counting({15}, 6)), "  15"},
        {"AdditionRowsTenPlusTen", &zotal::Addition, 1, 10, 10, 0,
         Counting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), "  20"},
        {"AdditionRowsLevelZeroReadsTen", &zotal::Addition, 0, 5, 5, 0,
         Counting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "  10"},
        {"AdditionChart", &zotal::Addition, 2, 18, 7, 0,
         Counting({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25}), "  25"},
        {"SubtractionColumns",
         &zotal::Subtraction,
         3,
         52,
         17,
         0,
         {{"    ", 4}, {"   5", 6}, {"  35", 2}},
         "  35"},
        {"SubtractionColumnsLendingTwice",
         &zotal::Subtraction,
         5,
         1000,
         999,
         0,
         {{"    ", 4}, {"   1", 6}, {"  01", 6}, {" 001", 6}, {"0001", 2}},
         "0001"},
        {"AdditionColumnsThreeRows",
         &zotal::Addition,
         4,
         48,
         27,
         19,
         {{"    ", 9}, {"   4", 9}},
         "  94"},
        {"AdditionColumnsCarryingTwice",
         &zotal::Addition,
         5,
         567,
         456,
         0,
         {{"    ", 6}, {"   3", 6}, {"  23", 6}},
         "1023"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        HelpWindow h(*c.variant, c.level, c.top, c.bottom, c.third);
        ASSERT_NE(h.window, nullptr);
        // The direction is read before Run, because above level 0 Run changes it to 'l'.
        const char direction = h.w.f.program.drill.Direction;
        const HelpRun run = h.Run(true);
        EXPECT_EQ(run.EntryRuns(), c.runs);
        EXPECT_EQ(h.Entry(), c.last);
        EXPECT_TRUE(run.entryShownAtEveryWait);
        // Only level 0 is checked, since at higher levels Run itself set the direction.
        if (c.level == 0) {
            EXPECT_EQ(h.w.f.program.drill.Direction, direction);  // the child's, given back
        }
    }
}

TEST(PlaceValueAnswer, SubtractionMarksTheBorrowWhereTheWorkBorrows) {
    {
        SCOPED_TRACE("chart 13 - 7: the tens mark 0 with the strike and the one");
        HelpWindow h(zotal::Subtraction, 2, 13, 7);
        const ui::TutorObjects& o = h.window->Objects();
        const HelpRun run = h.Run(true);
        // Counts 1, 2, 3, 2, 1 and 0 stand two seconds each, 12 waits in all, so wait 12 is the
        // first to show "   9".
        const std::size_t borrowed = 12;  // the second at which the entry shows 9
        // 24 waits: nine counts at two seconds plus the answer 6 at six seconds.
        ASSERT_EQ(run.entries.size(), 24u);
        EXPECT_EQ(run.entries[borrowed], "   9");
        EXPECT_EQ(run.marks[borrowed], "0| | ");
        // Two waits on, the entry shows "   8", the next step of the count.
        EXPECT_EQ(run.marks[borrowed + 2], " | | ");  // the next step cleared it
        EXPECT_EQ(run.Of(o.StrikeLine[1]).size(), 1u);
        EXPECT_EQ(run.Of(o.OneLabel[1]).size(), 1u);
        ASSERT_EQ(run.Of(o.MarkLabel[1]).size(), 1u);
        EXPECT_EQ(run.Of(o.MarkLabel[1])[0].text.toStdString(), "0");
        // The ten borrowed row appears with that step, after the fourth peel.
        EXPECT_EQ(run.Pictures(Banana).size(), 3u + 10u + 1u);
        EXPECT_EQ(run.Of(o.BorrowedLabel).size(), 0u);
    }
    {
        SCOPED_TRACE("rows 10 - 3: the count of ten draws the tens mark blank");
        HelpWindow h(zotal::Subtraction, 1, 10, 3);
        const HelpRun run = h.Run(true);
        const auto marks = run.Of(h.window->Objects().MarkLabel[1]);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].text.toStdString(), " ");
    }
    {
        SCOPED_TRACE("columns 52 - 17: notes, the mark 4 and the slash over the tens");
        HelpWindow h(zotal::Subtraction, 3, 52, 17);
        const ui::TutorObjects& o = h.window->Objects();
        const HelpRun run = h.Run(true);
        // Ones at x 550, tens at 470; the bottom row at y 132, the results at 212.
        EXPECT_EQ(run.TextsAt(610, 132), (std::vector<std::string>{" 2", "12"}));
        EXPECT_EQ(run.TextsAt(610, 212), (std::vector<std::string>{" 5"}));
        EXPECT_EQ(run.TextsAt(530, 50), (std::vector<std::string>{" 4"}));
        EXPECT_EQ(run.TextsAt(530, 132), (std::vector<std::string>{" 4"}));
        EXPECT_EQ(run.TextsAt(530, 212), (std::vector<std::string>{" 3"}));
        EXPECT_EQ(run.TextsAt(550, 50), (std::vector<std::string>{"2"}));
        EXPECT_EQ(run.TextsAt(470, 132), (std::vector<std::string>{"1"}));
        // Runs of "    " for 4 waits and "   5" for 6 put wait 4 at the first showing of "   5",
        // when the tens already read 4.
        EXPECT_EQ(run.marks[4], "4| | ");
        const auto slash = run.Of(o.PictureLine);
        ASSERT_EQ(slash.size(), 2u);  // moved over the tens, then drawn as the tens lend
        EXPECT_EQ(slash[0].first, TPoint(470, 60));
        EXPECT_EQ(slash[0].second, TPoint(520, 110));
        ASSERT_FALSE(run.Of(o.MarkLabel[1]).empty());
        EXPECT_EQ(run.Of(o.MarkLabel[1]).back().text.toStdString(), "4");
    }
    {
        SCOPED_TRACE("columns 1000 - 999: every lent digit is 9");
        HelpWindow h(zotal::Subtraction, 5, 1000, 999);
        const HelpRun run = h.Run(true);
        EXPECT_EQ(run.TextsAt(530, 50), (std::vector<std::string>{" 9"}));
        EXPECT_EQ(run.TextsAt(450, 50), (std::vector<std::string>{" 9"}));
        EXPECT_EQ(run.TextsAt(370, 50), (std::vector<std::string>{" 0"}));
        // The hundreds mark ends at "-1" after the thousands lend through it.
        EXPECT_EQ(run.Of(h.window->Objects().MarkLabel[2]).back().text.toStdString(), "-1");
    }
}

TEST(PlaceValueAnswer, AdditionCarriesWithTheCarryKey) {
    {
        SCOPED_TRACE("rows 10 + 10: the carry 1 when the count reaches ten");
        HelpWindow h(zotal::Addition, 1, 10, 10);
        const HelpRun run = h.Run(true);
        const auto marks = run.Of(h.window->Objects().MarkLabel[1]);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].text.toStdString(), "1");
    }
    {
        // Ones add as running sums 8, 8 + 7 = 15 and 15 + 9 = 24, so the tens carry 2. Then 4 + 2
        // + 1 + 2 = 9, giving 94.
        SCOPED_TRACE("columns 48 + 27 + 19: the key pressed twice for the tens");
        HelpWindow h(zotal::Addition, 4, 48, 27, 19);
        const HelpRun run = h.Run(true);
        // The sums beside their digits; under the third row, above the help buttons.
        EXPECT_EQ(run.TextsAt(570, 130), (std::vector<std::string>{" 8"}));
        EXPECT_EQ(run.TextsAt(570, 200), (std::vector<std::string>{"15"}));
        EXPECT_EQ(run.TextsAt(570, 260), (std::vector<std::string>{"24"}));
        EXPECT_EQ(run.TextsAt(480, 50), (std::vector<std::string>{" 2"}));
        EXPECT_EQ(run.TextsAt(490, 130), (std::vector<std::string>{" 6"}));
        EXPECT_EQ(run.TextsAt(490, 200), (std::vector<std::string>{" 8"}));
        EXPECT_EQ(run.TextsAt(490, 260), (std::vector<std::string>{" 9"}));
        const auto marks = run.Of(h.window->Objects().MarkLabel[1]);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].text.toStdString(), "1");
        EXPECT_EQ(marks[1].text.toStdString(), "2");
        // The tens carry digit stays at 2 after the help, matching the last tens mark drawn.
        EXPECT_EQ(h.w.f.program.drill.MarkDigit[1], 2);
    }
    {
        SCOPED_TRACE("columns 567 + 456: carries into the tens and the hundreds");
        // 7 + 6 = 13 carries 1, 6 + 5 + 1 = 12 carries 1, and 5 + 4 + 1 = 10 gives 1023.
        HelpWindow h(zotal::Addition, 5, 567, 456);
        const HelpRun run = h.Run(true);
        const ui::TutorObjects& o = h.window->Objects();
        ASSERT_EQ(run.Of(o.MarkLabel[2]).size(), 1u);
        EXPECT_EQ(run.Of(o.MarkLabel[2])[0].text.toStdString(), "1");
        EXPECT_EQ(h.w.f.program.drill.MarkDigit[1], 1);
        EXPECT_EQ(h.w.f.program.drill.MarkDigit[2], 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Picture mode: places and pauses

TEST(PlaceValuePicture, SubtractionRowsShowEveryPictureAtOnce) {
    HelpWindow h(zotal::Subtraction, 0, 5, 2);
    const HelpRun run = h.Run(false);
    // Picture mode for rows draws everything without a single wait.
    EXPECT_EQ(run.Seconds(), 0);
    EXPECT_EQ(run.Pictures(Banana), Row({300, 362, 424, 486, 548}, 85));
    EXPECT_EQ(run.Pictures(Peel), Row({300, 362}, 167));  // the bottom row is at y 132
    EXPECT_EQ(run.Pictures(TakenBanana), Row({300, 362}, 85));
    // Every bitmap at this level spans 50 units each way from its corner.
    for (const DrawItem& item : run.draws) {
        if (item.kind == GraphicKind::Bitmap) {
            EXPECT_EQ(item.second, TPoint(item.first.x + 50, item.first.y + 50));
        }
    }
    EXPECT_EQ(h.Entry(), "    ");
}

TEST(PlaceValuePicture, AdditionRowsLayTheApplesOfBothNumbers) {
    HelpWindow h(zotal::Addition, 1, 4, 3);
    const HelpRun run = h.Run(false);
    EXPECT_EQ(run.Seconds(), 0);
    // The top number's four apples lie at y 60 and the bottom's three at y 150, 31 units apart.
    std::vector<TPoint> apples = Row({300, 331, 362, 393}, 60);
    for (const TPoint& p : Row({300, 331, 362}, 150)) {
        apples.push_back(p);
    }
    EXPECT_EQ(run.Pictures(Apple), apples);
}

TEST(PlaceValuePicture, SubtractionChartBorrowsATenAndShowsItTakenAfterAPause) {
    HelpWindow h(zotal::Subtraction, 2, 13, 7);
    const ui::TutorObjects& o = h.window->Objects();
    const HelpRun run = h.Run(false);

    EXPECT_EQ(run.TextsAt(300, 40), (std::vector<std::string>{"   10 's   1's"}));
    EXPECT_EQ(run.TextsAt(430, 60), (std::vector<std::string>{"3"}));
    EXPECT_EQ(run.TextsAt(350, 60), (std::vector<std::string>{"1"}));
    EXPECT_EQ(run.TextsAt(430, 142), (std::vector<std::string>{"7"}));
    EXPECT_EQ(run.TextsAt(350, 142), (std::vector<std::string>{"0"}));
    ASSERT_EQ(run.Of(o.BorrowedLabel).size(), 1u);
    EXPECT_EQ(run.Of(o.BorrowedLabel)[0].text.toStdString(), "Borrowed <B->");
    ASSERT_EQ(run.Of(o.PictureLine).size(), 1u);
    EXPECT_EQ(run.Of(o.PictureLine)[0].first, TPoint(370, 80));
    EXPECT_EQ(run.Of(o.PictureLine)[0].second, TPoint(400, 150));
    EXPECT_EQ(run.Of(o.PictureMarkLabel).size(), 1u);

    // Three ones of 13, then the borrowed ten spread as ten bananas, then the tens banana itself
    // at (403, 95).
    std::vector<TPoint> bananas = Row({500, 512, 524}, 95);
    for (const TPoint& p : Row({500, 512, 524, 536, 548, 560, 572, 584, 596, 608}, 115)) {
        bananas.push_back(p);
    }
    bananas.emplace_back(403, 95);
    EXPECT_EQ(run.Pictures(Banana), bananas);
    EXPECT_EQ(run.Pictures(Peel), Row({500, 512, 524, 536, 548, 560, 572}, 192));
    // Each taken banana is drawn again after its peel; then the ten broken up.
    std::vector<TPoint> taken;
    for (const TPoint& p : Row({500, 512, 524}, 95)) {
        taken.insert(taken.end(), 2, p);
    }
    for (const TPoint& p : Row({536, 548, 560, 572}, 115)) {
        taken.insert(taken.end(), 2, p);
    }
    taken.emplace_back(403, 95);
    EXPECT_EQ(run.Pictures(TakenBanana), taken);

    // The only pause: the tens banana is on screen, not yet taken.
    ASSERT_EQ(run.Seconds(), 2);
    // Assumes at least one draw came before the first wait; this is the last draw made before it.
    const DrawItem& beforePause = run.draws[run.drawnBySecond[0] - 1];
    EXPECT_EQ(beforePause.bitmap, Banana);
    EXPECT_EQ(beforePause.first, TPoint(403, 95));
    EXPECT_EQ(run.draws.back().bitmap, TakenBanana);
    EXPECT_EQ(h.Entry(), "    ");
}

TEST(PlaceValuePicture, TwentyBreaksUpTheTenNearestTheOnes) {
    HelpWindow h(zotal::Subtraction, 2, 20, 5);
    const HelpRun run = h.Run(false);
    // With two tens, the ten broken up is the right-hand one at x 415, the one next to the ones
    // column.
    EXPECT_EQ(run.Pictures(TakenBanana).back(), TPoint(415, 95));
    const auto bananas = run.Pictures(Banana);
    EXPECT_EQ(std::vector<TPoint>(bananas.end() - 2, bananas.end()), Row({403, 415}, 95));
}

TEST(PlaceValuePicture, AdditionChartPlacesOnesAndTensOfBothNumbers) {
    HelpWindow h(zotal::Addition, 2, 12, 19);
    const HelpRun run = h.Run(false);
    EXPECT_EQ(run.Seconds(), 0);
    EXPECT_EQ(run.TextsAt(310, 40), (std::vector<std::string>{"10 's      1's"}));
    EXPECT_EQ(run.TextsAt(450, 60), (std::vector<std::string>{"2"}));
    EXPECT_EQ(run.TextsAt(450, 142), (std::vector<std::string>{"9"}));
    // The apples stand clear of the chart's digits beside them.
    std::vector<TPoint> apples = Row({505, 517}, 110);
    for (const auto& more : {Row({505, 517, 529, 541, 553, 565, 577, 589, 601}, 192),
                             Row({403}, 110), Row({403}, 192)}) {
        apples.insert(apples.end(), more.begin(), more.end());
    }
    EXPECT_EQ(run.Pictures(Apple), apples);
}

TEST(PlaceValuePicture, ColumnWorkPausesOnEveryStepAndTypesNothing) {
    struct Case {
        const char* name;
        const zotal::Variant* variant;
        int level;
        int top;
        int bottom;
        int third;
        int seconds;
    };
    // Each case gives the number of waits the column picture makes.
    const Case cases[] = {
        {"SubtractionThreeColumns", &zotal::Subtraction, 4, 432, 57, 0, 3 * 4},
        {"AdditionTwoColumnsThreeRows", &zotal::Addition, 4, 48, 27, 19, 2 * 3 * 3},
        {"AdditionThreeColumnsTwoRows", &zotal::Addition, 5, 567, 456, 0, 3 * 2 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpWindow h(*c.variant, c.level, c.top, c.bottom, c.third);
        const HelpRun run = h.Run(false);
        EXPECT_EQ(run.Seconds(), c.seconds);
        EXPECT_EQ(h.Entry(), "    ");
        // Picture mode never sets a mark: each snapshot reads blank in all three places.
        for (const std::string& marks : run.marks) {
            EXPECT_EQ(marks, " | | ");
        }
        // Only the subtraction case has lending to check.
        if (c.variant->Subtracts()) {
            // The tens, lent one by the ones, show 2, then 12 after their own borrow, and 7.
            EXPECT_EQ(run.TextsAt(530, 50), (std::vector<std::string>{" 2"}));
            EXPECT_EQ(run.TextsAt(530, 132), (std::vector<std::string>{" 2", "12"}));
            EXPECT_EQ(run.TextsAt(530, 212), (std::vector<std::string>{" 7"}));
            EXPECT_EQ(run.TextsAt(450, 212), (std::vector<std::string>{" 3"}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Problems that do not fit the level's layout

struct FitCase {
    const char* name;
    const zotal::Variant* variant;
    int level;  // as the settings hold it, in the table or not
    int top;
    int bottom;
    int third;
    int result;
    // Bitmaps are compared by width only: second x minus first x.
    int pictureSide;      // of every bitmap drawn; 0 when none is
    const char* heading;  // the heading the layout draws, or none
    int maxSeconds;       // of the Answer help
};

TEST(PlaceValueFit, EveryLevelShowsAnyProblemOnTheStageInReasonableTime) {
    const FitCase cases[] = {
        {"LevelZeroCountsNineInSmallerPictures", &zotal::Subtraction, 0, 9, 3, 0, 6, 25, nullptr,
         2 * 12},
        {"LevelZeroAddsTenAndTen", &zotal::Addition, 0, 10, 10, 0, 20, 25, nullptr, 2 * 20},
        {"LevelZeroTakesTheChartUpToTwenty", &zotal::Subtraction, 0, 17, 8, 0, 9, 10,
         "   10 's   1's", 2 * 30},
        {"LevelOneWorksTwoDigitColumns", &zotal::Subtraction, 1, 52, 17, 0, 35, 0,
         "1000s  100's  10 's  1's", 2 * 6},
        {"LevelTwoWorksFourDigitColumns", &zotal::Subtraction, 2, 9999, 1, 0, 9998, 0,
         "1000s  100's  10 's  1's", 4 * 6},
        {"LevelThreeWidensToThreeColumns", &zotal::Subtraction, 3, 432, 57, 0, 375, 0,
         "1000s  100's  10 's  1's", 3 * 6},
        {"LevelFiveKeepsItsFourColumns", &zotal::Subtraction, 5, 5, 2, 0, 3, 0,
         "1000s  100's  10 's  1's", 4 * 6},
        {"LevelOutsideTheTable", &zotal::Subtraction, 9, 4321, 1234, 0, 3087, 0,
         "1000s  100's  10 's  1's", 4 * 6},
        {"AdditionLevelOneWorksColumns", &zotal::Addition, 1, 999, 999, 0, 1998, 0,
         "100's    10 's   1's", 3 * 6},
        {"AdditionTwoRowsLeavesThirdOut", &zotal::Addition, 5, 999, 999, 999, 1998, 0,
         "100's    10 's   1's", 3 * 6},
        {"AdditionLevelOutsideTheTable", &zotal::Addition, 12, 999, 999, 999, 2997, 0,
         "100's    10 's   1's", 3 * 9},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        HelpWindow h(*c.variant, c.level, c.top, c.bottom, c.third);
        ASSERT_NE(h.window, nullptr);
        zotal::CurrentProblem(h.w.f.program).Result = c.result;  // as the engine reckons it
        // Both modes run on the same window, picture first, which types nothing, so answer mode
        // starts from a blank entry.
        for (bool answerMode : {false, true}) {
            SCOPED_TRACE(answerMode ? "answer" : "picture");
            const HelpRun run = h.Run(answerMode);
            // An upper bound only, so a layout that pauses less still passes.
            EXPECT_LE(run.Seconds(), c.maxSeconds);
            bool headed = false;
            for (const DrawItem& item : run.draws) {
                // Every draw must start at or right of, and at or below, the stage's origin. Its
                // far corner must stay within the stage's width and height.
                EXPECT_GE(item.first.x, 0);
                EXPECT_GE(item.first.y, 0);
                EXPECT_LE(std::max(item.first.x, item.second.x), platform::Stage::Width);
                EXPECT_LE(std::max(item.first.y, item.second.y), platform::Stage::Height);
                if (item.kind == GraphicKind::Bitmap) {
                    EXPECT_EQ(item.second.x - item.first.x, c.pictureSide);
                }
                // The heading is found by exact text on any draw. `headed` must be true exactly
                // when the case expects a heading.
                headed = headed || (c.heading != nullptr && item.text.toStdString() == c.heading);
            }
            EXPECT_EQ(headed, c.heading != nullptr);
            if (answerMode) {
                // The help, left to run, types the engine's result into the entry.
                EXPECT_EQ(zotal::EntryValue(h.w.f.program), c.result);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Through the commands

TEST(PlaceValueCommands, AnswerEndsOnTheRightAnswerAndTheNextKeyMovesOn) {
    HelpWindow h(zotal::Subtraction, 3, 52, 17);
    zotal::DrillState& d = h.w.f.program.drill;
    int seconds = 0;
    h.w.onWait = [&] {
        // The key is posted only at the first wait. It stays queued because the help processes no
        // key events while it runs.
        if (++seconds == 1) {
            // A key pressed during the help waits until it ends.
            QCoreApplication::postEvent(
                h.window->Client(),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
        }
    };
    h.w.Key('a');
    // 4 + 6 + 2 waits, from the answer runs for 52 - 17.
    EXPECT_EQ(seconds, 12);
    EXPECT_EQ(h.Entry(), "  35");
    // A right answer leaves an advance pending. The held key then clears it instead of being
    // typed.
    EXPECT_EQ(d.AdvancePending, 'y');
    const DrawItem shown = h.w.DrawsOf(h.window->Objects().AnswerLabel).back();
    EXPECT_EQ(shown.text.toStdString(), "  35");
    EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);

    // Delivers the key posted during the help; only now does the window handle it.
    QApplication::processEvents();  // the held key arrives: it moves on and types nothing
    EXPECT_EQ(d.AdvancePending, 'n');
    EXPECT_EQ(h.Entry(), "    ");
}

TEST(PlaceValueCommands, WrongAnswerDrawsThePictureAndLeavesTheEntryAlone) {
    HelpWindow h(zotal::Subtraction, 2, 13, 7);
    int seconds = 0;
    h.w.onWait = [&] { ++seconds; };
    // "5" is wrong for 13 - 7, so Return shows the picture help, with its two-second pause.
    h.w.Type("5");
    h.w.Key(Qt::Key_Return);
    EXPECT_EQ(seconds, 2);  // the broken ten's pause alone
    EXPECT_EQ(h.Entry(), "   5");
    EXPECT_EQ(h.w.f.program.drill.WrongCount, 1);
    EXPECT_FALSE(h.w.DrawsOf(h.window->Objects().BorrowedLabel).empty());
    // The answer row shows the right answer 6 while the drill's entry keeps the child's 5.
    EXPECT_EQ(h.w.DrawsOf(h.window->Objects().AnswerLabel).back().text.toStdString(), "   6");
}

TEST(PlaceValueCommands, ClosingDuringTheHelpEndsItAtOnce) {
    HelpWindow h(zotal::Subtraction, 5, 1000, 999);
    int seconds = 0;
    h.w.onWait = [&] {
        // Closes at the third wait: the help stops pausing and types the rest of the answer at
        // once, with no message.
        if (++seconds == 3) {
            h.window->close();  // the window manager's close
        }
    };
    h.w.Key('a');
    EXPECT_EQ(seconds, 3);
    EXPECT_TRUE(h.window->IsClosing());
    EXPECT_EQ(h.Entry(), "0001");  // the rest was typed at once
    EXPECT_TRUE(h.w.KeyTableIs("MAINWIND"));
    EXPECT_TRUE(h.w.f.messages.empty());
}

}  // namespace
