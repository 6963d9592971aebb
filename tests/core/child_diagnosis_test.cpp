/*
 * Tests DiagnoseChild, CheckingCandidates and StateWord against answer histories built by small
 * helpers. Typed makes one typed subtraction answer, Following works out what a procedure (or the
 * right method) gives, Answers, Drill and Sheet turn a problem list into answers from one origin,
 * and Then joins two histories in order. Order matters because the diagnosis reads the answers in
 * the order they came, so each case is a sequence of drill and sheet blocks. The shared lists
 * Borrowing, NoBorrow and Suspect are the raw material for every case.
 */
#include "core/child_diagnosis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zotal {
namespace {

using P = Procedure;
using S = DiagnosisState;

// Problems of 11-99: on the first nine smaller-from-larger and borrow-no-decrement both go wrong,
// each its own way; nothing goes wrong on the last three.
const std::vector<std::pair<int64_t, int64_t>> Borrowing{
    {61, 25}, {85, 47}, {92, 56}, {73, 29}, {64, 38}, {81, 47}, {43, 17}, {72, 35}, {91, 54}};
// No procedure goes wrong on these, so on a sheet they add to sheetProblems (12) but not to
// sheetTelling (9).
const std::vector<std::pair<int64_t, int64_t>> NoBorrow{{57, 32}, {68, 41}, {79, 25}};

// The third row is 0 and the source is Typed; drill answers leave the sheet id empty, and only
// sheet answers carry one.
ChildAnswer Typed(int64_t top, int64_t bottom, int64_t answer, AnswerOrigin origin,
                  std::string sheet = {}) {
    return {{Operation::Subtraction, top, bottom, 0, answer, AnswerSource::Typed},
            origin,
            std::move(sheet)};
}

// With a procedure, returns what that procedure writes for top - bottom; with nullopt, returns the
// right difference.
int64_t Following(std::optional<Procedure> procedure, int64_t top, int64_t bottom) {
    const ColumnProblem p{Operation::Subtraction, top, bottom, 0};
    return procedure ? *ProcedureAnswer(*procedure, p) : *RightAnswer(p);
}

// Answers to `problems` following `procedure` (nullopt: the right one), from one origin.
std::vector<ChildAnswer> Answers(const std::vector<std::pair<int64_t, int64_t>>& problems,
                                 std::optional<Procedure> procedure, AnswerOrigin origin,
                                 const std::string& sheet = {}) {
    std::vector<ChildAnswer> answers;
    for (const auto& [top, bottom] : problems) {
        // Every answer follows the procedure exactly; the cases below then edit single entries to
        // make slips.
        answers.push_back(Typed(top, bottom, Following(procedure, top, bottom), origin, sheet));
    }
    return answers;
}

std::vector<ChildAnswer> Drill(const std::vector<std::pair<int64_t, int64_t>>& problems,
                               std::optional<Procedure> procedure) {
    return Answers(problems, procedure, AnswerOrigin::Drill);
}

// A checking sheet: nine telling problems and three that every procedure gets right.
std::vector<ChildAnswer> Sheet(const std::string& id, std::optional<Procedure> procedure) {
    // The nine telling problems come first, so indexes 0 to 8 are the telling ones;
    // slipOnSheet[0], halfOnSheet[0..4] and sheet[2] below rely on this.
    std::vector<ChildAnswer> answers =
        Answers(Borrowing, procedure, AnswerOrigin::CheckingSheet, id);
    const std::vector<ChildAnswer> rest =
        Answers(NoBorrow, procedure, AnswerOrigin::CheckingSheet, id);
    answers.insert(answers.end(), rest.begin(), rest.end());
    return answers;
}

// first is taken by value, so the caller's history is left untouched and second is appended after
// it.
std::vector<ChildAnswer> Then(std::vector<ChildAnswer> first,
                              const std::vector<ChildAnswer>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Disjoint slices of Borrowing (0-3, 4-6, 7-8), so later drills never repeat Suspect's problems;
// three against two is what the "chances" cases turn on.
const std::vector<std::pair<int64_t, int64_t>> FourBorrowing(Borrowing.begin(),
                                                             Borrowing.begin() + 4);
const std::vector<std::pair<int64_t, int64_t>> ThreeBorrowing(Borrowing.begin() + 4,
                                                              Borrowing.begin() + 7);
const std::vector<std::pair<int64_t, int64_t>> TwoBorrowing(Borrowing.begin() + 7, Borrowing.end());

// Drill answers of a child taking the smaller digit from the larger: four of them wrong.
const std::vector<ChildAnswer> Suspect =
    Then(Drill(FourBorrowing, P::SmallerFromLarger), Drill(NoBorrow, P::SmallerFromLarger));

TEST(DiagnoseChild, StatesFromTheAnswersInTheOrderTheyCame) {
    struct Case {
        const char* name;
        std::vector<ChildAnswer> answers;
        DiagnosisState state;
        std::optional<Procedure> procedure;
        std::optional<Procedure> since = std::nullopt;
    };
    // One answer off by one matches neither the procedure nor the right answer; the sheet still
    // confirms with eight of nine telling answers following it.
    std::vector<ChildAnswer> slipOnSheet = Sheet("s1", P::SmallerFromLarger);
    slipOnSheet[0].answer.Answer += 1;
    // The first five telling answers are made right, leaving four of nine that follow the
    // procedure, which is too few to confirm.
    std::vector<ChildAnswer> halfOnSheet = Sheet("s1", P::SmallerFromLarger);
    for (std::size_t i = 0; i < 5; ++i) {
        halfOnSheet[i].answer.Answer =
            Following(std::nullopt, Borrowing[i].first, Borrowing[i].second);
    }
    // Only the case where a different procedure turns up later expects `since`, holding that later
    // procedure; everywhere else it stays nullopt.
    const Case cases[] = {
        {"nothing answered", {}, S::None, std::nullopt},
        {"right answers only", Drill(Borrowing, std::nullopt), S::None, std::nullopt},
        {"drill answers name a procedure", Suspect, S::Suspected, P::SmallerFromLarger},
        {"the sheet follows it", Then(Suspect, Sheet("s1", P::SmallerFromLarger)), S::Confirmed,
         P::SmallerFromLarger},
        {"a slip on the sheet", Then(Suspect, slipOnSheet), S::Confirmed, P::SmallerFromLarger},
        {"the sheet follows it on four of nine", Then(Suspect, halfOnSheet), S::NotConfirmed,
         P::SmallerFromLarger},
        {"the sheet answered right", Then(Suspect, Sheet("s1", std::nullopt)), S::NotConfirmed,
         P::SmallerFromLarger},
        {"a sheet alone", Sheet("s1", P::SmallerFromLarger), S::Confirmed, P::SmallerFromLarger},
        {"followed again later",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)),
              Drill(ThreeBorrowing, P::SmallerFromLarger)),
         S::Confirmed, P::SmallerFromLarger},
        {"another procedure later",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)),
              Drill(ThreeBorrowing, P::BorrowNoDecrement)),
         S::Unstable, P::SmallerFromLarger, P::BorrowNoDecrement},
        {"not seen again in three chances",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)),
              Drill(ThreeBorrowing, std::nullopt)),
         S::Unstable, P::SmallerFromLarger},
        {"two chances are too few to say",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)), Drill(TwoBorrowing, std::nullopt)),
         S::Confirmed, P::SmallerFromLarger},
        {"suspected again after a sheet that did not confirm it",
         Then(Then(Suspect, Sheet("s1", std::nullopt)),
              Drill(ThreeBorrowing, P::SmallerFromLarger)),
         S::Suspected, P::SmallerFromLarger},
        {"the last sheet decides",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)), Sheet("s2", std::nullopt)),
         S::NotConfirmed, P::SmallerFromLarger},
        // Typed in twice, the second time right: the later answers count, once.
        {"a sheet typed in twice",
         Then(Then(Suspect, Sheet("s1", std::nullopt)), Sheet("s1", P::SmallerFromLarger)),
         S::Confirmed, P::SmallerFromLarger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildDiagnosis d = DiagnoseChild(c.answers, Operation::Subtraction);
        // Compares the printed words, so a failing case shows readable state names.
        EXPECT_EQ(StateWord(d.state), StateWord(c.state));
        EXPECT_EQ(d.procedure, c.procedure);
        EXPECT_EQ(d.since, c.since);
    }
}

