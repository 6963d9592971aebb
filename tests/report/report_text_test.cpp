/*
 * Checks the words the report uses for a child's answers: SummaryText's line-per-fact digest,
 * WhatGoesWrong's sentences about a named or unnamed procedure, and how problems, levels and modes
 * are written. Most tests build records with the fixture, pass them through BuildReports and pick
 * one operation's diagnosis with DiagnosisFor. The expected texts therefore depend on the
 * diagnosis reached as well as on the formatting functions.
 */
#include "report/report_text.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

using report::testing::Typed;
using zotal::AnswerRecord;

// Every line, the last included, ends with a newline, so searches can match line ends.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The example: these four wrong answers are smaller-from-larger, and borrow-no-decrement
// (which gives 85 - 47 -> 48) must not be named.
TEST(SummaryText, NamesSmallerFromLargerForTheFourAnswersOfTheExample) {
    // Session 1000 gives Ann six ZOSUBH answers: four wrong (52 − 17 → 45, 61 − 25 → 44, 85 − 47 →
    // 42, 92 − 56 → 44) and two right. That is where answers=6 wrong=4 comes from.
    const auto reports = report::BuildReports(report::testing::SmallerFromLargerChild("Ann", 1000));
    EXPECT_EQ(report::SummaryText(reports),
              "child: Ann\nprocedure: smaller-from-larger (4 of 4 wrong answers)\n"
              "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 "
              "contradicted=0 sheet-problems=0 sheet-telling=0 sheet-following=0\n");
}

TEST(SummaryText, OneLinePerChildAndPerNamedProcedureSubtractionFirst) {
    std::vector<AnswerRecord> records = report::testing::SmallerFromLargerChild("Bea", 1000);
    // Addition without carrying: 65, 73, 81 instead of 75, 83, 91.
    for (const auto& [top, bottom, typed] : {std::tuple{48, 27, "65"}, std::tuple{36, 47, "73"},
                                             std::tuple{19, 62, "71"}, std::tuple{58, 33, "81"}}) {
        // Every addition is wrong: 48 + 27 = 75, 36 + 47 = 83, 19 + 62 = 81 and 58 + 33 = 91,
        // giving answers=4 wrong=4. Each time is 2000 plus the top number.
        records.push_back(Typed("Bea", "ZOADDH", 2000, 2000 + top, {top, bottom, typed}));
    }
    // Only slips: nothing named.
    records.push_back(Typed("Al", "ZOSUBH", 3000, 3010, {52, 17, "31"}));
    // Al's 52 − 17 → 31 and 61 − 25 → 30 are wrong, and 85 − 47 → 38 is right. Hence answers=3
    // wrong=2, with no procedure line.
    records.push_back(Typed("Al", "ZOSUBH", 3000, 3020, {61, 25, "30"}));
    records.push_back(Typed("Al", "ZOSUBH", 3000, 3030, {85, 47, "38"}));
    // No name set in the options.
    records.push_back(Typed("", "ZOSUBH", 4000, 4010, {85, 47, "38"}));

    // The expected order puts the nameless child first, then Al, then Bea. Within Bea, subtraction
    // comes before addition in both the procedure lines and the state lines.
    EXPECT_EQ(report::SummaryText(report::BuildReports(records)),
              "child:\n"
              "state: ZOSUBH none - answers=1 wrong=0 reproduced=0 contradicted=0 sheet-problems=0 "
              "sheet-telling=0 sheet-following=0\n"
              "child: Al\n"
              "state: ZOSUBH none - answers=3 wrong=2 reproduced=0 contradicted=0 sheet-problems=0 "
              "sheet-telling=0 sheet-following=0\n"
              "child: Bea\n"
              "procedure: smaller-from-larger (4 of 4 wrong answers)\n"
              "procedure: no-carry (4 of 4 wrong answers)\n"
              "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 "
              "contradicted=0 sheet-problems=0 sheet-telling=0 sheet-following=0\n"
              "state: ZOADDH suspected no-carry answers=4 wrong=4 reproduced=4 contradicted=0 "
              "sheet-problems=0 sheet-telling=0 sheet-following=0\n");
}

