#pragma once

// What the work window tells a screen reader, in words: the problem ("52 minus 17"), the answer
// typed so far and where its next digit goes, the borrow or carry marks, the counters, and the
// news of a check. The drawn window shows the same in digits and pictures.

#include <QString>

namespace zotal {
struct Program;
}

namespace ui {

QString ProblemInWords(const zotal::Program& program);
QString EntryInWords(const zotal::Program& program);
QString MarksInWords(const zotal::Program& program);
QString DirectionInWords(const zotal::Program& program);
QString RightInWords(const zotal::Program& program);
QString WrongInWords(const zotal::Program& program);
QString TimeInWords(const zotal::Program& program);
QString ScoreInWords(const zotal::Program& program);

QString SaidRight();
// A wrong answer or choice, and the answer that was right.
QString SaidWrong(const QString& rightAnswer);
// The Answer help shows `answer`.
QString SaidAnswerShown(const QString& answer);
QString SaidNextProblem(const zotal::Program& program);

}  // namespace ui
