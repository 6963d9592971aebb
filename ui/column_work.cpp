// Column work, levels 3 and up: the problem worked column by column from the ones leftward,
// as on paper. Each digit is shown large in its column with the working numbers written small
// beside it: in subtraction the digit after lending, the borrowed ten and the column's
// difference; in addition the carry and the running column sum. In answer mode each result
// digit is typed as the column is done, with the borrow or carry marks set by their key.

#include <array>
#include <cstdio>

#include "place_value_steps.h"
#include "tutor_window.h"

namespace ui::place_value {

namespace {

constexpr std::array<int, 5> PowerOfTen{1, 10, 100, 1000, 10000};

// The digit of `value` in place `place` (0 ones, 1 tens ...).
int DigitAt(int value, int place) {
    return value / PowerOfTen[static_cast<std::size_t>(place)] % 10;
}

// The labels of one column work: a large digit and a small working number, each moved and
// re-texted as the work goes on.
class Writer {
  public:
    explicit Writer(Steps& steps) : steps_(steps) {
        digit_.SetTextPen(steps.DigitPen());
        note_.SetTextPen(steps.MarkPen());
    }

    void Heading(int x, int y, std::string_view text) {
        platform::TLabel heading(x, y, text);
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

// Columns at x 290, 370, 450, 530 (thousands to ones).
void SubtractionColumns(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    TutorObjects& o = steps.Objects();
    const zotal::DrillState& d = steps.Program().drill;
    Writer write(steps);
    const auto columnX = [](int place) { return 530 - 80 * place; };

    write.Heading(300, l.TopY - 20, "1000s  100's  10 's  1's");
    if (steps.Answering()) {
        steps.Clear();
    }

    // lent[p]: the column of place p has borrowed from its left neighbour.
    std::array<bool, 5> lent{};
    for (int place = 0; place < plan.columns; ++place) {
        const int x = columnX(place);
        const auto p = static_cast<std::size_t>(place);

        int v = DigitAt(plan.top, place);
        write.Digit(x, l.TopY, v);
        steps.Wait(1);
        if (place > 0 && lent[p - 1]) {
            steps.Draw(*o.PictureLine);  // moved over this digit by the column before
            --v;
            if (v < 0) {
                v = 9;
                lent[p] = true;  // the borrow passes on to the left
            }
            write.Note(x + 60, l.TopY, v);
        }
        write.Note(x + 60, l.BottomY, v);
        steps.Wait(1);

        const int e = DigitAt(plan.bottom, place);
        write.Digit(x, l.BottomY, e);
        steps.Wait(1);

        int n = v - e;
        if (n < 0) {
            n += 10;
            lent[p] = true;
            write.NoteAgain(v + 10);
            if (steps.Answering()) {
                steps.Mark();
            }
        }
        write.Note(x + 60, l.BottomY + 80, n);
        steps.Wait(1);
        if (steps.Answering()) {
            steps.Digit(n);
        }

        if (lent[p] && place < 3) {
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

// Columns at x 350, 430, 510 (hundreds to ones), two or three rows.
void AdditionColumns(Steps& steps, const Plan& plan) {
    const zotal::LevelLayout& l = steps.Places();
    Writer write(steps);
    const auto columnX = [](int place) { return 510 - 80 * place; };
    const std::array<int, 3> rowY{l.TopY, l.BottomY, l.ThirdY};
    const std::array<int, 3> operands{plan.top, plan.bottom, plan.third};

    write.Heading(300, l.TopY - 20, "100's    10 's   1's");
    if (steps.Answering()) {
        steps.Clear();
    }

    int sum = 0;
    for (int place = 0; place < plan.columns; ++place) {
        const int x = columnX(place);
        const int carry = sum >= 10 ? sum / 10 : 0;
        sum = carry;
        if (steps.Answering()) {
            // The carry key counts up: pressed once per ten carried.
            for (int press = 0; press < carry && press < 2; ++press) {
                steps.Mark();
                steps.ShowMark(static_cast<std::size_t>(place));
            }
        }
        for (int r = 0; r < plan.rows; ++r) {
            const int y = rowY[static_cast<std::size_t>(r)];
            if (r == 0 && carry > 0) {
                write.Note(x + 50, y, carry);
            }
            const int digit = DigitAt(operands[static_cast<std::size_t>(r)], place);
            sum += digit;
            write.Digit(x, y, digit);
            steps.Wait(1);
            write.Note(x + 50, y + 80, sum);
            steps.Wait(2);
        }
        if (steps.Answering()) {
            steps.Digit(sum % 10);
            steps.ShowEntry();
        }
    }
    if (steps.Answering() && sum / 10 > 0) {
        steps.Digit(sum / 10);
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
