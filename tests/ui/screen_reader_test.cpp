// What the work window tells a screen reader: the problem in words, the answer so far and where
// its next digit goes, the marks, the counters, and the news of each check, in the items its
// canvas describes (the AT-SPI end-to-end test reads the same through the desktop's bus).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTranslator>

#include "platform/language.h"
#include "work_window_fixture.h"

namespace {

using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Looks up the item under `key` in the window's accessible description and gives its name, or
// "(none)" when no item has that key, so a missing item fails the comparison with readable text
// instead of dereferencing null.
QString Said(const WorkWindowFixture& w, const char* key) {
    const platform::AccessibleItem* item = w.window->Accessible().Find(QString::fromLatin1(key));
    return item == nullptr ? QStringLiteral("(none)") : item->name;
}

TEST(ScreenReader, TheProblemTheAnswerAndTheMarksInWords) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    w.SetEveryProblem(52, 17);
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(Said(w, "problem"), "52 minus 17");
    EXPECT_EQ(Said(w, "answer"), "Answer: nothing typed yet. The next digit goes in the ones.");
    EXPECT_EQ(Said(w, "marks"), "No borrow marks.");
    EXPECT_EQ(Said(w, "right"), "Right answers: 0");
    EXPECT_EQ(Said(w, "score"), "Score: 0.000");

    // With 52 - 17 the ones must borrow, and 'b' marks it: the tens' 5 becomes 4 after lending,
    // hence "4 over the tens."
    w.Key('b');
    EXPECT_EQ(Said(w, "marks"), "Borrow marks: 4 over the tens.");
    // Before 'k' the answer fills from the ones: 5 goes in the ones, so the next digit goes in the
    // tens.
    w.Key('5');
    EXPECT_EQ(Said(w, "answer"), "Answer: 5. The next digit goes in the tens.");
    w.Key('k');
    EXPECT_EQ(Said(w, "direction"),
              "Entry direction R: digits go in from the right, as on a calculator.");
    EXPECT_EQ(Said(w, "answer"), "Answer: 5. The next digit goes on the right.");

    // The right answer is 35: 5 then 4 makes 54.
    w.Key('4');
    // The entry reads 54 but 52 - 17 = 35, so the check counts one wrong answer and says the right
    // one.
    w.Key(Qt::Key_Return);
    EXPECT_EQ(Said(w, "status"), "Wrong. The right answer is 35.");
    EXPECT_EQ(Said(w, "wrong"), "Wrong answers: 1");
    w.Key('e');  // only moves on
    EXPECT_EQ(Said(w, "status"), "Next problem: 52 minus 17.");
}

TEST(ScreenReader, ARightAnswerAndTheAnswerHelpAreSaid) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 4, ""));
    w.SetEveryProblem(48, 27, 19);
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(Said(w, "problem"), "48 plus 27 plus 19");
    w.Key('4');
    w.Key('c');
    w.Key('c');
    EXPECT_EQ(Said(w, "marks"), "Carry marks: 2 over the tens.");
    w.Key('l');
    w.AnswerRight();
    EXPECT_EQ(Said(w, "status"), "Next problem: 48 plus 27 plus 19.");
    EXPECT_EQ(Said(w, "right"), "Right answers: 1");
    // 'a' asks for the Answer help, which says 48 + 27 + 19 = 94.
    w.Key('a');
    EXPECT_EQ(Said(w, "status"), "The answer is 94.");
}

TEST(ScreenReader, StandardTestChoicesAreNamedByTheirAnswers) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'S', 3, ""));
    ASSERT_NE(w.Open(), nullptr);
    const zotal::DrillState& d = w.f.program.drill;
    for (int k = 1; k <= 5; ++k) {
        const QString choice =
            QString::fromLatin1(zotal::Text(d.ChoiceText[static_cast<std::size_t>(k)])).trimmed();
        // Choice k's button must be named by letter k of a to e, a full stop, then the choice text
        // with its spaces trimmed.
        EXPECT_EQ(w.Button(170 + k)->accessibleName(),
                  QStringLiteral("%1. %2").arg(QChar('a' + k - 1)).arg(choice));
    }
}

TEST(ScreenReader, SpeaksTheProgramsLanguage) {
    QTranslator german;
    ASSERT_TRUE(german.load(platform::TranslationFile(QStringLiteral("de"))));
    // The German translator goes in before the window opens so its texts come out translated; the
    // problem line keeps its digits and "minus" either way.
    QCoreApplication::installTranslator(&german);
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    w.SetEveryProblem(52, 17);
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(Said(w, "problem"), "52 minus 17");
    EXPECT_EQ(Said(w, "answer"),
              "Ergebnis: noch nichts geschrieben. Die nächste Ziffer kommt zu den Einern.");
    w.Type("1");
    w.Key(Qt::Key_Return);
    EXPECT_EQ(Said(w, "status"), "Falsch. Richtig ist 35.");
    QCoreApplication::removeTranslator(&german);
}

}  // namespace
