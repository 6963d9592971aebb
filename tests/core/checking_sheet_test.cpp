/*
 * Tests ChooseCheckingSheet, which draws twelve problems of a level to tell candidate buggy
 * procedures from each other and from the right procedure. It also tests JudgeSheet and
 * SheetFollows, which score a child's answers to such a sheet against each procedure.
 * ProblemsOfLevel works out each level's problems independently, and LevelProblems records what
 * the right procedure and every buggy one would type for each. ProblemsAt caches that per variant
 * and level. ExpectGoodSheet then checks a chosen sheet's range, distinctness and how often each
 * pair gives different answers, with seeded generators so every run draws the same sheets.
 */
#include "core/checking_sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zotal {
namespace {

using P = Procedure;

// The generator sits behind a shared_ptr so every copy of the returned std::function draws from
// one sequence instead of a copied state; results run from 0 to 32767.
std::function<int()> Seeded(uint32_t seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return static_cast<int>((*generator)() % 32768u); };
}

// A trace label such as "503 - 78" or "48 + 27 + 19"; Third appears only when it is non-zero.
std::string Text(const ColumnProblem& p) {
    const char* sign = p.operation == Operation::Subtraction ? " - " : " + ";
    std::string text = std::to_string(p.Top) + sign + std::to_string(p.Bottom);
    return p.Third != 0 ? text + sign + std::to_string(p.Third) : text;
}

// The procedures AppliesTo gives for the operation, in AllProcedures order.
std::vector<Procedure> ProceduresOf(Operation operation) {
    std::vector<Procedure> procedures;
    for (const Procedure p : AllProcedures) {
        if (AppliesTo(p, operation)) {
            procedures.push_back(p);
        }
    }
    return procedures;
}

// The problems of a level, worked out here on their own: every problem of the listed levels and
// of 11-99, and for the larger ones a fixed sample, half of it with many 0s on top and repeated
// digits below. Operands are never 0, as on a worksheet.
std::vector<ColumnProblem> ProblemsOfLevel(const Variant& variant, int16_t level) {
    const auto index = static_cast<std::size_t>(level);
    const bool subtracts = variant.Subtracts();
    const bool threeRows = variant.ThreeRows[index];
    const int64_t bound = variant.DrawBound[index];
    // A DrawBound of 0 means a small fixed range, 1 to 5, 10 or 20 by level; the table has three
    // entries, so such a bound may only come at levels 0 to 2. Other levels run from 11 to one
    // below the bound.
    const int64_t low = bound == 0 ? 1 : 11;
    const int64_t high = bound == 0 ? std::array<int64_t, 3>{5, 10, 20}[index] : bound - 1;
    std::vector<ColumnProblem> problems;
    // Small two-row levels are listed in full, with bottom at most top for subtraction: tops of 1
    // to 5 give 15 subtraction pairs and 25 addition pairs.
    if (high <= 98 && !threeRows) {
        for (int64_t top = low; top <= high; ++top) {
            for (int64_t bottom = low; bottom <= (subtracts ? top : high); ++bottom) {
                problems.push_back({variant.operation, top, bottom, 0});
            }
        }
        return problems;
    }
    // The seed depends only on level and operation, so each level's sample is the same in every
    // run and every test.
    std::mt19937 random(level * 7919u + (subtracts ? 1u : 2u));
    const auto between = [&random](int64_t a, int64_t b) {
        return a + static_cast<int64_t>(random() % static_cast<uint32_t>(b - a + 1));
    };
    // A sample of 4000 problems stands in for levels too large to list.
    while (problems.size() < 4000) {
        ColumnProblem p{variant.operation, between(low, high), between(low, high),
                        threeRows ? between(low, high) : 0};
        // On every second subtraction, each top digit after the first becomes 0 with a chance of
        // one in three. Each bottom digit may copy the top digit above it, with the two aligned on
        // the right. The bottom's first digit never copies a 0, so the bottom keeps its length.
        if (subtracts && problems.size() % 2 == 1) {
            std::string top = std::to_string(p.Top);
            std::string bottom = std::to_string(p.Bottom);
            for (std::size_t i = 1; i < top.size(); ++i) {
                top[i] = random() % 3 == 0 ? '0' : top[i];
            }
            for (std::size_t i = 0; i < bottom.size(); ++i) {
                const std::size_t under = top.size() - bottom.size() + i;
                bottom[i] = random() % 3 == 0 && under < top.size() && (i > 0 || top[under] != '0')
                                ? top[under]
                                : bottom[i];
            }
            p.Top = std::stoll(top);
            p.Bottom = std::stoll(bottom);
        }
        // Zeroing can leave the top below the bottom; the swap restores top at least bottom.
        if (subtracts && p.Top < p.Bottom) {
            std::swap(p.Top, p.Bottom);
        }
        // For subtraction the swap made Top the larger, and additions keep their in-range draws,
        // so these two checks keep every operand in range; a top of 15 zeroed to 10 ends as a
        // bottom below 11 and is dropped.
        if (p.Bottom >= low && p.Top <= high) {
            problems.push_back(p);
        }
    }
    return problems;
}