TEST(DiagnoseChild, CountsTheEvidenceOfTheProcedureItNames) {
    // Four wrong drill answers following it, three right ones where it is right too, one slip;
    // then a sheet that follows it but for one slip.
    std::vector<ChildAnswer> drill = Suspect;
    // 85 - 47 is 38 and smaller-from-larger gives 42 (7-5, 8-4); 37 matches neither, so this
    // counts as a slip. A WorksheetCorrection answer is not a sheet answer, since sheetProblems
    // stays 12.
    drill.push_back(Typed(85, 47, 37, AnswerOrigin::WorksheetCorrection));
    std::vector<ChildAnswer> sheet = Sheet("s1", P::SmallerFromLarger);
    // 92 - 56 is 36 and smaller-from-larger gives 44; 45 matches neither, a slip on a telling
    // problem.
    sheet[2].answer.Answer = 45;
    const ChildDiagnosis d = DiagnoseChild(Then(drill, sheet), Operation::Subtraction);
    EXPECT_EQ(d.state, S::Confirmed);
    EXPECT_EQ(d.sheetId, "s1");
    // 20 = 8 drill + 12 sheet; wrong 14 = 4 followed + 1 slip in the drill and 9 on the sheet;
    // reproduced 12 = 4 + 8; contradicted 2 = the two slips, since right answers on problems where
    // the procedure is also right do not count against it.
    EXPECT_EQ(d.evidence.answers, 20);
    EXPECT_EQ(d.evidence.wrong, 14);
    EXPECT_EQ(d.evidence.reproduced, 12);
    EXPECT_EQ(d.evidence.contradicted, 2);
    EXPECT_EQ(d.evidence.sheetProblems, 12);
    EXPECT_EQ(d.evidence.sheetTelling, 9);
    EXPECT_EQ(d.evidence.sheetFollowing, 8);

    // Right answers only: nothing is named, every count but answers is zero and the sheet id is
    // empty.
    const ChildDiagnosis none =
        DiagnoseChild(Drill(NoBorrow, std::nullopt), Operation::Subtraction);
    EXPECT_EQ(none.procedure, std::nullopt);
    EXPECT_EQ(none.evidence.answers, 3);
    EXPECT_EQ(none.evidence.wrong, 0);
    EXPECT_EQ(none.evidence.reproduced, 0);
    EXPECT_EQ(none.evidence.sheetProblems, 0);
    EXPECT_EQ(none.sheetId, "");
}

