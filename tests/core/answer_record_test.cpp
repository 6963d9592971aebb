/*
 * Tests the AnswerRecord a program hands its AnswerSink each time an answer is judged or skipped,
 * and the sink that hears the session end. Recording builds a level-3 set for "Ann" whose every
 * problem carries the same numbers, listens on AnswerSink, sets the harness's clock to 5000 and
 * starts a session and its first problem. The tests then only move r.now on and read r.records.
 * Other cases check the level recorded for an out-of-range setting, the set and session start
 * times, where a problem came from, and that outcome and source names turn back into their values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::TypeNumber;

// Choice texts are padded on the left; text made only of spaces gives "".
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first));
}

// A program on a set whose every problem is `top` and `bottom`, with a sink that keeps what it
// hears.
struct Recording : Harness {
    // The generated problems are overwritten so every problem has known numbers. The sink captures
    // this, so a Recording has to stay where it was built.
    Recording(const Variant& variant, char mode, int top, int bottom, int third = 0)
        : Harness(variant) {
        program.settings.Level = 3;
        program.settings.Mode = mode;
        SetText(program.settings.Name, "Ann");
        GenerateProblemSet(program);
        for (Problem& p : program.drill.Problems) {
            p.Top = top;
            p.Bottom = bottom;
            p.Third = third;
            p.Result = variant.Subtracts() ? top - bottom : top + bottom + third;
        }
        program.AnswerSink = [this](const AnswerRecord& r) { records.push_back(r); };
        now = 5000;
        StartSession(program);
        NextProblem(program);
    }
    std::vector<AnswerRecord> records;
};

TEST(AnswerRecord, AnAnswerCheckedIsRecordedWithWhatWasTypedAndUsed) {
    Recording r(Subtraction, 'T', 52, 17);
    // At level 3, 52 lends one ten to the ones, so the mark over the tens is 4; the marks are
    // recorded as tens|hundreds|thousands: "4| | ".
    EnterKey(r.program, KeyMark);  // borrow: 4 over the tens
    TypeNumber(r.program, 45);
    CountHelpUse(r.program, HelpKind::Picture);
    CountHelpUse(r.program, HelpKind::Table);
    // The time is measured from the problem's start at 5000: 5042 - 5000 = 42 seconds.
    r.now += 42;
    ASSERT_EQ(CheckAnswer(r.program), 1);
    ASSERT_EQ(r.records.size(), 1u);
    const AnswerRecord& wrong = r.records[0];
    EXPECT_EQ(wrong.program, "ZOSUBH");
    EXPECT_EQ(wrong.child, "Ann");
    EXPECT_EQ(wrong.level, 3);
    EXPECT_EQ(wrong.mode, 'T');
    EXPECT_EQ(wrong.top, 52);
    EXPECT_EQ(wrong.bottom, 17);
    EXPECT_EQ(wrong.result, 35);
    EXPECT_EQ(wrong.answer, "45");
    EXPECT_EQ(wrong.marks, "4| | ");
    EXPECT_EQ(wrong.outcome, AnswerOutcome::Wrong);
    EXPECT_EQ(wrong.helpsUsed, helps::Picture | helps::Table);
    EXPECT_EQ(wrong.seconds, 42);
    EXPECT_EQ(wrong.sessionStart, 5000);
    EXPECT_EQ(wrong.time, 5042);

    // The next problem starts with no helps and its own clock.
    NextProblem(r.program);
    r.now += 7;
    TypeNumber(r.program, 35);
    EXPECT_EQ(CheckAnswer(r.program), 0);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[1].outcome, AnswerOutcome::Right);
    EXPECT_EQ(r.records[1].helpsUsed, 0u);
    EXPECT_EQ(r.records[1].seconds, 7);
    EXPECT_EQ(r.records[1].marks, " | | ");
}

TEST(AnswerRecord, StandardTestChoicesAreRecordedWithTheNumberChosen) {
    Recording r(Addition, 'S', 48, 27);
    // The choices are numbered from 1; any number other than the right one is a wrong choice, so 1
    // or 2 will do.
    const int16_t right = r.program.drill.CorrectChoice;
    const int wrong = right == 1 ? 2 : 1;
    JudgeChoice(r.program, wrong);
    JudgeChoice(r.program, right);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0].outcome, AnswerOutcome::ChoiceWrong);
    EXPECT_EQ(r.records[0].answer,
              Trimmed(Text(r.program.drill.ChoiceText[static_cast<std::size_t>(wrong)])));
    EXPECT_EQ(r.records[1].outcome, AnswerOutcome::ChoiceRight);
    EXPECT_EQ(r.records[1].answer, "75");
}

// A damaged settings file can hold any two-digit level; the drill plays the nearest one of its
// table, and the history must say which one that was.
TEST(AnswerRecord, TheLevelRecordedIsTheOneTheDrillUsed) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t settingsLevel;
        int recorded;
    };
    // Subtraction's table ends at level 5 and Addition's at 6; a level above the table is recorded
    // as the top level and a negative one as 0.
    const Case cases[] = {
        {"InTheTable", &Subtraction, 3, 3},     {"FarAboveSubtraction", &Subtraction, 99, 5},
        {"FarAboveAddition", &Addition, 99, 6}, {"JustAboveAddition", &Addition, 7, 6},
        {"Negative", &Subtraction, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        h.program.settings.Level = c.settingsLevel;
        GenerateProblemSet(h.program);
        NextProblem(h.program);
        std::vector<AnswerRecord> records;
        h.program.AnswerSink = [&records](const AnswerRecord& r) { records.push_back(r); };
        // RecordAnswer is called directly, so no answer has to be typed for a record to be made.
        RecordAnswer(h.program, AnswerOutcome::Skipped);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, c.recorded);
    }
}

// Leaving the work window and coming back goes on with the same set: the records say so, and a
// new set is a new start.
TEST(AnswerRecord, RecordsCarryTheStartOfTheirSetAcrossSessions) {
    Recording r(Subtraction, 'T', 52, 17);
    const int64_t setStart = r.program.drill.SetStart;
    TypeNumber(r.program, 35);
    CheckAnswer(r.program);
    r.now += 600;
    // A new session gets a new sessionStart, but the set, and so its setStart, goes on.
    StartSession(r.program);  // the window opened again
    NextProblem(r.program);
    TypeNumber(r.program, 35);
    CheckAnswer(r.program);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_NE(r.records[0].sessionStart, r.records[1].sessionStart);
    EXPECT_EQ(r.records[0].setStart, setStart);
    EXPECT_EQ(r.records[1].setStart, setStart);
    EXPECT_EQ(r.records[1].source, ProblemSource::Drill);

    r.now += 60;
    // Only a new set moves SetStart, to the time it was generated.
    GenerateProblemSet(r.program);
    EXPECT_EQ(r.program.drill.SetStart, r.now);
}

TEST(AnswerRecord, AWorksheetsAnswersTypedInSayWhereTheyCameFrom) {
    Recording r(Addition, 'T', 48, 27);
    r.program.settings.Mode = 'P';  // as Paperwork Correct sets it, after its problems are read
    NextProblem(r.program);
    TypeNumber(r.program, 75);
    CheckAnswer(r.program);
    ASSERT_EQ(r.records.size(), 1u);
    // The source follows the mode: with 'P' the answer is recorded as a worksheet correction.
    EXPECT_EQ(r.records[0].source, ProblemSource::WorksheetCorrection);
}

TEST(AnswerRecord, TheWindowClosingIsHeardWhenSomeoneListens) {
    Harness h(Subtraction);
    // EndSession must work with no SessionEndSink set; once one is set it is called once for each
    // EndSession.
    EndSession(h.program);  // nobody listens
    int heard = 0;
    h.program.SessionEndSink = [&heard] { ++heard; };
    EndSession(h.program);
    EXPECT_EQ(heard, 1);
}

TEST(AnswerRecord, WithoutASinkNothingHappensAndNamesRoundTrip) {
    Harness h(Subtraction);
    GenerateProblemSet(h.program);
    NextProblem(h.program);
    RecordAnswer(h.program, AnswerOutcome::Skipped);  // no sink: nothing to call
    for (const AnswerOutcome o :
         {AnswerOutcome::Right, AnswerOutcome::Wrong, AnswerOutcome::AnswerShown,
          AnswerOutcome::Skipped, AnswerOutcome::ChoiceRight, AnswerOutcome::ChoiceWrong}) {
        // Set beforehand, so the call has to write into it for the comparison to pass.
        AnswerOutcome back = AnswerOutcome::Right;
        ASSERT_TRUE(OutcomeFromName(OutcomeName(o), back)) << OutcomeName(o);
        EXPECT_EQ(back, o);
    }
    AnswerOutcome unknown = AnswerOutcome::Right;
    EXPECT_FALSE(OutcomeFromName("maybe", unknown));
    for (const ProblemSource source : {ProblemSource::Drill, ProblemSource::WorksheetCorrection,
                                       ProblemSource::CheckingWorksheet}) {
        ProblemSource back = ProblemSource::Drill;
        ASSERT_TRUE(SourceFromName(SourceName(source), back)) << SourceName(source);
        EXPECT_EQ(back, source);
    }
    ProblemSource none = ProblemSource::Drill;
    EXPECT_FALSE(SourceFromName("", none));
}

}  // namespace
}  // namespace zotal