// nullopt stands for the right procedure; an answer above LargestTypedAnswer counts as none, since
// a child cannot type it.
std::optional<int64_t> TypedBy(const std::optional<Procedure>& procedure, const ColumnProblem& p) {
    const std::optional<int64_t> answer =
        procedure ? ProcedureAnswer(*procedure, p) : RightAnswer(p);
    return answer && *answer <= LargestTypedAnswer ? answer : std::nullopt;
}

// A problem tells two procedures apart only when both give a typeable answer and the two differ.
bool Apart(const std::optional<Procedure>& a, const std::optional<Procedure>& b,
           const ColumnProblem& p) {
    const std::optional<int64_t> x = TypedBy(a, p);
    const std::optional<int64_t> y = TypedBy(b, p);
    return x && y && *x != *y;
}

// A level's problems with what the right procedure (nullopt) and each procedure type for them.
struct LevelProblems {
    std::vector<ColumnProblem> problems;
    // Keyed by procedure, with nullopt for the right one; each vector runs parallel to problems.
    std::map<std::optional<Procedure>, std::vector<std::optional<int64_t>>> typed;

    LevelProblems(const Variant& variant, int16_t level)
        : problems(ProblemsOfLevel(variant, level)) {
        std::vector<std::optional<Procedure>> all{std::nullopt};
        for (const Procedure p : ProceduresOf(variant.operation)) {
            all.push_back(p);
        }
        for (const auto& procedure : all) {
            for (const ColumnProblem& p : problems) {
                typed[procedure].push_back(TypedBy(procedure, p));
            }
        }
    }

    // at() throws for a procedure not worked for this level, such as one of the other operation.
    long CountApart(const std::optional<Procedure>& a, const std::optional<Procedure>& b) const {
        const auto& x = typed.at(a);
        const auto& y = typed.at(b);
        long count = 0;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            count += x[i] && y[i] && *x[i] != *y[i] ? 1 : 0;
        }
        return count;
    }

    // Counts problems on which no candidate gives a typeable answer different from the right one;
    // a missing answer on either side counts as agreement.
    long CountAllRight(const std::vector<Procedure>& candidates) const {
        long count = 0;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            count += std::all_of(candidates.begin(), candidates.end(), [&](Procedure q) {
                const auto& right = typed.at(std::nullopt)[i];
                const auto& its = typed.at(q)[i];
                return !(right && its && *right != *its);
            });
        }
        return count;
    }
};

// Worked once for every test that needs the level.
const LevelProblems& ProblemsAt(const Variant& variant, int16_t level) {
    // One level's LevelProblems can hold 4000 problems times every procedure, so each is built
    // once and shared by later tests; std::map keeps the returned references valid as other levels
    // are added.
    static std::map<std::pair<const Variant*, int16_t>, LevelProblems> worked;
    auto found = worked.find({&variant, level});
    if (found == worked.end()) {
        found = worked.emplace(std::pair{&variant, level}, LevelProblems(variant, level)).first;
    }
    return found->second;
}

struct SheetCase {
    const Variant* variant;
    int16_t level;
    std::vector<Procedure> candidates;

    std::string Name() const {
        std::string name = std::string(variant->ProgramName) + " level " + std::to_string(level);
        for (const Procedure p : candidates) {
            name += " " + std::string(ProcedureId(p));
        }
        return name;
    }
};

