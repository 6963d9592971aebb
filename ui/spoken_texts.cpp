/*
 * Builds the sentences a screen reader hears from the drill state. Each function reads one part of
 * program.drill and fills a template from the "Speech" translation context. The engine's texts are
 * one-byte, so they are read as Latin-1 and trimmed of their padding blanks. Templates are marked
 * with QT_TRANSLATE_NOOP so the translation tools collect them, and Say looks them up at the
 * moment they are spoken.
 */
#include "spoken_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "core/program.h"
#include "core/scoring.h"
#include "shown_texts.h"

namespace ui {

namespace {

// The lookup happens on every call, so a change of language applies to the next sentence.
QString Say(const char* text) {
    return QCoreApplication::translate("Speech", text);
}

QString Trimmed(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

// Indexes the variant's ThreeRows table by the level TableLevel gives, as the window does when it
// decides to draw the third row.
bool ShowsThirdRow(const zotal::Program& program) {
    return program.variant->ThreeRows[static_cast<std::size_t>(zotal::TableLevel(program))];
}

// Where the next digit goes when digits fill from the ones leftward.
QString NextPlace(std::string_view entry) {
    // Places from the ones leftward: the entry's last character is the ones.
    static const std::array<const char*, 4> places{
        QT_TRANSLATE_NOOP("Speech", "The next digit goes in the ones."),
        QT_TRANSLATE_NOOP("Speech", "The next digit goes in the tens."),
        QT_TRANSLATE_NOOP("Speech", "The next digit goes in the hundreds."),
        QT_TRANSLATE_NOOP("Speech", "The next digit goes in the thousands.")};
    // Scans from the ones leftward for the first blank, looking at no more than four places and no
    // more than the entry's length. Example: for the entry "  42", k=0 reads '2', k=1 reads '4'
    // and k=2 reads a blank, so the hundreds are named.
    for (std::size_t k = 0; k < places.size() && k < entry.size(); ++k) {
        if (entry[entry.size() - 1 - k] == ' ') {
            return Say(places[k]);
        }
    }
    // Reached when none of the scanned places is blank, including an entry shorter than four
    // places with no blank in it.
    return Say(QT_TRANSLATE_NOOP("Speech", "The answer is full: the next digit starts it anew."));
}

}  // namespace

QString ProblemInWords(const zotal::Program& program) {
    const zotal::DrillState& d = program.drill;
    const QString top = Trimmed(zotal::Text(d.TopText));
    const QString bottom = Trimmed(zotal::Text(d.BottomText));
    // Subtraction never speaks a third number, whatever the level.
    if (program.variant->Subtracts()) {
        return Say(QT_TRANSLATE_NOOP("Speech", "%1 minus %2")).arg(top, bottom);
    }
    if (ShowsThirdRow(program)) {
        return Say(QT_TRANSLATE_NOOP("Speech", "%1 plus %2 plus %3"))
            .arg(top, bottom, Trimmed(zotal::Text(d.ThirdText)));
    }
    return Say(QT_TRANSLATE_NOOP("Speech", "%1 plus %2")).arg(top, bottom);
}

QString EntryInWords(const zotal::Program& program) {
    const zotal::DrillState& d = program.drill;
    const std::string_view entry = zotal::Text(d.Entry);
    const QString digits = Trimmed(entry);
    // An entry made of blanks alone trims to empty and counts as nothing typed.
    const QString answer = digits.isEmpty()
                               ? Say(QT_TRANSLATE_NOOP("Speech", "Answer: nothing typed yet."))
                               : Say(QT_TRANSLATE_NOOP("Speech", "Answer: %1.")).arg(digits);
    // In direction 'r' digits come in from the right, so no place is named; otherwise NextPlace
    // names the next place.
    const QString next = d.Direction == 'r'
                             ? Say(QT_TRANSLATE_NOOP("Speech", "The next digit goes on the right."))
                             : NextPlace(entry);
    return answer + QLatin1Char(' ') + next;
}

QString MarksInWords(const zotal::Program& program) {
    const zotal::DrillState& d = program.drill;
    // Index 0 is never read, because the loop starts at column 1 (the tens).
    static const std::array<const char*, 4> over{
        "", QT_TRANSLATE_NOOP("Speech", "%1 over the tens"),
        QT_TRANSLATE_NOOP("Speech", "%1 over the hundreds"),
        QT_TRANSLATE_NOOP("Speech", "%1 over the thousands")};
    const bool borrows = program.variant->BorrowDrawing;
    QStringList marks;
    for (std::size_t k = 1; k <= 3; ++k) {
        // As the window draws them: a borrow by its text, a carry by its digit.
        const std::string_view text = zotal::Text(d.MarkText[k]);
        // A borrow mark counts when its text is not a single blank, and a carry when its digit is
        // positive. Example: a carry digit 1 in column 2 is spoken as "1 over the hundreds".
        const bool shown = borrows ? text != " " : d.MarkDigit[k] > 0;
        if (shown) {
            marks.append(Say(over[k]).arg(Trimmed(text)));
        }
    }
    if (program.variant->Subtracts()) {
        return marks.isEmpty() ? Say(QT_TRANSLATE_NOOP("Speech", "No borrow marks."))
                               : Say(QT_TRANSLATE_NOOP("Speech", "Borrow marks: %1."))
                                     .arg(marks.join(QStringLiteral(", ")));
    }
    return marks.isEmpty() ? Say(QT_TRANSLATE_NOOP("Speech", "No carry marks."))
                           : Say(QT_TRANSLATE_NOOP("Speech", "Carry marks: %1."))
                                 .arg(marks.join(QStringLiteral(", ")));
}

QString DirectionInWords(const zotal::Program& program) {
    return program.drill.Direction == 'r'
               ? Say(QT_TRANSLATE_NOOP("Speech",
                                       "Entry direction R: digits go in from the "
                                       "right, as on a calculator."))
               : Say(QT_TRANSLATE_NOOP("Speech",
                                       "Entry direction L: digits go in from the "
                                       "ones leftward, as on paper."));
}

QString RightInWords(const zotal::Program& program) {
    // CounterNumber removes the counter's English word, so only the number goes into the
    // translated sentence.
    return Say(QT_TRANSLATE_NOOP("Speech", "Right answers: %1"))
        .arg(CounterNumber(zotal::Text(program.drill.RightText), zotal::RightWord));
}

QString WrongInWords(const zotal::Program& program) {
    return Say(QT_TRANSLATE_NOOP("Speech", "Wrong answers: %1"))
        .arg(CounterNumber(zotal::Text(program.drill.WrongText), zotal::WrongWord));
}

QString TimeInWords(const zotal::Program& program) {
    return Say(QT_TRANSLATE_NOOP("Speech", "Time: %1 minutes"))
        .arg(CounterNumber(zotal::Text(program.drill.TimeText), zotal::TimeWord));
}

QString ScoreInWords(const zotal::Program& program) {
    return Say(QT_TRANSLATE_NOOP("Speech", "Score: %1"))
        .arg(CounterNumber(zotal::Text(program.drill.ScoreText), zotal::ScoreWord));
}

QString SaidRight() {
    return Say(QT_TRANSLATE_NOOP("Speech", "Right!"));
}

QString SaidWrong(const QString& rightAnswer) {
    return Say(QT_TRANSLATE_NOOP("Speech", "Wrong. The right answer is %1.")).arg(rightAnswer);
}

QString SaidAnswerShown(const QString& answer) {
    return Say(QT_TRANSLATE_NOOP("Speech", "The answer is %1.")).arg(answer);
}

// Uses ProblemInWords, so a new problem is announced in the same words as the problem itself.
QString SaidNextProblem(const zotal::Program& program) {
    return Say(QT_TRANSLATE_NOOP("Speech", "Next problem: %1.")).arg(ProblemInWords(program));
}

}  // namespace ui
