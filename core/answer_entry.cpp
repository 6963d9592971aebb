/*
 * Turns key presses into the four-place answer entry and the borrow or carry marks, and checks the
 * finished entry. EnterKey sends digits to EnterDigit, clear to ClearEntry and the mark key to
 * Borrow or Carry, depending on whether the variant subtracts. All of them edit the shared
 * DrillState in program.drill. CheckAnswer reads the entry back through EntryValue, updates the
 * counts and hands the outcome to RecordAnswer.
 */
#include "answer_entry.h"

#include <cctype>

#include "decimal_field.h"
#include "program.h"
#include "right_answer.h"

namespace zotal {

namespace {

// Indexes into the four-character Entry, read left to right; the mark arrays instead use 1 to 3
// for the tens, hundreds and thousands columns.
constexpr std::size_t Thousands = 0;
constexpr std::size_t Hundreds = 1;
constexpr std::size_t Tens = 2;
constexpr std::size_t Ones = 3;

bool Filled(const DrillState& d, std::size_t place) {
    return d.Entry[place] != ' ';
}

void SetMark(DrillState& d, std::size_t column, int value) {
    d.MarkDigit[column] = static_cast<int16_t>(value);
    FormatText(d.MarkText[column], "%1d", value);
}

void EnterDigit(Program& program, int digit) {
    DrillState& d = program.drill;
    // In direction 'l', digits fill from the ones place leftward; a fifth digit starts a new entry
    // holding only that digit in the ones place.
    if (d.Direction == 'l') {
        for (std::size_t place : {Ones, Tens, Hundreds, Thousands}) {
            if (!Filled(d, place)) {
                d.Entry[place] = static_cast<char>('0' + digit);
                return;
            }
        }
        SetText(d.Entry, "    ");
        d.Entry[Ones] = static_cast<char>('0' + digit);
        return;
    }
    // Otherwise digits shift in from the right: " 12" then 3 gives " 123". After "1234", the 12340
    // passes four places, so the 5 typed next gives "   5".
    int32_t value = EntryValue(program) * 10;
    if (value > 9999) {
        value = 0;
    }
    FormatText(d.Entry, "%4d", static_cast<int>(value + digit));
}

// Borrow: the digit of the top number in that column after lending one to its right.
void Borrow(Program& program) {
    DrillState& d = program.drill;
    const int16_t level = TableLevel(program);
    // Levels up to 1 get no borrow marks, the hundreds mark after a written ones digit needs level
    // 4, and the thousands mark needs level 5.
    if (level <= 1) {
        return;
    }
    FixedText<6> top{};
    FormatText(top, "%4d", static_cast<int>(CurrentProblem(program).Top));
    const auto digit = [&top](std::size_t place) {
        return std::isdigit(static_cast<unsigned char>(top[place])) ? top[place] - '0' : 0;
    };
    const int t = digit(Tens);
    const int h = digit(Hundreds);
    const int m = digit(Thousands);

    // How far the answer is written picks the mark: with the ones place empty, top 302 gives tens
    // mark 9 and hundreds mark 2.
    if (!Filled(d, Ones)) {
        int tens = t - 1;
        if (tens < 0) {
            tens = 9;
            SetMark(d, 2, h - 1);  // a hundreds digit of 0 shows -1
        }
        SetMark(d, 1, tens);
    } else if (!Filled(d, Tens)) {
        if (level < 4) {
            return;
        }
        int hundreds = h - 1;
        if (hundreds < 0) {
            hundreds = 9;
            SetMark(d, 3, m - 1);
        }
        SetMark(d, 2, hundreds);
    } else if (level == 5) {
        SetMark(d, 3, m - 1);
    }
}

// Carry: into the column left of the highest digit written, cycling 1, 2, 0.
void Carry(Program& program) {
    DrillState& d = program.drill;
    std::size_t column = 1;
    if (Filled(d, Thousands)) {
        return;
    }
    if (Filled(d, Hundreds)) {
        column = 3;
    } else if (Filled(d, Tens)) {
        column = 2;
    }
    // Repeated presses cycle the mark 1, 2, 0, and the 0 shows as "0" rather than the blank
    // ClearEntry leaves.
    int value = d.MarkDigit[column] + 1;
    if (value > 2) {
        value = 0;
    }
    SetMark(d, column, value);
}

}  // namespace

void ClearEntry(DrillState& drill) {
    SetText(drill.Entry, "    ");
    for (std::size_t k = 1; k <= 3; ++k) {
        drill.MarkDigit[k] = 0;
        SetText(drill.MarkText[k], " ");
    }
}

int32_t EntryValue(const Program& program) {
    return ParseDecimalField({program.drill.Entry.data(), 4}).value_or(0);
}

int16_t EnterKey(Program& program, int16_t code) {
    DrillState& d = program.drill;
    if (code >= 0 && code <= 9) {
        EnterDigit(program, code);
    } else if (code == KeyClear) {
        ClearEntry(d);
    } else if (code == KeyMark) {
        if (program.variant->Subtracts()) {
            Borrow(program);
        } else {
            Carry(program);
        }
    }
    return 0;
}

int16_t CheckAnswer(Program& program) {
    DrillState& d = program.drill;
    Problem& problem = CurrentProblem(program);
    if (EntryValue(program) == problem.Result) {
        ++d.RightCount;
        --d.Remaining;
        problem.Status = Solved;
        RecordAnswer(program, AnswerOutcome::Right);
        const int16_t interval = program.settings.BreakInterval;
        // With an interval of 5, every fifth right answer reports BreakDue; an interval of 0 or
        // less never does.
        const bool due = d.RightCount > 0 && interval > 0 && d.RightCount % interval == 0;
        return due ? BreakDue : 0;
    }
    ++d.WrongCount;
    FormatCorrectText(program);
    RecordAnswer(program, AnswerOutcome::Wrong);
    return 1;
}

}  // namespace zotal