// Twelve distinct problems of the level as a worksheet has them, on which each pair of the
// candidates and the right procedure gives different answers at least three times wherever the
// level's problems can tell that pair apart at all.
void ExpectGoodSheet(const SheetCase& c, const LevelProblems& levelProblems, uint32_t seed) {
    SCOPED_TRACE(c.Name() + ", seed " + std::to_string(seed));
    const auto index = static_cast<std::size_t>(c.level);
    const std::vector<ColumnProblem> sheet =
        ChooseCheckingSheet(c.candidates, *c.variant, c.level, Seeded(seed));
    ASSERT_EQ(sheet.size(), static_cast<std::size_t>(CheckingSheetSize));

    // The same range as ProblemsOfLevel, with the same three-entry table for a bound of 0.
    const int64_t bound = c.variant->DrawBound[index];
    const int64_t low = bound == 0 ? 1 : 11;
    const int64_t high = bound == 0 ? std::array<int64_t, 3>{5, 10, 20}[index] : bound - 1;
    std::set<std::tuple<int64_t, int64_t, int64_t>> distinct;
    for (const ColumnProblem& p : sheet) {
        SCOPED_TRACE(Text(p));
        EXPECT_EQ(p.operation, c.variant->operation);
        EXPECT_TRUE(p.Top >= low && p.Top <= high && p.Bottom >= low && p.Bottom <= high);
        if (c.variant->ThreeRows[index]) {
            EXPECT_TRUE(p.Third >= low && p.Third <= high);
        } else {
            EXPECT_EQ(p.Third, 0);
        }
        if (c.variant->Subtracts()) {
            EXPECT_GE(p.Top, p.Bottom);
        }
        // insert fails on a repeated top, bottom and third.
        EXPECT_TRUE(distinct.insert({p.Top, p.Bottom, p.Third}).second) << "twice";
    }

    // Index 0 is the right procedure, so pairs with i equal to 0 compare a candidate with the
    // right answers.
    std::vector<std::optional<Procedure>> members{std::nullopt};
    members.insert(members.end(), c.candidates.begin(), c.candidates.end());
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            // A pair the whole level separates fewer than TimesToldApart times cannot be held to
            // that count on twelve problems, so it is skipped.
            if (levelProblems.CountApart(members[i], members[j]) < TimesToldApart) {
                continue;
            }
            const auto onSheet = std::count_if(sheet.begin(), sheet.end(), [&](const auto& p) {
                return Apart(members[i], members[j], p);
            });
            EXPECT_GE(onSheet, TimesToldApart)
                << (i == 0 ? "right" : std::string(ProcedureId(*members[i]))) << " and "
                << ProcedureId(*members[j]);
        }
    }

    // A few problems every candidate answers right, where the level has them.
    const auto allRight = [&](const ColumnProblem& p) {
        return std::all_of(c.candidates.begin(), c.candidates.end(),
                           [&](Procedure q) { return !Apart(std::nullopt, q, p); });
    };
    // Three problems every candidate gets right are required only when the level has 100 or more
    // such problems.
    if (levelProblems.CountAllRight(c.candidates) >= 100) {
        EXPECT_GE(std::count_if(sheet.begin(), sheet.end(), allRight), 3);
    }
}

// Every procedure alone, at every level of its program.
TEST(ChooseCheckingSheet, TellsOneCandidateFromTheRightProcedureAtEveryLevel) {
    // Every case uses seed 11.
    for (const Variant* variant : Variants) {
        for (int16_t level = 0; level < variant->LevelCount; ++level) {
            const LevelProblems& problems = ProblemsAt(*variant, level);
            for (const Procedure p : ProceduresOf(variant->operation)) {
                ExpectGoodSheet({variant, level, {p}}, problems, 11);
            }
        }
    }
}