TEST(WhatGoesWrong, NamesTheProcedureInPlainWordsWithTheChildsProblems) {
    const auto reports = report::BuildReports(report::testing::SmallerFromLargerChild("Ann", 1000));
    // Ann typed no additions, so the same report's addition diagnosis yields no lines, as checked
    // below.
    const auto& d = zotal::DiagnosisFor(reports[0].diagnosis, zotal::Operation::Subtraction);
    const std::string text = Joined(report::WhatGoesWrong(d, zotal::Operation::Subtraction));
    EXPECT_NE(text.find("Subtraction: 4 wrong answers of 6 typed."), std::string::npos) << text;
    // Only three of the four wrong answers are quoted as examples. They use the minus sign U+2212
    // and the arrow U+2192, as ProblemText does.
    EXPECT_NE(text.find("Takes the smaller digit from the larger in each column instead of "
                        "borrowing: 4 of 4 wrong answers, for example 52 \u2212 17 \u2192 45, "
                        "61 \u2212 25 \u2192 44 and 85 \u2212 47 \u2192 42 "
                        "(smaller-from-larger)."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("borrow-no-decrement"), std::string::npos) << text;
    EXPECT_TRUE(
        report::WhatGoesWrong(zotal::DiagnosisFor(reports[0].diagnosis, zotal::Operation::Addition),
                              zotal::Operation::Addition)
            .empty());
}

TEST(WhatGoesWrong, SaysWhyNothingIsNamed) {
    struct Case {
        const char* name;
        std::vector<report::testing::Answer> answers;
        std::vector<std::string> expected;
    };
    // In the third case, one wrong answer fits a procedure and one does not. That is too little to
    // name the procedure, but it is still quoted as the best fit, and the other is counted as a
    // slip.
    const Case cases[] = {
        {"all right", {{52, 17, "35"}}, {"Subtraction: 0 wrong answers of 1 typed."}},
        {"slips only",
         {{52, 17, "31"}, {61, 25, "30"}},
         {"Subtraction: 2 wrong answers of 2 typed.",
          "No known faulty procedure gives these answers: they look like slips.",
          "2 wrong answers fit no known procedure (slips)."}},
        {"one answer is too little",
         {{61, 25, "44"}, {52, 17, "31"}},
         {"Subtraction: 2 wrong answers of 2 typed.",
          "No procedure is named: the evidence is too thin or points two ways. The most answers "
          "(1 of 2) fit smaller-from-larger, for example 61 \u2212 25 \u2192 44.",
          "1 wrong answer fits no known procedure (slips)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AnswerRecord> records;
        for (const auto& a : c.answers) {
            records.push_back(Typed("Al", "ZOSUBH", 1, 1, a));
        }
        const auto reports = report::BuildReports(records);
        EXPECT_EQ(report::WhatGoesWrong(
                      zotal::DiagnosisFor(reports[0].diagnosis, zotal::Operation::Subtraction),
                      zotal::Operation::Subtraction),
                  c.expected);
    }
}

TEST(WhatGoesWrong, LeavesStandardTestChoicesOutAndSaysSo) {
    AnswerRecord choice = Typed("Al", "ZOSUBH", 1, 1, {61, 25, "44"});
    // ChoiceWrong overrides the outcome Typed computed. Three such records plus one right answer
    // must come out as answers=1 wrong=0, so choices stay out of both counts and out of the
    // naming.
    choice.outcome = zotal::AnswerOutcome::ChoiceWrong;
    std::vector<AnswerRecord> records{choice, choice, choice,
                                      Typed("Al", "ZOSUBH", 1, 2, {52, 17, "35"})};
    const auto reports = report::BuildReports(records);
    const auto& d = zotal::DiagnosisFor(reports[0].diagnosis, zotal::Operation::Subtraction);
    EXPECT_FALSE(d.named);
    const std::string text = Joined(report::WhatGoesWrong(d, zotal::Operation::Subtraction));
    EXPECT_NE(text.find("3 Standard Test choices are left out"), std::string::npos) << text;
    EXPECT_EQ(report::SummaryText(reports),
              "child: Al\nstate: ZOSUBH none - answers=1 wrong=0 reproduced=0 contradicted=0 "
              "sheet-problems=0 sheet-telling=0 sheet-following=0\n");
}

TEST(ProblemText, WritesTheProblemAsOnPaperWithTheChildsAnswer) {
    const struct {
        // The fields are the operation, top, bottom, third and the child's answer. The typed
        // answer is shown, not the correct one, and a third of 0 is left out of the text.
        zotal::AnsweredProblem problem;
        const char* text;
    } cases[] = {
        {{zotal::Operation::Subtraction, 302, 157, 0, 245}, "302 \u2212 157 \u2192 245"},
        {{zotal::Operation::Addition, 48, 27, 0, 615}, "48 + 27 \u2192 615"},
        {{zotal::Operation::Addition, 48, 27, 19, 84}, "48 + 27 + 19 \u2192 84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(report::ProblemText(c.problem), c.text);
    }
}

// Levels and modes read as the programs' options dialog names them.
TEST(LevelText, NamesTheLevelAsTheProgramDoes) {
    // Known levels map to ranges, and ZOADDH levels add a row count. A level outside the program's
    // range, a negative level or an unknown program falls back to the plain number.
    const struct {
        const char* name;
        std::string program;
        int level;
        std::string text;
    } cases[] = {
        {"SubtractionFirst", "ZOSUBH", 0, "0-5"},
        {"SubtractionTwoDigits", "ZOSUBH", 3, "11-99"},
        {"SubtractionTop", "ZOSUBH", 5, "11-9999"},
        {"AdditionTwoRows", "ZOADDH", 3, "11-99, 2 Rows"},
        {"AdditionTop", "ZOADDH", 6, "11-999, 3 Rows"},
        {"NoLevelSixInSubtraction", "ZOSUBH", 6, "6"},
        {"NegativeLevel", "ZOADDH", -1, "-1"},
        {"UnknownProgram", "ZOMULH", 3, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report::LevelText(c.program, c.level), c.text);
    }
}

TEST(ModeText, NamesTheModeAsTheOptionsDo) {
    // Each known mode letter maps to its options name; an unknown letter such as 'q' is returned
    // as itself.
    const struct {
        char mode;
        std::string text;
    } cases[] = {
        {'T', "Tutorial"},
        {'D', "Drill"},
        {'X', "Test"},
        {'S', "Standard Test"},
        {'P', "Worksheet correction"},
        {'q', "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(report::ModeText(c.mode), c.text);
    }
}

}  // namespace
