/*
 * Tests the picture break by scripting the random draws it makes and reading back what it drew.
 * BreakFixture opens a Tutorial-mode work window. Play loads the fixture's script with DrawFor's
 * draws for a pattern and a koala (plus any extras), runs ui::PlayBreak and returns the window's
 * draw record. OfKind filters that record by graphic kind. Subtraction breaks paint erasing
 * rectangles, while addition breaks leave trails. The last tests post mouse and key events before
 * or during a break, through Pacing().afterFrame, to see which end it and which wait until after
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/commands.h"
#include "ui/picture_break.h"
#include "work_window_fixture.h"

namespace {

using platform::DrawItem;
using platform::GraphicKind;
using platform::TPoint;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Random draws that give r(n) = value: the smallest d with d * n / 32768 = value.
int DrawFor(int value, int bound) {
    // Ceiling division. For example, pattern 1 of 4 gives 32771 / 4 = 8192, and 8192 * 4 / 32768 =
    // 1. Koala 5 of 10 gives 163849 / 10 = 16384, and 16384 * 10 / 32768 = 5. Value 0 always gives
    // 0.
    return (value * 32768 + bound - 1) / bound;
}

constexpr int Shrink = 0;  // r(4) of the four patterns
constexpr int Bounce = 1;
constexpr int Chase = 2;
constexpr int Squares = 3;
constexpr int BlueKoala = 0;  // r(10): up to 4 the blue koala, from 5 the white one
constexpr int WhiteKoala = 5;

// A work window whose record holds nothing but what the break draws. Whether a break plays at
// all is the engine's (BreakPlays); here it is always played.
class BreakFixture : public WorkWindowFixture {
  public:
    explicit BreakFixture(const zotal::Variant& variant)
        : WorkWindowFixture(variant, SettingsRecord("NNNNN", 'T', 3, "")) {
        Open();
    }

    std::vector<DrawItem> Play(int pattern, int koala, std::vector<int> more = {}) {
        // The script is used in order: the pattern draw, the koala draw, then extra draws for
        // patterns that need them.
        f.script = {DrawFor(pattern, 4), DrawFor(koala, 10)};
        f.script.insert(f.script.end(), more.begin(), more.end());
        window->InvalidateAll();
        ui::PlayBreak(*window);
        return window->DrawRecord();
    }
};

// Keeps the record's order, so index i is the i-th drawing of that kind.
std::vector<DrawItem> OfKind(const std::vector<DrawItem>& record, GraphicKind kind) {
    std::vector<DrawItem> items;
    for (const DrawItem& item : record) {
        if (item.kind == kind) {
            items.push_back(item);
        }
    }
    return items;
}

TEST(PictureBreak, SubtractionShrinksTheKoalaAndErasesEachFrame) {
    BreakFixture b(zotal::Subtraction);
    // Blue shrink: 110 frames, each one eraser and one koala, with bitmap 503 closing in from 0,0
    // to 450,450 down to 218,218 to 232,232.
    const auto record = b.Play(Shrink, BlueKoala);
    const auto koalas = OfKind(record, GraphicKind::Bitmap);
    const auto erasers = OfKind(record, GraphicKind::Rectangle);
    ASSERT_EQ(koalas.size(), 110u);
    ASSERT_EQ(erasers.size(), 110u);
    EXPECT_EQ(record[0].kind, GraphicKind::Rectangle);  // each frame erases first
    EXPECT_EQ(record[1].kind, GraphicKind::Bitmap);
    EXPECT_EQ(koalas.front().bitmap, 503);
    EXPECT_EQ(koalas.front().first, TPoint(0, 0));
    EXPECT_EQ(koalas.front().second, TPoint(450, 450));
    EXPECT_EQ(koalas.back().first, TPoint(218, 218));
    EXPECT_EQ(koalas.back().second, TPoint(232, 232));
    // The eraser stands where it was left, then over the koala before.
    EXPECT_EQ(erasers[0].first, TPoint(10, 10));
    EXPECT_EQ(erasers[1].first, koalas[0].first);
    EXPECT_EQ(erasers[1].second, koalas[0].second);
    EXPECT_EQ(erasers[1].brush.color.Index(), platform::colors::Blue);
    EXPECT_TRUE(erasers[1].pen.null);
}

TEST(PictureBreak, SubtractionBounceTurnsAsSoonAsACornerIsPast) {
    BreakFixture b(zotal::Subtraction);
    // 200 frames. The white koala (bitmap 501) moves 5 across and 10 down a frame from 200,200.
    const auto koalas = OfKind(b.Play(Bounce, WhiteKoala), GraphicKind::Bitmap);
    ASSERT_EQ(koalas.size(), 200u);
    EXPECT_EQ(koalas[0].bitmap, 501);
    EXPECT_EQ(koalas[0].first, TPoint(200, 200));
    EXPECT_EQ(koalas[1].first, TPoint(205, 210));
    // Down by 10 until the bottom edge is past 470, then straight back up.
    EXPECT_EQ(koalas[22].second.y, 480);
    EXPECT_EQ(koalas[23].second.y, 470);
    // Right by 5 until past 670, then back.
    EXPECT_EQ(koalas[83].second.x, 675);
    EXPECT_EQ(koalas[84].second.x, 670);
    const auto erasers = OfKind(b.window->DrawRecord(), GraphicKind::Rectangle);
    EXPECT_EQ(erasers[1].brush.color.Index(), platform::colors::White);
}

TEST(PictureBreak, ChaseAcceleratesAndTheBlueEraserTakesOnlyTheCopy) {
    BreakFixture b(zotal::Subtraction);
    // Each frame draws the koala and its copy, so 100 frames give 200 bitmaps. Only the copy gets
    // a blue eraser.
    const auto record = b.Play(Chase, BlueKoala);
    const auto koalas = OfKind(record, GraphicKind::Bitmap);
    const auto erasers = OfKind(record, GraphicKind::Rectangle);
    ASSERT_EQ(koalas.size(), 200u);  // the koala and its copy, 100 frames
    ASSERT_EQ(erasers.size(), 100u);
    EXPECT_EQ(koalas[0].first, TPoint(200, 200));
    EXPECT_EQ(koalas[1].first, TPoint(150, 150));
    EXPECT_EQ(koalas[1].second, TPoint(210, 210));
    EXPECT_EQ(erasers[1].first, TPoint(150, 150));  // over the copy, not the koala
    // Moves by 5, 6, 7 across and 10, 11, 12 down.
    EXPECT_EQ(koalas[2].first, TPoint(205, 210));
    EXPECT_EQ(koalas[4].first, TPoint(211, 221));
    EXPECT_EQ(koalas[6].first, TPoint(218, 233));

    // Every move that ends past the bottom turns the koala up at 10 again; once back inside,
    // the speed grows from there.
    const auto top = [&koalas](std::size_t frame) { return koalas[2 * frame].first.y; };
    const auto bottom = [&koalas](std::size_t frame) { return koalas[2 * frame].second.y; };
    std::size_t f = 0;
    while (f < 95 && bottom(f) <= 470) {
        ++f;
    }
    // Fails if no frame before the 95th ends below 470, so the indexing that follows stays within
    // the 100 frames.
    ASSERT_LT(f, 95u);
    EXPECT_EQ(top(f + 1) - top(f), -10);
    while (f < 95 && bottom(f) > 470) {
        ++f;
    }
    EXPECT_EQ(top(f) - top(f - 1), -10);
    EXPECT_EQ(top(f + 1) - top(f), -11);

    BreakFixture white(zotal::Subtraction);
    const auto trail = white.Play(Chase, WhiteKoala);
    EXPECT_TRUE(OfKind(trail, GraphicKind::Rectangle).empty());
    EXPECT_EQ(OfKind(trail, GraphicKind::Bitmap).size(), 200u);
}

TEST(PictureBreak, SquaresChangeColourAndLeaveTheEraserForTheNextBreak) {
    BreakFixture b(zotal::Subtraction);
    const int half = 16384;
    // Squares draws three more times, each at the middle of the range. It draws no bitmaps: the
    // 100 items are all squares.
    const auto record = b.Play(Squares, WhiteKoala, {half, half, half});
    EXPECT_TRUE(OfKind(record, GraphicKind::Bitmap).empty());
    ASSERT_EQ(record.size(), 100u);
    EXPECT_EQ(record[0].first, TPoint(336, 236));
    EXPECT_EQ(record[0].second, TPoint(446, 346));
    const int colours[] = {platform::colors::Blue, platform::colors::Red, platform::colors::Yellow,
                           platform::colors::Green};
    // Colours cycle blue, red, yellow, green; the first eight are checked.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(record[i].brush.color.Index(), colours[i % 4]) << i;
    }
    const DrawItem last = record.back();

    // The next break's eraser takes its koala's colour and first paints where the last
    // square stood.
    const auto next = b.Play(Bounce, BlueKoala);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0].kind, GraphicKind::Rectangle);
    EXPECT_EQ(next[0].first, last.first);
    EXPECT_EQ(next[0].second, last.second);
    EXPECT_EQ(next[0].brush.color.Index(), platform::colors::Blue);
}

TEST(PictureBreak, AdditionLeavesTrails) {
    struct TrailCase {
        const char* name;
        int pattern;
        std::size_t koalas;
    };
    // Addition counts per pattern: grow 100, bounce 400, chase 800, scatter 400. The extra draws
    // are all 0.
    const TrailCase cases[] = {{"Grow", Shrink, 100},
                               {"Bounce", Bounce, 400},
                               {"Chase", Chase, 800},
                               {"Scatter", Squares, 400}};
    for (const TrailCase& c : cases) {
        SCOPED_TRACE(c.name);
        BreakFixture b(zotal::Addition);
        const auto record = b.Play(c.pattern, WhiteKoala, {0, 0, 0});
        EXPECT_TRUE(OfKind(record, GraphicKind::Rectangle).empty());
        const auto koalas = OfKind(record, GraphicKind::Bitmap);
        ASSERT_EQ(koalas.size(), c.koalas);
        EXPECT_EQ(koalas.front().bitmap, 501);
        if (c.pattern == Shrink) {
            EXPECT_EQ(koalas.front().first, TPoint(200, 200));
            EXPECT_EQ(koalas.front().second, TPoint(205, 205));
            // Grows from 200,200 to 205,205 out to 2,2 to 403,403.
            EXPECT_EQ(koalas.back().first, TPoint(2, 2));
            EXPECT_EQ(koalas.back().second, TPoint(403, 403));
        }
        if (c.pattern == Squares) {  // only the first picture is moved in and given a size
            EXPECT_EQ(koalas.front().first, TPoint(1, 1));
            EXPECT_EQ(koalas.front().second, TPoint(11, 11));
        }
    }
}

QPoint Middle(QWidget* widget) {
    return widget->rect().center();
}

// Posted, so the event waits in the queue until the break or a later processEvents delivers it. A
// release carries no held buttons.
void PostMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at = Middle(widget);
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, at, widget->mapToGlobal(at), button,
                                type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                                Qt::NoModifier));
}

TEST(PictureBreak, AWaitingMouseEventEndsItBeforeAnythingIsDrawn) {
    BreakFixture b(zotal::Addition);
    // A move queued before the break ends it before its first frame, so nothing is drawn.
    PostMouse(b.window->Client(), QEvent::MouseMove, Qt::NoButton);
    EXPECT_TRUE(b.Play(Bounce, BlueKoala).empty());
}

TEST(PictureBreak, AClickEndsItAndDoesNotReachTheButton) {
    BreakFixture b(zotal::Subtraction);
    QAbstractButton* newButton = b.Button(ui::commands::New);
    ASSERT_NE(newButton, nullptr);
    int frames = 0;
    // A press on New is queued after frame 5. The break stops there with five koalas drawn.
    b.window->Pacing().afterFrame = [&](int frame) {
        frames = frame;
        if (frame == 5) {
            PostMouse(newButton, QEvent::MouseButtonPress, Qt::LeftButton);
        }
    };
    const int16_t current = b.f.program.drill.Current;
    const auto record = b.Play(Bounce, BlueKoala);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(OfKind(record, GraphicKind::Bitmap).size(), 5u);
    // The button is let go after the break: it was never pressed, so nothing happens.
    PostMouse(newButton, QEvent::MouseButtonRelease, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(newButton->isDown());
    EXPECT_EQ(b.f.program.drill.Current, current);
    EXPECT_EQ(b.window->DrawRecord().size(), record.size());
}

TEST(PictureBreak, KeysTypedDuringItArriveAfterIt) {
    BreakFixture b(zotal::Subtraction);
    std::string entryDuring;
    b.window->Pacing().afterFrame = [&](int frame) {
        if (frame == 3) {
            // Qt::Key_7 + (key[0] - '7') gives Key_3 for "3", since Qt's digit key codes follow
            // ASCII.
            for (const char* key : {"7", "3"}) {
                QCoreApplication::postEvent(
                    b.window->Client(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7 + (key[0] - '7'),
                                                      Qt::NoModifier, QString::fromLatin1(key)));
            }
        }
        if (frame == 10) {
            entryDuring = zotal::Text(b.f.program.drill.Entry);
        }
    };
    b.Play(Squares, BlueKoala);
    // At frame 10 the keys have not reached the entry, which is still four blanks.
    EXPECT_EQ(entryDuring, "    ");
    QApplication::processEvents();
    // Delivered after the break and right-aligned in the four-place entry.
    EXPECT_EQ(zotal::Text(b.f.program.drill.Entry), "  37");
}

}  // namespace
