#include "core/detective.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zotal {
namespace {

using P = Procedure;

AnsweredProblem Sub(int64_t top, int64_t bottom, int64_t answer,
                    AnswerSource source = AnswerSource::Typed) {
    return AnsweredProblem{Operation::Subtraction, top, bottom, 0, answer, source};
}

AnsweredProblem Add(int64_t top, int64_t bottom, int64_t third, int64_t answer) {
    return AnsweredProblem{Operation::Addition, top, bottom, third, answer, AnswerSource::Typed};
}

// Wrong answers that only one procedure gives, and one that no procedure gives.
const AnsweredProblem SmallerFromLarger1 = Sub(61, 25, 44);
const AnsweredProblem SmallerFromLarger2 = Sub(85, 47, 42);
const AnsweredProblem SmallerFromLarger3 = Sub(92, 56, 44);
const AnsweredProblem NoDecrement1 = Sub(85, 47, 48);
const AnsweredProblem NoDecrement2 = Sub(61, 25, 46);
const AnsweredProblem Slip1 = Sub(61, 25, 37);
const AnsweredProblem Slip2 = Sub(73, 28, 47);
const AnsweredProblem Slip3 = Sub(90, 45, 46);
const AnsweredProblem Right1 = Sub(61, 25, 36);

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
        {"302-157 55", Sub(302, 157, 55), {P::BorrowAcrossZero}},
        {"40-20 2", Sub(40, 20, 2), {P::ReversedDigits}},
        {"48+27 65", Add(48, 27, 0, 65), {P::NoCarry}},
        {"48+27 615", Add(48, 27, 0, 615), {P::CarryWritten}},
        {"48+27+19 84", Add(48, 27, 19, 84), {P::CarryAlwaysOne}},
        {"48+27 57", Add(48, 27, 0, 57), {P::ReversedDigits}},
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
    EXPECT_EQ(&DiagnosisFor(summary, Operation::Subtraction), &summary.subtraction);
    EXPECT_EQ(&DiagnosisFor(summary, Operation::Addition), &summary.addition);
}

TEST(Summarize, NamesOnlyOnTwoAnswersAndHalfOfTheWrongOnesWithoutATie) {
    struct Case {
        const char* name;
        std::vector<AnsweredProblem> answers;
        std::optional<Procedure> named;
    };
    const Case cases[] = {
        {"one answer is not enough", {SmallerFromLarger1, Right1}, std::nullopt},
        {"two answers", {SmallerFromLarger1, SmallerFromLarger2}, P::SmallerFromLarger},
        {"right answers do not dilute",
         {SmallerFromLarger1, Right1, Right1, Right1, Right1, Right1, SmallerFromLarger2},
         P::SmallerFromLarger},
        {"exactly half",
         {SmallerFromLarger1, Slip1, SmallerFromLarger2, Slip2},
         P::SmallerFromLarger},
        {"less than half",
         {SmallerFromLarger1, Slip1, SmallerFromLarger2, Slip2, Slip3},
         std::nullopt},
        {"a tie names nothing",
         {SmallerFromLarger1, SmallerFromLarger2, NoDecrement1, NoDecrement2},
         std::nullopt},
        {"one more breaks the tie",
         {SmallerFromLarger1, SmallerFromLarger2, SmallerFromLarger3, NoDecrement1, NoDecrement2},
         P::SmallerFromLarger},
        // Both procedures give both answers: the answers cannot tell them apart.
        {"the same answers from two procedures",
         {Sub(50, 17, 47), Sub(600, 123, 523)},
         std::nullopt},
        {"only slips", {Slip1, Slip2, Slip3}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Summarize(c.answers).subtraction.named, c.named);
    }
}

TEST(Summarize, CountsSlipsAndSortsCandidatesByEvidence) {
    const OperationDiagnosis d =
        Summarize({NoDecrement1, Slip1, SmallerFromLarger1, NoDecrement2, Right1, Sub(50, 17, 47)})
            .subtraction;
    EXPECT_EQ(d.typed, 6);
    EXPECT_EQ(d.wrong, 5);
    EXPECT_EQ(d.slips, 1);
    ASSERT_EQ(d.candidates.size(), 3u);
    // Two each: the order of AllProcedures breaks the tie in the list, and nothing is named.
    EXPECT_EQ(d.candidates[0].procedure, P::SmallerFromLarger);
    EXPECT_EQ(d.candidates[0].reproduced.size(), 2u);
    EXPECT_EQ(d.candidates[1].procedure, P::BorrowNoDecrement);
    EXPECT_EQ(d.candidates[1].reproduced.size(), 2u);
    EXPECT_EQ(d.candidates[2].procedure, P::ZeroMinusNIsN);
    EXPECT_EQ(d.candidates[2].reproduced.size(), 1u);
    EXPECT_EQ(d.named, std::nullopt);
}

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

TEST(Summarize, JudgesEachOperationOnItsOwn) {
    const DiagnosisSummary summary = Summarize({
        Add(48, 27, 0, 65), SmallerFromLarger1, Add(85, 47, 0, 122), SmallerFromLarger2,
        Add(48, 27, 19, 94), Add(36, 47, 0, 99),  // a slip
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

}  // namespace
}  // namespace zotal
