/*
 * Tests the detective, which names the faulty procedure behind a child's wrong subtraction or
 * addition answers. ProceduresFor lists every procedure whose result matches a single answer.
 * Summarize gives one diagnosis per operation, counting typed, wrong and slip answers, ranking
 * candidate procedures by the evidence and naming one only on clear evidence. DiagnoseOperation
 * diagnoses one operation and can be limited to a given list of procedures. The fixtures are
 * subtraction answers only one procedure gives, slips no procedure gives, and no-borrow problems
 * that every procedure gets right.
 */
#include "core/detective.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zotal {
namespace {

using P = Procedure;

// Builds a typed subtraction answer. The third operand is 0 because subtraction has two. The
// source can be changed to test answers the child did not type.
AnsweredProblem Sub(int64_t top, int64_t bottom, int64_t answer,
                    AnswerSource source = AnswerSource::Typed) {
    return AnsweredProblem{Operation::Subtraction, top, bottom, 0, answer, source};
}

// An addition answer with up to three addends; the two-addend cases pass 0 as the third.
AnsweredProblem Add(int64_t top, int64_t bottom, int64_t third, int64_t answer) {
    return AnsweredProblem{Operation::Addition, top, bottom, third, answer, AnswerSource::Typed};
}

// Wrong answers that only one procedure gives, and one that no procedure gives.
const AnsweredProblem SmallerFromLarger1 = Sub(61, 25, 44);
// Smaller-from-larger on 85 - 47: ones 7 - 5 = 2, tens 8 - 4 = 4, giving 42 instead of 38.
const AnsweredProblem SmallerFromLarger2 = Sub(85, 47, 42);
const AnsweredProblem SmallerFromLarger3 = Sub(92, 56, 44);
// Borrowing without lowering the tens on 85 - 47: ones 15 - 7 = 8, tens still 8 - 4 = 4, giving
// 48.
const AnsweredProblem NoDecrement1 = Sub(85, 47, 48);
// The same procedure on 61 - 25: ones 11 - 5 = 6, tens 6 - 2 = 4, giving 46.
const AnsweredProblem NoDecrement2 = Sub(61, 25, 46);
// 37 is one off the right 36 in the ones digit, an answer no procedure gives.
const AnsweredProblem Slip1 = Sub(61, 25, 37);
const AnsweredProblem Slip2 = Sub(73, 28, 47);
const AnsweredProblem Slip3 = Sub(90, 45, 46);
const AnsweredProblem Right1 = Sub(61, 25, 36);  // smaller-from-larger gives 44 here
const AnsweredProblem Right2 = Sub(85, 47, 38);  // and 42 here
// No borrow: every subtraction procedure gives the right answer.
const AnsweredProblem NoBorrow1 = Sub(57, 32, 25);
const AnsweredProblem NoBorrow2 = Sub(68, 41, 27);

// Each answer is judged alone, and some fit two procedures. For 50 - 17 = 47, smaller-from-larger
// takes 7 - 0 = 7, and zero-minus-n-is-n writes 7 for 0 - 7; both then give 5 - 1 = 4 in the tens.
// Right answers, slips and problems never posed (a top below the bottom) give an empty list.
TEST(ProceduresFor, ListsEveryProcedureThatGivesTheAnswer) {
    struct Case {
        const char* name;
        AnsweredProblem a;
        std::vector<Procedure> expected;
    };
    const Case cases[] = {
        {"61-25 44", Sub(61, 25, 44), {P::SmallerFromLarger}},
        {"85-47 48", Sub(85, 47, 48), {P::BorrowNoDecrement}},
        {"302-157 245", Sub(302, 157, 245), {P::StopBorrowAtZero}},
        {"50-17 47", Sub(50, 17, 47), {P::SmallerFromLarger, P::ZeroMinusNIsN}},
        {"57-30 20", Sub(57, 30, 20), {P::NMinusZeroIsZero}},
        {"50-15 53", Sub(50, 15, 53), {P::ReversedDigits}},
        {"52-17 45", Sub(52, 17, 45), {P::SmallerFromLarger, P::BorrowNoDecrement}},
        {"302-157 255", Sub(302, 157, 255), {P::SmallerFromLarger, P::BorrowNoDecrement}},
        {"600-123 500", Sub(600, 123, 500), {P::ZeroMinusNIsZero}},
        {"302-157 55", Sub(302, 157, 55), {P::BorrowAcrossZero, P::BorrowFromLeftmost}},
        {"352-117 145", Sub(352, 117, 145), {P::BorrowFromLeftmost}},
        {"513-268 365",
         Sub(513, 268, 365),
         {P::ZeroMinusNIsNAfterBorrow, P::BorrowOnceThenSmallerFromLarger}},
        {"523-168 455", Sub(523, 168, 455), {P::BorrowOnceThenSmallerFromLarger}},
        {"653-257 406", Sub(653, 257, 406), {P::BorrowNoDecrement, P::EqualDigitsWriteZero}},
        {"40-20 2", Sub(40, 20, 2), {P::ReversedDigits}},
        {"48+27 65", Add(48, 27, 0, 65), {P::NoCarry}},
        {"48+27 615", Add(48, 27, 0, 615), {P::CarryWritten}},
        {"48+27+19 84", Add(48, 27, 19, 84), {P::CarryAlwaysOne}},
        {"48+27 57", Add(48, 27, 0, 57), {P::ReversedDigits}},
        {"85+47 32", Add(85, 47, 0, 32), {P::LastCarryDropped}},
        {"48+27 85", Add(48, 27, 0, 85), {P::CarryAddedTwice}},
        {"right 61-25 36", Sub(61, 25, 36), {}},
        {"right 57-30 27", Sub(57, 30, 27), {}},
        {"right 48+27 75", Add(48, 27, 0, 75), {}},
        {"slip 61-25 37", Sub(61, 25, 37), {}},
        {"never posed 25-61 44", Sub(25, 61, 44), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProceduresFor(c.a.operation, c.a.Top, c.a.Bottom, c.a.Third, c.a.Answer),
                  c.expected);
    }
}

// 52 - 17 = 45 fits both smaller-from-larger (7 - 2 = 5) and borrowing without decrement (12 - 7 =
// 5, then 5 - 1 = 4). The other three answers fit only smaller-from-larger, so it leads with four
// reproduced answers against one.
TEST(Summarize, NamesSmallerFromLargerForTheIssuesExample) {
    const std::vector<AnsweredProblem> answers{Sub(52, 17, 45), Sub(61, 25, 44), Sub(85, 47, 42),
                                               Sub(92, 56, 44)};
    const DiagnosisSummary summary = Summarize(answers);
    const OperationDiagnosis& d = summary.subtraction;
    EXPECT_EQ(d.typed, 4);
    EXPECT_EQ(d.wrong, 4);
    EXPECT_EQ(d.slips, 0);
    EXPECT_EQ(d.named, P::SmallerFromLarger);
    ASSERT_EQ(d.candidates.size(), 2u);
    EXPECT_EQ(d.candidates[0].procedure, P::SmallerFromLarger);
    ASSERT_EQ(d.candidates[0].reproduced.size(), 4u);
    EXPECT_EQ(d.candidates[0].reproduced[1].Top, 61);  // in the order they came
    EXPECT_EQ(d.candidates[0].reproduced[1].Answer, 44);
    EXPECT_EQ(d.candidates[1].procedure, P::BorrowNoDecrement);
    ASSERT_EQ(d.candidates[1].reproduced.size(), 1u);
    EXPECT_EQ(d.candidates[1].reproduced[0].Answer, 45);
    EXPECT_EQ(summary.addition.typed, 0);
    EXPECT_EQ(summary.addition.named, std::nullopt);
    // DiagnosisFor returns a reference into the summary itself, checked here by address.
    EXPECT_EQ(&DiagnosisFor(summary, Operation::Subtraction), &summary.subtraction);
    EXPECT_EQ(&DiagnosisFor(summary, Operation::Addition), &summary.addition);
}

// Read together, the cases give the rule. A name needs at least two reproduced wrong answers.
// Right answers a procedure also gives do not count against it, but right answers where it would
// go wrong do. Three contradicting answers in ten are allowed, but two in five or four in ten are
// not. The procedure must also beat every rival, the right procedure included, by at least two
// answers.
TEST(Summarize, NamesOnClearEvidenceBothWays) {
    struct Case {
        const char* name;
        std::vector<AnsweredProblem> answers;
        std::optional<Procedure> named;
    };
    const Case cases[] = {
        {"one answer is not enough", {SmallerFromLarger1, NoBorrow1}, std::nullopt},
        {"two answers", {SmallerFromLarger1, SmallerFromLarger2}, P::SmallerFromLarger},
        {"right answers it also gives do not count against it",
         {SmallerFromLarger1, NoBorrow1, NoBorrow2, NoBorrow1, NoBorrow2, SmallerFromLarger2},
         P::SmallerFromLarger},
        {"right answers where it goes wrong count against it",
         {SmallerFromLarger1, SmallerFromLarger2, Right1, Right2, NoBorrow1, NoBorrow2, NoBorrow1,
          NoBorrow2},
         std::nullopt},
        {"a quarter of the answers contradict it",
         {SmallerFromLarger1, SmallerFromLarger2, SmallerFromLarger3, Slip1},
         P::SmallerFromLarger},
        {"two in five",
         {SmallerFromLarger1, SmallerFromLarger2, SmallerFromLarger3, Slip1, Slip2},
         std::nullopt},
        {"three in ten",
         {SmallerFromLarger1, SmallerFromLarger2, SmallerFromLarger3, Slip1, Slip2, Slip3,
          NoBorrow1, NoBorrow2, NoBorrow1, NoBorrow2},
         P::SmallerFromLarger},
        {"four in ten",
         {SmallerFromLarger1, SmallerFromLarger2, SmallerFromLarger3, Slip1, Slip2, Slip3, Slip1,
          NoBorrow2, NoBorrow1, NoBorrow2},
         std::nullopt},
        {"no better than the right procedure",
         {SmallerFromLarger1, SmallerFromLarger2, Right1, Right2, NoBorrow1, NoBorrow2, NoBorrow1,
          NoBorrow2, NoBorrow1, NoBorrow2},
         std::nullopt},
        // Both procedures give both answers: the answers cannot tell them apart.
        {"a tie names nothing", {Sub(50, 17, 47), Sub(600, 123, 523)}, std::nullopt},
        {"a lead of one answer is not clear",
         {Sub(50, 17, 47), Sub(600, 123, 523), SmallerFromLarger1},
         std::nullopt},
        {"a lead of two answers",
         {Sub(50, 17, 47), Sub(600, 123, 523), SmallerFromLarger1, SmallerFromLarger2},
         P::SmallerFromLarger},
        {"only slips", {Slip1, Slip2, Slip3}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Summarize(c.answers).subtraction.named, c.named);
    }
}

// wrong is 5 of 6 because Right1 is right, and of the wrong answers only Slip1 fits no procedure.
// reproduced holds only the wrong answers a procedure gives. explained also counts right ones, and
// contradicted counts the rest, so each pair sums to the six typed answers. Nothing is named
// because the two leaders tie.
TEST(Summarize, CountsSlipsAndSortsCandidatesByEvidence) {
    const OperationDiagnosis d =
        Summarize({NoDecrement1, Slip1, SmallerFromLarger1, NoDecrement2, Right1, Sub(50, 17, 47)})
            .subtraction;
    EXPECT_EQ(d.typed, 6);
    EXPECT_EQ(d.wrong, 5);
    EXPECT_EQ(d.slips, 1);
    ASSERT_EQ(d.candidates.size(), 3u);
    // Two answers explained each. zero-minus-n-is-n explains the right 61 - 25 too, but reproduces
    // one wrong answer against two; the order of AllProcedures breaks the last tie.
    EXPECT_EQ(d.candidates[0].procedure, P::SmallerFromLarger);
    EXPECT_EQ(d.candidates[0].reproduced.size(), 2u);
    EXPECT_EQ(d.candidates[0].explained, 2);
    EXPECT_EQ(d.candidates[0].contradicted, 4);
    EXPECT_EQ(d.candidates[1].procedure, P::BorrowNoDecrement);
    EXPECT_EQ(d.candidates[1].reproduced.size(), 2u);
    EXPECT_EQ(d.candidates[2].procedure, P::ZeroMinusNIsN);
    EXPECT_EQ(d.candidates[2].reproduced.size(), 1u);
    EXPECT_EQ(d.candidates[2].explained, 2);
    EXPECT_EQ(d.candidates[2].contradicted, 4);
    EXPECT_EQ(d.named, std::nullopt);
}

// Answers marked StandardChoice go only into standardChoices and never into typed, wrong or the
// candidates. In the mixed case, the three wrong choices would otherwise contradict
// smaller-from-larger three times against its two answers.
TEST(Summarize, LeavesStandardTestChoicesOut) {
    const auto choice = [](AnsweredProblem a) {
        a.source = AnswerSource::StandardChoice;
        return a;
    };
    const OperationDiagnosis onlyChoices =
        Summarize(
            {choice(SmallerFromLarger1), choice(SmallerFromLarger2), choice(SmallerFromLarger3)})
            .subtraction;
    EXPECT_EQ(onlyChoices.standardChoices, 3);
    EXPECT_EQ(onlyChoices.typed, 0);
    EXPECT_EQ(onlyChoices.wrong, 0);
    EXPECT_TRUE(onlyChoices.candidates.empty());
    EXPECT_EQ(onlyChoices.named, std::nullopt);

    // Wrong choices do not count against the typed evidence either.
    const OperationDiagnosis mixed = Summarize({SmallerFromLarger1, choice(Slip1), choice(Slip2),
                                                choice(Slip3), SmallerFromLarger2})
                                         .subtraction;
    EXPECT_EQ(mixed.wrong, 2);
    EXPECT_EQ(mixed.named, P::SmallerFromLarger);
}

// Interleaved answers are counted per operation. Two smaller-from-larger answers name it for
// subtraction. For addition, 48 + 27 = 65 and 85 + 47 = 122 both drop the carry and name no-carry.
// The never-posed 25 - 61 enters neither count.
TEST(Summarize, JudgesEachOperationOnItsOwn) {
    const DiagnosisSummary summary = Summarize({
        Add(48, 27, 0, 65), SmallerFromLarger1, Add(85, 47, 0, 122), SmallerFromLarger2,
        Add(14, 23, 31, 68), Add(36, 47, 0, 99),  // right without a carry, and a slip
        Sub(25, 61, 44),                          // never posed: not counted at all
    });
    EXPECT_EQ(summary.subtraction.typed, 2);
    EXPECT_EQ(summary.subtraction.wrong, 2);
    EXPECT_EQ(summary.subtraction.named, P::SmallerFromLarger);
    EXPECT_EQ(summary.addition.typed, 4);
    EXPECT_EQ(summary.addition.wrong, 3);
    EXPECT_EQ(summary.addition.slips, 1);
    EXPECT_EQ(summary.addition.named, P::NoCarry);
}

// A child whose procedure the detective does not weigh: its wrong answers are slips to it, and
// the procedures it does weigh are contradicted by them.
TEST(DiagnoseOperation, WeighsOnlyTheKnownProcedures) {
    // Leaving SmallerFromLarger out makes its three answers fit nothing weighed, so they count as
    // slips. ZeroMinusNIsN stays a candidate through 50 - 17 = 47, yet it gives 36, 38 and 36
    // where 44, 42 and 44 were typed. BorrowNoDecrement reproduces no answer, so it is no
    // candidate, and EvidenceOf returns null for it.
    const std::vector<AnsweredProblem> answers{SmallerFromLarger1, SmallerFromLarger2,
                                               SmallerFromLarger3, Sub(50, 17, 47), NoBorrow1};
    const std::vector<Procedure> allButSmallerFromLarger{P::BorrowNoDecrement, P::ZeroMinusNIsN};
    const OperationDiagnosis all = DiagnoseOperation(answers, Operation::Subtraction);
    EXPECT_EQ(all.named, P::SmallerFromLarger);
    EXPECT_EQ(all.slips, 0);

    const OperationDiagnosis some =
        DiagnoseOperation(answers, Operation::Subtraction, allButSmallerFromLarger);
    EXPECT_EQ(some.typed, 5);
    EXPECT_EQ(some.wrong, 4);
    EXPECT_EQ(some.slips, 3);
    ASSERT_EQ(some.candidates.size(), 1u);
    EXPECT_EQ(some.candidates[0].procedure, P::ZeroMinusNIsN);
    EXPECT_EQ(some.candidates[0].contradicted, 3);
    EXPECT_EQ(EvidenceOf(some, P::ZeroMinusNIsN), &some.candidates[0]);
    EXPECT_EQ(EvidenceOf(some, P::BorrowNoDecrement), nullptr);
    EXPECT_EQ(some.named, std::nullopt);
}

}  // namespace
}  // namespace zotal