// Every two procedures of a program, on the levels that draw their problems.
TEST(ChooseCheckingSheet, TellsEveryTwoCandidatesApart) {
    for (const Variant* variant : Variants) {
        const std::vector<Procedure> procedures = ProceduresOf(variant->operation);
        for (int16_t level = 3; level < variant->LevelCount; ++level) {
            const LevelProblems& problems = ProblemsAt(*variant, level);
            for (std::size_t i = 0; i < procedures.size(); ++i) {
                for (std::size_t j = i + 1; j < procedures.size(); ++j) {
                    // Seed 100 * i + j gives each pair its own seed, e.g. pair 2 and 5 gets 205.
                    ExpectGoodSheet({variant, level, {procedures[i], procedures[j]}}, problems,
                                    static_cast<uint32_t>(100 * i + j));
                }
            }
        }
    }
}

// Three candidates, as the drill answers of one child often leave them.
TEST(ChooseCheckingSheet, TellsThreeCandidatesApart) {
    const SheetCase cases[] = {
        {&Subtraction, 3, {P::SmallerFromLarger, P::BorrowNoDecrement, P::ZeroMinusNIsN}},
        {&Subtraction, 4, {P::StopBorrowAtZero, P::BorrowAcrossZero, P::BorrowFromLeftmost}},
        {&Subtraction,
         4,
         {P::ZeroMinusNIsNAfterBorrow, P::BorrowOnceThenSmallerFromLarger,
          P::EqualDigitsWriteZero}},
        {&Subtraction, 5, {P::ZeroMinusNIsN, P::ZeroMinusNIsZero, P::NMinusZeroIsZero}},
        {&Subtraction, 5, {P::BorrowNoDecrement, P::EqualDigitsWriteZero, P::ReversedDigits}},
        {&Addition, 3, {P::NoCarry, P::LastCarryDropped, P::CarryAddedTwice}},
        {&Addition, 4, {P::NoCarry, P::CarryAlwaysOne, P::CarryWritten}},
        {&Addition, 6, {P::CarryAlwaysOne, P::CarryAddedTwice, P::ReversedDigits}},
    };
    for (const SheetCase& c : cases) {
        const LevelProblems& problems = ProblemsAt(*c.variant, c.level);
        for (const uint32_t seed : {1u, 2u, 3u}) {
            ExpectGoodSheet(c, problems, seed);
        }
    }
}

// Seed 5 twice must give the same twelve problems in the same order, and seed 6 another sheet.
TEST(ChooseCheckingSheet, TheSameRandomSourceChoosesTheSameSheet) {
    const std::vector<Procedure> candidates{P::SmallerFromLarger, P::BorrowNoDecrement};
    const auto sheet = [&candidates](uint32_t seed) {
        std::vector<std::string> texts;
        for (const ColumnProblem& p :
             ChooseCheckingSheet(candidates, Subtraction, 4, Seeded(seed))) {
            texts.push_back(Text(p));
        }
        return texts;
    };
    EXPECT_EQ(sheet(5), sheet(5));
    EXPECT_NE(sheet(5), sheet(6));
}

// Candidates of the other program, and the same one twice, change nothing.
TEST(ChooseCheckingSheet, LeavesOutCandidatesOfTheOtherOperation) {
    // Two addition procedures and smaller-from-larger twice; with seed 9 the sheet must equal the
    // one for smaller-from-larger alone, so neither the extra candidates nor the repeat may change
    // which numbers are drawn.
    const std::vector<Procedure> mixed{P::NoCarry, P::SmallerFromLarger, P::CarryWritten,
                                       P::SmallerFromLarger};
    const std::vector<Procedure> own{P::SmallerFromLarger};
    const auto sheet = [](const std::vector<Procedure>& candidates) {
        std::vector<std::string> texts;
        for (const ColumnProblem& p : ChooseCheckingSheet(candidates, Subtraction, 3, Seeded(9))) {
            texts.push_back(Text(p));
        }
        return texts;
    };
    EXPECT_EQ(sheet(mixed), sheet(own));
}

// Answers are typed unless a test says otherwise.
AnsweredProblem Sub(int64_t top, int64_t bottom, int64_t answer,
                    AnswerSource source = AnswerSource::Typed) {
    return {Operation::Subtraction, top, bottom, 0, answer, source};
}

