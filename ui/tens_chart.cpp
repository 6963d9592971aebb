// The tens-and-ones chart of level 2: the two numbers as tens and ones digits under a small
// heading, and beside them a picture per ten and per one. Subtraction breaks a ten into ten
// ones when the ones run short (the borrowed row, with the chart's tens digit struck through);
// addition lays out the apples of both numbers and carries at ten. The digits and the borrow
// come from the engine's column work (core/column_work.h); the pictures count themselves.

#include <QCoreApplication>
#include <string>
#include <string_view>

#include "place_value_steps.h"
#include "tutor_window.h"

namespace ui::place_value {

namespace {

// The pictures stand right of the chart's digits, clear of their ink: the foot of a 1 in the
// tens column reaches x 402, a 9 in the ones column of the addition chart x 505.
constexpr int OnesX = 500;
constexpr int AdditionOnesX = 505;
constexpr int TensX = 403;
constexpr int ChartTensDigitX = 350;

// The chart's two columns, worked right.
struct Chart {
    Chart(const Steps& steps, const Plan& plan) : work(steps.Work(plan, 2)) {}

    const zotal::ColumnStep& Ones() const { return work.columns.at(0); }
    const zotal::ColumnStep& Tens() const { return work.columns.at(1); }

    zotal::ColumnWork work;
};

std::string DigitText(const zotal::ColumnStep& column, std::size_t row) {
    return std::string(1, static_cast<char>('0' + column.rows[row].digit));
}

// The chart's heading and its four digits: the ones digit column at `onesX`, the tens at 350.
// `heading` is English, translated here.
void DrawChart(Steps& steps, const Plan& plan, const Chart& chart, const char* heading,
               int headingX, int onesX) {
    const zotal::LevelLayout& l = steps.Places();
    const int s = plan.scale;
    platform::TLabel header(headingX, l.TopY + s - 20, " ");
    header.SetText(QCoreApplication::translate("PlaceValue", heading));
    header.SetTextPen(steps.MarkPen());
    steps.Draw(header);

    platform::TLabel ones(onesX, l.TopY + s, DigitText(chart.Ones(), zotal::TopRow));
    ones.SetTextPen(steps.DigitPen());
    steps.Draw(ones);
    ones.SetFirstCorner({onesX, l.BottomY + s});
    ones.SetText(DigitText(chart.Ones(), zotal::BottomRow));
    steps.Draw(ones);

    platform::TLabel tens(ChartTensDigitX, l.TopY + s, DigitText(chart.Tens(), zotal::TopRow));
    tens.SetTextPen(steps.DigitPen());
    steps.Draw(tens);
    tens.SetFirstCorner({ChartTensDigitX, l.BottomY + s});
    tens.SetText(DigitText(chart.Tens(), zotal::BottomRow));
    steps.Draw(tens);
}

void SubtractionChart(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    TutorObjects& o = steps.Objects();
    const int s = plan.scale;
    const int pitch = s + s / 4;
    const Chart chart(steps, plan);
    const int a1 = chart.Ones().rows[zotal::TopRow].digit;
    const int a10 = chart.Tens().rows[zotal::TopRow].digit;
    const int b1 = chart.Ones().rows[zotal::BottomRow].digit;
    const int b10 = chart.Tens().rows[zotal::BottomRow].digit;
    const bool borrows = chart.Ones().borrowed;
    const int rowA = l.TopY + 45;
    const int borrowedRow = l.TopY + s + 55;
    const int rowB = l.BottomY + 60;
    const auto ones = [pitch](int k) { return OnesX + k * pitch; };
    const auto tens = [pitch](int k) { return TensX + k * pitch; };

    // The ten broken into ones, and the chart's tens digit crossed out. The slash goes back to
    // its own place: a column work may have moved it.
    const auto breakTen = [&] {
        for (int j = 0; j < 10; ++j) {
            steps.Picture(o.BananaBitmap, ones(j), borrowedRow, s);
        }
        o.PictureLine->SetFirstCorner({l.NumberX + 320, l.TopY + 30});
        o.PictureLine->SetSecondCorner({l.NumberX + 350, l.TopY + 100});
        steps.Draw(*o.PictureLine);
        steps.Draw(*o.PictureMarkLabel);
    };

    //: The tens' and the ones' names over their digits, at the 7th and 13th character (counting
    //: blanks); the 6th stays blank, where the borrowed ten's mark is written.
    DrawChart(steps, plan, chart, QT_TRANSLATE_NOOP("PlaceValue", "   10 's   1's"), 300, 430);

    int count = 0;
    for (int k = 0; k < a1; ++k) {
        steps.Picture(o.BananaBitmap, ones(k), rowA, s);
        if (steps.Answering()) {
            steps.Count(++count);
            steps.ShowEntry();
            steps.Wait(2);
        }
    }

    if (!steps.Answering() && borrows) {
        steps.Draw(*o.BorrowedLabel);
        breakTen();
    }

    for (int k = 0; k < b1; ++k) {
        // The first a1 ones are taken from the top row, the rest from the borrowed ten.
        const int takenRow = k < a1 ? rowA : borrowedRow;
        steps.Picture(o.PeelBitmap, ones(k), rowB, s);
        steps.Picture(o.RedBananaBitmap, ones(k), takenRow, s);
        if (steps.Answering()) {
            --count;
            steps.Clear();
            // The first one taken beyond the top's ones comes from the broken ten.
            const bool borrowsNow = borrows && k == a1;
            if (borrowsNow) {
                breakTen();
                count += 10;
                steps.Mark();  // the ones place is still empty: the lent tens digit
            }
            steps.Digit(count % 10);
            if (borrowsNow) {
                steps.Draw(*o.StrikeLine[1]);
                steps.Draw(*o.OneLabel[1]);
                steps.ShowMark(1);
            }
            steps.ShowEntry();
            steps.Wait(2);
        }
        steps.Picture(o.RedBananaBitmap, ones(k), takenRow, s);  // the borrowed row covered it
    }

    // The ten nearest the ones is the one broken up; the tens left whole stay together.
    const int brokenTen = borrows ? a10 - 1 : -1;
    for (int k = 0; k < a10; ++k) {
        steps.Picture(o.BananaBitmap, tens(k), rowA, s);
        if (k == brokenTen) {
            steps.Wait(2);
            steps.Picture(o.RedBananaBitmap, tens(k), rowA, s);
        }
        if (steps.Answering()) {
            if (k != brokenTen) {
                count += 10;  // the broken ten is counted in the borrowed row already
            }
            steps.Count(count);
            steps.ShowEntry();
            steps.Wait(2);
        }
    }

    for (int k = 0; k < b10; ++k) {
        steps.Picture(o.PeelBitmap, tens(k), rowB, s);
        if (steps.Answering()) {
            count -= 10;
            steps.Count(count);
            steps.ShowEntry();
            steps.Wait(2);
        }
    }
}

void AdditionChart(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    platform::TBitmap* apple = steps.Objects().AppleBitmap;
    const int s = plan.scale;
    const int pitch = s + s / 4;
    const int rowA = l.TopY + 60;
    const int rowB = l.BottomY + 60;
    const Chart chart(steps, plan);

    //: The tens' and the ones' names over their digits, at the 6th and 14th character (counting
    //: blanks).
    DrawChart(steps, plan, chart, QT_TRANSLATE_NOOP("PlaceValue", "10 's      1's"), 310, 450);

    int count = 0;
    const auto countOne = [&] {
        ++count;
        steps.Clear();
        steps.Digit(count % 10);
        if (count == 10) {
            steps.Mark();  // the carry "1" over the tens
            steps.ShowMark(1);
        }
        if (count >= 10) {
            steps.Digit(count / 10 % 10);
        }
        steps.ShowEntry();
        steps.Wait(2);
    };
    const auto countTen = [&] {
        count += 10;
        steps.Count(count);
        steps.ShowEntry();
        steps.Wait(2);
    };

    struct Run {
        int pictures;
        int x;
        int y;
        bool tens;
    };
    const Run runs[] = {{chart.Ones().rows[zotal::TopRow].digit, AdditionOnesX, rowA, false},
                        {chart.Ones().rows[zotal::BottomRow].digit, AdditionOnesX, rowB, false},
                        {chart.Tens().rows[zotal::TopRow].digit, TensX, rowA, true},
                        {chart.Tens().rows[zotal::BottomRow].digit, TensX, rowB, true}};
    for (const Run& run : runs) {
        for (int k = 0; k < run.pictures; ++k) {
            steps.Picture(apple, run.x + k * pitch, run.y, s);
            if (!steps.Answering()) {
                continue;
            }
            if (run.tens) {
                countTen();
            } else {
                countOne();
            }
        }
    }
}

}  // namespace

void TensChart(Steps& steps, const Plan& plan) {
    if (steps.Subtracts()) {
        SubtractionChart(steps, plan);
    } else {
        AdditionChart(steps, plan);
    }
}

}  // namespace ui::place_value
