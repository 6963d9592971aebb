/*
 * Exercises RunCommand, CommandActs and MoveOn against a Drill fixture. The fixture is a program
 * of a given variant and mode in which every problem has the same operands, one problem is already
 * on screen, and a sink keeps every AnswerRecord. The tables check which commands act in each mode
 * and which CommandResult each command returns. They also check how the right and wrong counts,
 * Remaining, the entry, the direction and the picture flag change. A rule that recurs: once a
 * wrong answer or a worked answer is shown, AdvancePending is 'y', and the next command of any
 * kind only moves on.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::TypeNumber;

// A program in `mode` on a set whose every problem is `top` and `bottom`, one of them on screen,
// and a sink that keeps what it hears.
struct Drill : Harness {
    // The defaults 47 and 19 give 28 as the difference and 66 as the sum, the right answers that
    // CheckAnswersWhatFollows types.
    Drill(const Variant& variant, char mode, int top = 47, int bottom = 19, int16_t level = 3)
        : Harness(variant) {
        program.settings.Level = level;
        // With an interval of 10, the tenth right answer in CheckAnswersWhatFollows plays the
        // break.
        program.settings.BreakInterval = 10;
        // The set is generated first and then its operands are overwritten, so the count and the
        // statuses of the set stay while every problem becomes top and bottom.
        GenerateProblemSet(program);
        program.settings.Mode = mode;  // after the set, which would turn 'P' into 'T'
        for (Problem& p : program.drill.Problems) {
            p.Top = top;
            p.Bottom = bottom;
            // The result follows the variant, so Check compares the typed number with top minus
            // bottom or with top plus bottom.
            p.Result = variant.Subtracts() ? top - bottom : top + bottom;
        }
        // The sink captures this, so every record lands in the records of the Drill that built it.
        program.AnswerSink = [this](const AnswerRecord& r) { records.push_back(r); };
        // A problem is put on screen before any test command runs, so tests can read Current
        // straight away.
        NextProblem(program);
    }

    // Leaves the problem on screen the only one pending.
    void LastProblemOnly() {
        DrillState& d = program.drill;
        for (int i = 0; i < d.ProblemCount; ++i) {
            if (i != d.Current) {
                d.Problems[static_cast<std::size_t>(i)].Status = Solved;
            }
        }
        // Remaining is set to match the statuses; the NoProblemLeft cases show that Remaining at 0
        // alone is enough for a move-on to finish the set.
        d.Remaining = 1;
    }

    // Every AnswerRecord handed to AnswerSink, in the order it was sent.
    std::vector<AnswerRecord> records;
};

}  // namespace

// Lets gtest print a CommandResult in failure messages; help and repaint are printed as their
// integer values.
void PrintTo(const CommandResult& r, std::ostream* out) {
    *out << "{direction " << r.directionShown << ", uncheck " << r.uncheckChoices << ", help "
         << static_cast<int>(r.help) << ", break " << r.playBreak << ", finish " << r.finishSet
         << ", leave " << r.leave << ", repaint " << static_cast<int>(r.repaint) << "}";
}

namespace {

// The default result has no flag set and no repaint, which is what a command that does not act
// returns.
constexpr CommandResult Nothing{};
// The counters are drawn up to date before the completion box.
constexpr CommandResult Finish{.finishSet = true, .repaint = Repaint::EraseAndAll};
// Erase and redraw everything, answered by a move-on that leaves problems pending, and by a right
// answer that must also take the picture away.
constexpr CommandResult Erase{.repaint = Repaint::EraseAndAll};
// Redraw without erasing, answered by a right answer with no picture shown and by Clear.
constexpr CommandResult All{.repaint = Repaint::All};
// Only the entry is redrawn, answered to the digit keys and to Mark.
constexpr CommandResult Entry{.repaint = Repaint::Entry};

// The modes of the options, worksheet correction, and the zero byte a missing settings file
// leaves.
constexpr std::string_view EveryMode{"TDXSP\0", 6};

// Checks the mode table in CommandActs for every command in each of the six mode bytes. It also
// checks that a command which does not act leaves the drill, the mode and the records as they
// were.
TEST(CommandActs, EveryCommandInEveryMode) {
    struct Case {
        const char* name;
        int id;
        std::string_view actsIn;
    };
    // actsIn lists the mode letters where the command acts, and an empty string means it never
    // acts. For example, Answer acts only in 'T' and 'P', and the choices act only in 'S'.
    const Case cases[] = {
        {"Exit", commands::Exit, "TDXSP"},
        {"New", commands::New, "TDP"},
        {"Key", commands::Key, "TDXSP"},
        {"Answer", commands::Answer, "TP"},
        {"Nothing", commands::Nothing, ""},
        {"Table", commands::Table, "TDP"},
        {"Picture", commands::Picture, "TDP"},
        {"Check", commands::Check, "TDXP"},
        {"Digit1", commands::DigitCommand(1), "TDXSP"},
        {"Digit2", commands::DigitCommand(2), "TDXSP"},
        {"Digit3", commands::DigitCommand(3), "TDXSP"},
        {"Digit4", commands::DigitCommand(4), "TDXSP"},
        {"Digit5", commands::DigitCommand(5), "TDXSP"},
        {"Digit6", commands::DigitCommand(6), "TDXSP"},
        {"Digit7", commands::DigitCommand(7), "TDXSP"},
        {"Digit8", commands::DigitCommand(8), "TDXSP"},
        {"Digit9", commands::DigitCommand(9), "TDXSP"},
        {"Digit0", commands::DigitCommand(0), "TDXSP"},
        {"Mark", commands::Mark, "TDXSP"},
        {"Clear", commands::Clear, "TDXSP"},
        {"Choice1", commands::ChoiceCommand(1), "S"},
        {"Choice2", commands::ChoiceCommand(2), "S"},
        {"Choice3", commands::ChoiceCommand(3), "S"},
        {"Choice4", commands::ChoiceCommand(4), "S"},
        {"Choice5", commands::ChoiceCommand(5), "S"},
        {"ChoiceGroupBox", commands::ChoiceGroup, ""},
        {"TitleWindowCommand", commands::Tutorial, ""},
        {"TableDialogOk", commands::TableOk, ""},
    };
    for (const Case& c : cases) {
        // EveryMode was built with an explicit length, so its trailing zero byte is a sixth member
        // rather than a terminator.
        for (const char mode : EveryMode) {
            SCOPED_TRACE(std::string(c.name) + " in mode " +
                         (mode == '\0' ? std::string("none") : std::string(1, mode)));
            // A mode letter of no mode acts as Tutorial.
            const char as = mode == '\0' ? 'T' : mode;
            // For example, with mode '\0' and Answer, as becomes 'T', which is found in "TP", so
            // acts is true.
            const bool acts = c.actsIn.find(as) != std::string_view::npos;
            EXPECT_EQ(CommandActs(mode, c.id), acts);
            if (acts) {
                // The tests below check what acting commands do.
                continue;
            }
            // A command that does not act does nothing at all.
            Drill drill(Subtraction, mode);
            Program& program = drill.program;
            // Every help is made chargeable and a number is typed first. A help, Clear or Check
            // that slipped through would then show in DeductionCount, in the entry or in the
            // counts.
            program.settings.DeductLookup = program.settings.DeductPicture = 'Y';
            program.settings.DeductAnswer = 'Y';
            TypeNumber(program, 12);
            // A copy is kept so that Current, Direction and Entry can be compared after the
            // command.
            const DrillState before = program.drill;
            EXPECT_EQ(RunCommand(program, c.id), Nothing);
            const DrillState& after = program.drill;
            EXPECT_EQ(after.Current, before.Current);
            EXPECT_EQ(after.DeductionCount, 0);
            EXPECT_EQ(after.HelpsUsed, 0u);
            EXPECT_EQ(after.RightCount + after.WrongCount, 0);
            EXPECT_EQ(after.AdvancePending, 'n');
            EXPECT_EQ(after.PictureShown, 'n');
            EXPECT_EQ(after.Direction, before.Direction);
            EXPECT_EQ(Text(after.Entry), Text(before.Entry));
            // The mode must stay as it was, including the zero byte, which acts as 'T' but is not
            // rewritten to it.
            EXPECT_EQ(program.settings.Mode, mode);
            EXPECT_TRUE(drill.records.empty());
        }
    }
}

// After a wrong answer or the Answer help the next command of any kind, acting or not, is used
// up to move on; it is not carried out.
TEST(RunCommand, AProblemWithItsAnswerShownTakesAnyCommandToMoveOn) {
    struct Case {
        const char* name;
        char mode;
        int id;
        bool nothingLeft;  // no pending problem left, or the worksheet's twelfth on screen
        CommandResult expected;
    };
    // Every case gets only Erase or Finish, whatever the command. The command itself is not
    // carried out, so Exit does not leave and Check does not judge.
    const Case cases[] = {
        {"DigitEntersNothing", 'T', commands::DigitCommand(5), false, Erase},
        {"ExitDoesNotClose", 'D', commands::Exit, false, Erase},
        {"CheckChecksNothing", 'T', commands::Check, false, Erase},
        {"AnswerIgnoredInTest", 'X', commands::Answer, false, Erase},
        {"NothingCommand", 'T', commands::Nothing, false, Erase},
        {"NotACommand", 'T', commands::ChoiceGroup, false, Erase},
        {"NoProblemLeft", 'T', commands::DigitCommand(5), true, Finish},
        {"TwelfthWorksheetProblem", 'P', commands::Key, true, Finish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(Subtraction, c.mode);
        Program& program = drill.program;
        DrillState& d = program.drill;
        // The two ways of having nothing left are set up differently: Current for the worksheet
        // and Remaining for the other modes.
        if (c.nothingLeft && c.mode == 'P') {
            d.Current = 12;
        } else if (c.nothingLeft) {
            d.Remaining = 0;
        }
        // 3 is wrong for 47 - 19 = 28, so the Check below shows the picture help and sets
        // AdvancePending.
        TypeNumber(program, 3);
        const CommandResult wrong{.help = HelpView::Picture, .repaint = Repaint::All};
        // ASSERT, because the checks below mean nothing unless the first Check was judged wrong.
        ASSERT_EQ(RunCommand(program, commands::Check), wrong);
        const int16_t remaining = d.Remaining;
        const char direction = d.Direction;

        EXPECT_EQ(RunCommand(program, c.id), c.expected);
        // The move-on clears AdvancePending and empties the four-character entry, but it makes no
        // second judgement and no second record.
        EXPECT_EQ(d.AdvancePending, 'n');
        EXPECT_EQ(Text(d.Entry), "    ");
        EXPECT_EQ(d.WrongCount, 1);
        EXPECT_EQ(d.RightCount, 0);
        // Remaining is unchanged, because moving on after a wrong answer does not solve the
        // problem.
        EXPECT_EQ(d.Remaining, remaining);
        EXPECT_EQ(d.Direction, direction);
        EXPECT_EQ(drill.records.size(), 1u);  // the wrong answer only
    }
}

// Checks what Check does with a right or a wrong typed answer: the counters, AdvancePending, the
// picture flag, the end of the set, and whether the break plays.
TEST(RunCommand, CheckAnswersWhatFollows) {
    struct Case {
        const char* name;
        const Variant* variant;
        char mode;
        int typed;  // the right answer is 28 (subtraction) or 66 (addition)
        int16_t rightBefore;
        char noBreak;
        bool lastProblem;
        char pictureBefore;
        char pictureAfter;
        CommandResult expected;
        CommandResult afterBreak;  // what MoveOn answers once the break is over
    };
    // A wrong answer always gets this result here, whatever the state of the picture, the break or
    // the last problem.
    constexpr CommandResult Wrong{.help = HelpView::Picture, .repaint = Repaint::All};
    constexpr CommandResult Break{.playBreak = true};
    // RightCount 9 plus one right answer makes 10, the interval set in Drill, so Break is answered
    // and MoveOn then gives Erase or Finish. 19 plus one makes 20 and also plays the break, while
    // 11 does not. NoBreak 'Y' or an addition test ('X' on Addition) plays no break. A right
    // answer with the picture shown clears the flag, except on the last problem.
    const Case cases[] = {
        {"Right", &Subtraction, 'T', 28, 0, 'N', false, 'n', 'n', All, {}},
        {"RightErasesThePicture", &Subtraction, 'D', 28, 0, 'N', false, 'y', 'n', Erase, {}},
        {"RightOnTheLastProblem", &Subtraction, 'T', 28, 0, 'N', true, 'n', 'n', Finish, {}},
        {"RightOnTheLastAfterThePicture", &Addition, 'T', 66, 0, 'N', true, 'y', 'y', Finish, {}},
        {"Wrong", &Subtraction, 'T', 38, 0, 'N', false, 'n', 'n', Wrong, {}},
        {"WrongKeepsThePicture", &Subtraction, 'D', 38, 0, 'N', false, 'y', 'y', Wrong, {}},
        {"WrongOnTheLastProblem", &Addition, 'X', 65, 9, 'N', true, 'n', 'n', Wrong, {}},
        {"TenthRightPlaysTheBreak", &Subtraction, 'T', 28, 9, 'N', false, 'n', 'n', Break, Erase},
        // The break's own erase takes the picture away.
        {"TenthRightAfterThePicture", &Addition, 'D', 66, 9, 'N', false, 'y', 'y', Break, Erase},
        {"TenthRightOnTheLast", &Subtraction, 'T', 28, 19, 'N', true, 'n', 'n', Break, Finish},
        {"TenthRightInASubtractionTest", &Subtraction, 'X', 28, 9, 'N', false, 'n', 'n', Break,
         Erase},
        {"TenthRightSwitchedOff", &Subtraction, 'T', 28, 9, 'Y', false, 'n', 'n', Erase, {}},
        {"TenthRightInAnAdditionTest", &Addition, 'X', 66, 9, 'N', false, 'n', 'n', Erase, {}},
        {"TenthRightOnTheLastSwitchedOff", &Addition, 'D', 66, 9, 'Y', true, 'n', 'n', Finish, {}},
        {"EleventhRight", &Addition, 'T', 66, 10, 'N', false, 'n', 'n', All, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(*c.variant, c.mode);
        Program& program = drill.program;
        DrillState& d = program.drill;
        program.settings.NoBreak = c.noBreak;
        if (c.lastProblem) {
            drill.LastProblemOnly();
        }
        // RightCount is set after the fixture is built, so the break count starts where the case
        // needs it.
        d.RightCount = c.rightBefore;
        d.PictureShown = c.pictureBefore;
        const int16_t current = d.Current;
        TypeNumber(program, c.typed);

        EXPECT_EQ(RunCommand(program, commands::Check), c.expected);
        // Every result other than Wrong counts as a right answer here.
        const bool right = c.expected != Wrong;
        EXPECT_EQ(d.RightCount, c.rightBefore + (right ? 1 : 0));
        EXPECT_EQ(d.WrongCount, right ? 0 : 1);
        EXPECT_EQ(d.AdvancePending, right ? 'n' : 'y');
        if (!right) {
            // CorrectText is right-aligned in four characters, so 28 reads "  28".
            EXPECT_EQ(Text(d.CorrectText), c.variant->Subtracts() ? "  28" : "  66");
        }
        if (c.expected == Break) {
            // The next problem is drawn only after the break has drawn its random numbers.
            EXPECT_EQ(d.Current, current);
            // The entry still holds the typed answer until MoveOn clears it.
            EXPECT_NE(Text(d.Entry), "    ");
            EXPECT_EQ(MoveOn(program), c.afterBreak);
            EXPECT_EQ(Text(d.Entry), "    ");
        }
        EXPECT_EQ(d.PictureShown, c.pictureAfter);
    }
}

// Each help costs a point by its crosswise switch, and answers which view the window draws.
TEST(RunCommand, HelpsAreChargedCrosswiseAndShown) {
    struct Case {
        const char* name;
        std::string_view switches;  // Deduct for Lookup, for Picture, for Answer
        int id;
        int deducted;
    };
    // The charges go crosswise: DeductLookup charges the Picture help, DeductPicture charges the
    // Answer help, and DeductAnswer charges the Table help. With all three on, one help still
    // costs only one point.
    const Case cases[] = {
        {"LookupChargesPicture", "YNN", commands::Picture, 1},
        {"LookupFreesTable", "YNN", commands::Table, 0},
        {"LookupFreesAnswer", "YNN", commands::Answer, 0},
        {"PictureChargesAnswer", "NYN", commands::Answer, 1},
        {"PictureFreesPicture", "NYN", commands::Picture, 0},
        {"AnswerChargesTable", "NNY", commands::Table, 1},
        {"AnswerFreesAnswer", "NNY", commands::Answer, 0},
        {"AllOnChargeOnce", "YYY", commands::Table, 1},
        {"AllOffFree", "NNN", commands::Picture, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(Subtraction, 'T');
        Program& program = drill.program;
        const DrillState& d = program.drill;
        program.settings.DeductLookup = c.switches[0];
        program.settings.DeductPicture = c.switches[1];
        program.settings.DeductAnswer = c.switches[2];
        const int16_t current = d.Current;

        const CommandResult result = RunCommand(program, c.id);
        // Current is checked too, because no help moves on to another problem.
        EXPECT_EQ(d.DeductionCount, c.deducted);
        EXPECT_EQ(d.Current, current);
        switch (c.id) {
            case commands::Table:  // modal; nothing to repaint after it
                EXPECT_EQ(result, (CommandResult{.help = HelpView::Table}));
                EXPECT_EQ(d.HelpsUsed, helps::Table);
                break;
            case commands::Picture:  // drawn over the window, erased by the next right answer
                EXPECT_EQ(result, (CommandResult{.help = HelpView::Picture}));
                EXPECT_EQ(d.PictureShown, 'y');
                EXPECT_EQ(d.AdvancePending, 'n');
                EXPECT_EQ(d.HelpsUsed, helps::Picture);
                break;
            default:
                // The Answer help shows the worked answer, redraws everything and leaves the
                // picture flag at 'n'.
                EXPECT_EQ(result.help, HelpView::WorkedAnswer);
                EXPECT_EQ(result.repaint, Repaint::All);
                EXPECT_EQ(d.PictureShown, 'n');
                EXPECT_EQ(d.HelpsUsed, helps::Answer);
                break;
        }
    }
}

// The worked answer is recorded with what the child had typed, written from the ones place
// above level 0, and then held on screen: the next command moves on.
TEST(RunCommand, WorkedAnswerIsRecordedThenHeld) {
    struct Case {
        const char* name;
        const Variant* variant;
        char mode;
        int16_t level;
        int top;
        int bottom;
        bool directionSet;
        const char* correct;
    };
    // At level 0 the direction stays as it was. Above level 0 the Answer help turns it to 'l' and
    // sets directionShown. For example, 512 + 489 = 1001 fills all four places of CorrectText.
    const Case cases[] = {
        {"LevelZeroKeepsTheDirection", &Subtraction, 'T', 0, 5, 2, false, "   3"},
        {"LevelThreeWritesFromTheOnes", &Subtraction, 'T', 3, 47, 19, true, "  28"},
        {"AdditionLevelOne", &Addition, 'T', 1, 7, 8, true, "  15"},
        {"WorksheetCorrection", &Addition, 'P', 5, 512, 489, true, "1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(*c.variant, c.mode, c.top, c.bottom, c.level);
        Program& program = drill.program;
        const DrillState& d = program.drill;
        // The direction is set to 'r' first, so a turn to 'l' can be seen.
        SetDirection(program.drill, 'r');
        // The typed 1 is wrong in every case, and it is what the record keeps as the answer.
        TypeNumber(program, 1);
        const int16_t current = d.Current;

        const CommandResult expected{.directionShown = c.directionSet,
                                     .help = HelpView::WorkedAnswer,
                                     .repaint = Repaint::All};
        EXPECT_EQ(RunCommand(program, commands::Answer), expected);
        EXPECT_EQ(d.Direction, c.directionSet ? 'l' : 'r');
        EXPECT_EQ(Text(d.DirectionText), c.directionSet ? "L" : "R");
        EXPECT_EQ(d.AdvancePending, 'y');
        EXPECT_EQ(Text(d.CorrectText), c.correct);
        EXPECT_EQ(Text(d.Entry), "   1");  // the view types the answer, not the engine
        EXPECT_EQ(d.Current, current);
        EXPECT_EQ(d.RightCount + d.WrongCount, 0);
        // ASSERT, so records[0] below is never read from an empty vector.
        ASSERT_EQ(drill.records.size(), 1u);
        EXPECT_EQ(drill.records[0].outcome, AnswerOutcome::AnswerShown);
        EXPECT_EQ(drill.records[0].answer, "1");
        EXPECT_EQ(drill.records[0].helpsUsed, helps::Answer);

        // Any command after the worked answer only moves on and empties the entry; the digit 7 is
        // not typed.
        EXPECT_EQ(RunCommand(program, commands::DigitCommand(7)), Erase);
        EXPECT_EQ(Text(d.Entry), "    ");
        EXPECT_EQ(d.RightCount + d.WrongCount, 0);
    }
}

TEST(RunCommand, KeysOfTheEntryAndTheWindow) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        CommandResult last;  // answered to the last command
        const char* entry;
        const char* tensMark;
        char direction;
    };
    // Digits fill from the ones place, so 4 then 7 reads "  74". Mark puts "9" in the tens mark.
    // Clear empties both the digits and the marks and answers All. Key toggles between 'l' and
    // 'r'. Exit answers leave and keeps the entry.
    const Case cases[] = {
        {"DigitsFromTheOnesPlace",
         {commands::DigitCommand(4), commands::DigitCommand(7)},
         Entry,
         "  74",
         " ",
         'l'},
        {"ZeroIsADigit", {commands::DigitCommand(0)}, Entry, "   0", " ", 'l'},
        {"BorrowMark", {commands::Mark}, Entry, "    ", "9", 'l'},
        {"ClearTakesDigitsAndMarks",
         {commands::Mark, commands::DigitCommand(5), commands::Clear},
         All,
         "    ",
         " ",
         'l'},
        {"KeyTurnsTheDirection",
         {commands::Key},
         {.directionShown = true, .repaint = Repaint::All},
         "    ",
         " ",
         'r'},
        {"KeyTwiceTurnsItBack",
         {commands::Key, commands::Key},
         {.directionShown = true, .repaint = Repaint::All},
         "    ",
         " ",
         'l'},
        {"ExitLeavesTheEntry",
         {commands::DigitCommand(3), commands::Exit},
         {.leave = true},
         "   3",
         " ",
         'l'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 503 - 148 at level 4, with the direction set to 'l' so that Key has a known place to
        // start.
        Drill drill(Subtraction, 'D', 503, 148, 4);
        Program& program = drill.program;
        SetDirection(program.drill, 'l');
        // Only the result of the last command in the sequence is compared.
        CommandResult last;
        for (const int id : c.ids) {
            last = RunCommand(program, id);
        }
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(Text(program.drill.Entry), c.entry);
        // MarkText[1] holds the mark for the tens place.
        EXPECT_EQ(Text(program.drill.MarkText[1]), c.tensMark);
        EXPECT_EQ(program.drill.Direction, c.direction);
        EXPECT_EQ(program.drill.RightCount + program.drill.WrongCount, 0);
        EXPECT_TRUE(drill.records.empty());
    }
}

// New and a Standard Test choice move on at once; neither solves the problem left behind.
TEST(RunCommand, NewAndChoicesMoveOn) {
    struct Case {
        const char* name;
        char mode;
        int id;  // 0: the right choice, -1: a wrong one
        bool nothingLeft;
        CommandResult expected;
        int right;
        int wrong;
        AnswerOutcome recorded;
    };
    // A choice also asks the window to uncheck its choice boxes, besides erasing and redrawing.
    constexpr CommandResult Chosen{.uncheckChoices = true, .repaint = Repaint::EraseAndAll};
    constexpr CommandResult ChosenLast{
        .uncheckChoices = true, .finishSet = true, .repaint = Repaint::EraseAndAll};
    const Case cases[] = {
        {"NewSkips", 'T', commands::New, false, Erase, 0, 0, AnswerOutcome::Skipped},
        {"NewInDrill", 'D', commands::New, false, Erase, 0, 0, AnswerOutcome::Skipped},
        {"NewPastTheWorksheet", 'P', commands::New, true, Finish, 0, 0, AnswerOutcome::Skipped},
        {"NewWithNothingLeft", 'T', commands::New, true, Finish, 0, 0, AnswerOutcome::Skipped},
        {"RightChoice", 'S', 0, false, Chosen, 1, 0, AnswerOutcome::ChoiceRight},
        {"WrongChoice", 'S', -1, false, Chosen, 0, 1, AnswerOutcome::ChoiceWrong},
        {"ChoiceWithNothingLeft", 'S', 0, true, ChosenLast, 1, 0, AnswerOutcome::ChoiceRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drill drill(Addition, c.mode);
        Program& program = drill.program;
        DrillState& d = program.drill;
        if (c.nothingLeft && c.mode == 'P') {
            d.Current = 12;
        } else if (c.nothingLeft) {
            d.Remaining = 0;
        }
        int id = c.id;
        if (id == 0) {
            // The case's 0 becomes the command for CorrectChoice itself.
            id = commands::ChoiceCommand(d.CorrectChoice);
        } else if (id < 0) {
            // The case's -1 becomes the next choice, wrapping within 1 to ChoiceCount; with five
            // choices, a correct choice of 5 gives 5 % 5 + 1 = 1.
            id = commands::ChoiceCommand(d.CorrectChoice % ChoiceCount + 1);
        }
        // The index of the problem left behind, read before the command moves on.
        const std::size_t left = static_cast<std::size_t>(d.Current);
        const int16_t remaining = d.Remaining;

        EXPECT_EQ(RunCommand(program, id), c.expected);
        EXPECT_EQ(d.RightCount, c.right);
        EXPECT_EQ(d.WrongCount, c.wrong);
        // Neither New nor a choice solves the problem, so Remaining and that problem's Pending
        // status stay unchanged.
        EXPECT_EQ(d.Remaining, remaining);
        EXPECT_EQ(d.Problems[left].Status, Pending);
        ASSERT_EQ(drill.records.size(), 1u);
        // New records Skipped, and a choice records ChoiceRight or ChoiceWrong.
        EXPECT_EQ(drill.records[0].outcome, c.recorded);
    }
}

}  // namespace
}  // namespace zotal