// Worked for smaller-from-larger: five answers count, the posed typed subtractions; the picked 52
// - 17, the unposed 25 - 61 and the addition do not. Four are telling, differing from the right
// answer; 57 - 32 is not. The child matches it on 61 - 25 and 85 - 47, so following is 2, and
// differs on 302 - 157 and 92 - 56, so contradicted is 2. NoCarry counts only the addition: 65
// against the right 75, followed.
TEST(JudgeSheet, CountsTellingProblemsAndTheAnswersThatFollow) {
    // smaller-from-larger goes wrong on the first four; borrow-no-decrement on all but 57 - 32.
    const std::vector<AnsweredProblem> answers{
        Sub(61, 25, 44),                                // smaller-from-larger's answer
        Sub(85, 47, 42),                                // smaller-from-larger's answer
        Sub(302, 157, 145),                             // right
        Sub(92, 56, 45),                                // a slip
        Sub(57, 32, 25),                                // right, and every procedure's
        Sub(52, 17, 45, AnswerSource::StandardChoice),  // picked, not typed
        Sub(25, 61, 44),                                // never posed
        {Operation::Addition, 48, 27, 0, 65, AnswerSource::Typed},
    };
    const std::vector<Procedure> procedures{P::SmallerFromLarger, P::BorrowNoDecrement, P::NoCarry};
    // One judgement per procedure, in the order the procedures are given.
    const std::vector<SheetJudgement> judged = JudgeSheet(answers, procedures);
    ASSERT_EQ(judged.size(), 3u);
    struct Expected {
        Procedure procedure;
        int answered, telling, following, contradicted;
    };
    const Expected expected[] = {
        {P::SmallerFromLarger, 5, 4, 2, 2},
        {P::BorrowNoDecrement, 5, 4, 0, 4},
        {P::NoCarry, 1, 1, 1, 0},
    };
    for (std::size_t i = 0; i < judged.size(); ++i) {
        SCOPED_TRACE(std::string(ProcedureId(expected[i].procedure)));
        EXPECT_EQ(judged[i].procedure, expected[i].procedure);
        EXPECT_EQ(judged[i].answered, expected[i].answered);
        EXPECT_EQ(judged[i].telling, expected[i].telling);
        EXPECT_EQ(judged[i].following, expected[i].following);
        EXPECT_EQ(judged[i].contradicted, expected[i].contradicted);
    }
}

// carry-written gives five digits here: no child can type that, so it tells nothing.
TEST(JudgeSheet, AnAnswerTooLongForTheEntryIsNotTelling) {
    // Carry-written's 71214 is past what can be typed, so the problem is not telling, yet the
    // typed 834 differs from it and counts as contradicted.
    const AnsweredProblem a{Operation::Addition, 456, 378, 0, 834, AnswerSource::Typed};
    ASSERT_EQ(ProcedureAnswer(P::CarryWritten, {Operation::Addition, 456, 378, 0}), 71214);
    const Procedure one[] = {P::CarryWritten};
    const SheetJudgement j = JudgeSheet({a}, one).front();
    EXPECT_EQ(j.answered, 1);
    EXPECT_EQ(j.telling, 0);
    EXPECT_EQ(j.contradicted, 1);
}

// From the cases: following must be more than half of telling (6 of 9 passes, 4 of 8 fails),
// telling must be at least three, and contradicted may be at most a third of answered (4 of 12
// passes, 5 of 12 fails, 2 of 6 passes).
TEST(SheetFollows, OnMostTellingProblemsWithFewContradictions) {
    struct Case {
        const char* name;
        SheetJudgement j;
        bool follows;
    };
    const auto judged = [](int answered, int telling, int following, int contradicted) {
        return SheetJudgement{P::SmallerFromLarger, answered, telling, following, contradicted};
    };
    const Case cases[] = {
        {"all of them", judged(12, 9, 9, 0), true},
        {"most, a slip on the others", judged(12, 9, 6, 3), true},
        {"half is not most", judged(12, 8, 4, 4), false},
        {"three are enough", judged(12, 3, 3, 1), true},
        {"two are not", judged(12, 2, 2, 0), false},
        {"a third contradicted", judged(12, 9, 8, 4), true},
        {"more than a third", judged(12, 9, 8, 5), false},
        {"a short sheet", judged(6, 4, 3, 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SheetFollows(c.j), c.follows);
    }
}

}  // namespace
}  // namespace zotal
