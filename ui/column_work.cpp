// Column work, levels 3 and up: the engine's column work of the problem (core/column_work.h)
// drawn column by column from the ones leftward, as on paper. Each digit is shown large in its
// column with the working numbers written small beside it: in subtraction the digit after
// lending, the borrowed ten and the column's difference; in addition the carry and the running
// column sum. In answer mode each result digit is typed as the column is done, with the borrow
// or carry marks set by their key. It works out nothing itself.

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>

#include "place_value_steps.h"
#include "tutor_window.h"

namespace ui::place_value {

namespace {

constexpr int HelpButtonsTop = 280;  // the Picture button's top edge
constexpr int NoteHeight = 20;       // the working numbers' pen

// The labels of one column work: a large digit and a small working number, each moved and
// re-texted as the work goes on.
class Writer {
  public:
    explicit Writer(Steps& steps) : steps_(steps) {
        digit_.SetTextPen(steps.DigitPen());
        note_.SetTextPen(steps.MarkPen());
    }

    // `text` is English, translated here.
    void Heading(int x, int y, const char* text) {
        platform::TLabel heading(x, y, " ");
        heading.SetText(QCoreApplication::translate("PlaceValue", text));
        heading.SetTextPen(steps_.MarkPen());
        steps_.Draw(heading);
    }
    void Digit(int x, int y, int digit) {
        const char text[2] = {static_cast<char>('0' + digit), '\0'};
        Put(digit_, x, y, text);
    }
    void Note(int x, int y, int value) {
        char text[16];
        std::snprintf(text, sizeof text, "%2d", value);
        Put(note_, x, y, text);
    }
    void NoteAgain(int value) { Note(note_.FirstCorner().x, note_.FirstCorner().y, value); }

  private:
    void Put(platform::TLabel& label, int x, int y, const char* text) {
        label.SetFirstCorner({x, y});
        label.SetText(text);
        steps_.Draw(label);
    }

    Steps& steps_;
    platform::TLabel digit_{0, 0, " "};
    platform::TLabel note_{0, 0, " "};
};

// Columns at x 310, 390, 470, 550 (thousands to ones): a column's width clear of the problem,
// which ends at x 290, so that a four-digit problem and its worked picture do not read as one
// number.
void SubtractionColumns(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    TutorObjects& o = steps.Objects();
    const zotal::DrillState& d = steps.Program().drill;
    Writer write(steps);
    const auto columnX = [](int place) { return 550 - 80 * place; };

    //: Each place's name stands over its column of digits: the middles of the thousands',
    //: hundreds', tens' and ones' digits are at the 3rd, 9th, 16th and 23rd character (counting
    //: blanks).
    write.Heading(320, l.TopY - 20, QT_TRANSLATE_NOOP("PlaceValue", "1000s  100's  10 's  1's"));
    if (steps.Answering()) {
        steps.Clear();
    }

    for (const zotal::ColumnStep& column : steps.Work(plan, plan.columns).columns) {
        const int x = columnX(column.place);

        write.Digit(x, l.TopY, column.rows[zotal::TopRow].digit);
        steps.Wait(1);
        if (column.borrowsFromRight > 0) {
            steps.Draw(*o.PictureLine);  // moved over this digit by the column before
            write.Note(x + 60, l.TopY, column.topAfterLending);
        }
        write.Note(x + 60, l.BottomY, column.topAfterLending);
        steps.Wait(1);

        write.Digit(x, l.BottomY, column.rows[zotal::BottomRow].digit);
        steps.Wait(1);

        if (column.borrowed) {
            write.NoteAgain(column.working);
            if (steps.Answering()) {
                steps.Mark();
            }
        }
        write.Note(x + 60, l.BottomY + 80, column.result);
        steps.Wait(1);
        if (steps.Answering()) {
            steps.Digit(column.result);
        }

        // The column on the left gives one: this column borrowed, or its 0 passed a borrow on.
        if ((column.borrowed || column.passedOn) && column.place < 3) {
            // A slash over the top digit of the next column to the left.
            o.PictureLine->SetFirstCorner({x - 80, l.TopY + 10});
            o.PictureLine->SetSecondCorner({x - 30, l.TopY + 60});
            steps.Draw(*o.PictureLine);
        }

        if (steps.Answering()) {
            steps.ShowEntry();
            for (std::size_t k = 1; k <= 3; ++k) {
                if (zotal::Text(d.MarkText[k]) != " ") {
                    steps.Draw(*o.OneLabel[k]);
                    steps.Draw(*o.StrikeLine[k]);
                    steps.ShowMark(k);
                }
            }
            steps.Wait(2);
        }
    }
}

// Columns at x 350, 430, 510 (hundreds to ones), two or three rows. A column's sums stand
// beside its digits, clear of the next row's digit, which is drawn after them; the sum under
// the last of three rows stays above the help buttons.
void AdditionColumns(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    Writer write(steps);
    const auto columnX = [](int place) { return 510 - 80 * place; };
    const std::array<int, zotal::RowCount> rowY{l.TopY, l.BottomY, l.ThirdY};

    //: Each place's name stands over its column of digits: the middles of the hundreds', tens'
    //: and ones' digits are at the 8th, 14th and 21st character (counting blanks).
    write.Heading(300, l.TopY - 20, QT_TRANSLATE_NOOP("PlaceValue", "100's    10 's   1's"));
    if (steps.Answering()) {
        steps.Clear();
    }

    const zotal::ColumnWork work = steps.Work(plan, plan.columns);
    for (const zotal::ColumnStep& column : work.columns) {
        const int x = columnX(column.place);
        if (steps.Answering()) {
            // The carry key counts up: pressed once per ten carried.
            for (int press = 0; press < column.carryIn && press < 2; ++press) {
                steps.Mark();
                steps.ShowMark(static_cast<std::size_t>(column.place));
            }
        }
        for (std::size_t r = 0; r < static_cast<std::size_t>(plan.rows); ++r) {
            const int y = rowY[r];
            if (r == zotal::TopRow && column.carryIn > 0) {
                write.Note(x + 50, y, column.carryIn);
            }
            write.Digit(x, y, column.rows[r].digit);
            steps.Wait(1);
            write.Note(x + 60, std::min(y + 80, HelpButtonsTop - NoteHeight), column.sums[r]);
            steps.Wait(2);
        }
        if (steps.Answering()) {
            steps.Digit(column.result % 10);
            steps.ShowEntry();
        }
    }
    // The leftmost column writes its whole sum: its tens go in front.
    const int leftmost = work.columns.back().result;
    if (steps.Answering() && leftmost >= 10) {
        steps.Digit(leftmost / 10);
        steps.ShowEntry();
    }
}

}  // namespace

void ColumnWork(Steps& steps, const Plan& plan) {
    if (steps.Subtracts()) {
        SubtractionColumns(steps, plan);
    } else {
        AdditionColumns(steps, plan);
    }
}

}  // namespace ui::place_value