TEST(DiagnoseChild, KeepsToOneOperationAndTheProceduresItKnows) {
    std::vector<ChildAnswer> answers = Then(Suspect, Sheet("s1", P::SmallerFromLarger));
    // Addition without carrying, in between: another program's answers.
    for (const auto& [top, bottom, typed] :
         {std::tuple{48, 27, 65}, std::tuple{36, 47, 73}, std::tuple{58, 33, 81}}) {
        // Each insertion goes at index 3, so the three additions sit between Suspect's entries in
        // reverse order. Each typed sum drops the carry, e.g. 48 + 27: 8+7 writes 5, 4+2 writes 6,
        // giving 65 instead of 75.
        answers.insert(answers.begin() + 3,
                       {{Operation::Addition, top, bottom, 0, typed, AnswerSource::Typed},
                        AnswerOrigin::Drill,
                        {}});
    }
    // The interleaved additions do not disturb the subtraction diagnosis, which still sees Suspect
    // followed by a following sheet.
    EXPECT_EQ(DiagnoseChild(answers, Operation::Subtraction).state, S::Confirmed);
    const ChildDiagnosis addition = DiagnoseChild(answers, Operation::Addition);
    // Only the three additions count here, and no addition sheet exists, so NoCarry stays
    // suspected.
    EXPECT_EQ(addition.state, S::Suspected);
    EXPECT_EQ(addition.procedure, P::NoCarry);
    EXPECT_EQ(addition.evidence.answers, 3);

    // Not knowing smaller-from-larger, the detective names nothing for that child.
    const std::vector<Procedure> known{P::BorrowNoDecrement, P::ZeroMinusNIsN};
    const ChildDiagnosis unknown = DiagnoseChild(answers, Operation::Subtraction, known);
    // The sheet's wrong answers remain, yet no procedure in the known list explains them, so the
    // state is not-confirmed with no procedure named.
    EXPECT_EQ(unknown.state, S::NotConfirmed);
    EXPECT_EQ(unknown.procedure, std::nullopt);
}

TEST(CheckingCandidates, ThoseThatExplainMoreThanTheRightProcedure) {
    struct Case {
        const char* name;
        std::vector<ChildAnswer> answers;
        std::vector<Procedure> candidates;
    };
    // "slips only": 61 - 25 typed as 37 (right 36, smaller-from-larger 44) and 85 - 47 as 39
    // (right 38, 42): no procedure reproduces them. "at most three": 503 - 208 is 295, and 205
    // keeps only the tens wrong.
    const Case cases[] = {
        {"a suspected procedure", Suspect, {P::SmallerFromLarger}},
        {"right answers only", Drill(Borrowing, std::nullopt), {}},
        {"slips only",
         {Typed(61, 25, 37, AnswerOrigin::Drill), Typed(85, 47, 39, AnswerOrigin::Drill)},
         {}},
        // One answer it gives, three right ones where it would go wrong.
        {"contradicted more than it explains",
         Then(Drill({Borrowing[0]}, P::SmallerFromLarger), Drill(ThreeBorrowing, std::nullopt)),
         {}},
        // 503 - 208 -> 205: six procedures write 0 in the tens, the first three are checked.
        {"at most three",
         {Typed(503, 208, 205, AnswerOrigin::Drill)},
         {P::ZeroMinusNIsN, P::NMinusZeroIsZero, P::ZeroMinusNIsZero}},
        {"what the answers since the last sheet name comes first",
         Then(Then(Suspect, Sheet("s1", P::SmallerFromLarger)),
              Drill(ThreeBorrowing, P::BorrowNoDecrement)),
         {P::BorrowNoDecrement, P::SmallerFromLarger}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares whole vectors, so both membership and order of the candidates are checked.
        EXPECT_EQ(CheckingCandidates(c.answers, Operation::Subtraction), c.candidates);
    }
}

TEST(StateWord, TheWordsTheReportPrints) {
    // These are the exact strings the report prints; the not-confirmed state uses a hyphen.
    EXPECT_EQ(StateWord(S::None), "none");
    EXPECT_EQ(StateWord(S::Suspected), "suspected");
    EXPECT_EQ(StateWord(S::Confirmed), "confirmed");
    EXPECT_EQ(StateWord(S::NotConfirmed), "not-confirmed");
    EXPECT_EQ(StateWord(S::Unstable), "unstable");
}

}  // namespace
}  // namespace zotal
