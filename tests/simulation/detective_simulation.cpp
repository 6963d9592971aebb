/*
 * Runs seeded simulated children through the detective and counts how often it names, or confirms,
 * the procedure each child follows. `Work` and `Type` turn each drawn problem into a typed answer:
 * the procedure's answer or the right one, sometimes slipped, and skipped when it does not fit the
 * entry. `Simulate` feeds a child's drill answers to `DiagnosisFor` and uses `TellsApart` to
 * decide whether the child counts toward the hit rate. `SimulateChecking` diagnoses the drill,
 * gives a checking sheet for any candidates, then diagnoses drill and sheet answers together. One
 * `mt19937` per call seeds every child's problems and draws every slip, so results depend on the
 * order of these calls.
 */
#include "detective_simulation.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/checking_sheet.h"
#include "core/child_diagnosis.h"
#include "core/detective.h"
#include "core/problem_set.h"
#include "core/program.h"

namespace zotal::testing {

namespace {

constexpr int64_t EntryLimit = 9999;  // four places

// Plain modulo keeps runs equal across standard libraries; the bias is far below what we
// measure.
int Below(std::mt19937& random, int bound) {
    // Takes the remainder of one 32-bit draw, giving a value from 0 to bound - 1; bound must be
    // positive.
    return static_cast<int>(random() % static_cast<uint32_t>(bound));
}

// Picks one character of the decimal text and replaces it with a different digit. A leading digit
// slipped to 0 shortens the number: 15 with its 1 slipped down reads "05", which is 5.
int64_t Slip(std::mt19937& random, int64_t meant) {
    std::string text = std::to_string(meant);
    char& digit = text[static_cast<std::size_t>(Below(random, static_cast<int>(text.size())))];
    const int d = digit - '0';
    int changed = 0;
    if (Below(random, 3) < 2) {
        // A 0 can only go up and a 9 only down, so the changed digit stays between 0 and 9.
        const bool up = d == 0 || (d != 9 && Below(random, 2) == 0);
        changed = up ? d + 1 : d - 1;
    } else {
        // Adding 1 to 9 to the digit, modulo 10, never gives the digit back. For example, 7 with a
        // draw of 5 gives (7 + 1 + 5) % 10 = 3.
        changed = (d + 1 + Below(random, 9)) % 10;
    }
    digit = static_cast<char>('0' + changed);
    return std::stoll(text);
}

struct Child {
    std::vector<AnsweredProblem> answers;
    std::vector<AnsweredProblem> procedureWrong;  // wrong answers the procedure itself gave
};

// Reads the first `setup.problems` problems of a freshly generated set. Problems with no meant
// answer, or one above `EntryLimit`, are skipped, so a child can have fewer answers than that.
Child Work(Program& program, std::mt19937& random, std::optional<Procedure> procedure,
           const SimulationSetup& setup) {
    GenerateProblemSet(program);
    const Operation operation = program.variant->operation;
    Child child;
    for (int i = 0; i < setup.problems; ++i) {
        const Problem& p = program.drill.Problems[static_cast<std::size_t>(i)];
        const ColumnProblem problem{operation, p.Top, p.Bottom, p.Third};
        const int64_t right = p.Result;
        const std::optional<int64_t> meant =
            procedure ? ProcedureAnswer(*procedure, problem) : std::optional<int64_t>(right);
        if (!meant || *meant > EntryLimit) {
            continue;
        }
        const bool slips = Below(random, 1000) < setup.slipPerMille;
        const int64_t typed = slips ? Slip(random, *meant) : *meant;
        const AnsweredProblem answer{operation, p.Top, p.Bottom,
                                     p.Third,   typed, AnswerSource::Typed};
        child.answers.push_back(answer);
        // Only unslipped wrong answers are evidence of the procedure. A slip that happens to land
        // on the right answer counts as neither right nor wrong here.
        if (!slips && typed != right) {
            child.procedureWrong.push_back(answer);
        }
    }
    return child;
}

// What the child types for a problem: what it means to (its procedure's answer, or the right one),
// now and then slipped; nothing when that does not fit the entry or there is nothing to type.
struct Typing {
    std::optional<int64_t> typed;
    bool slipped = false;
};

Typing Type(std::mt19937& random, std::optional<Procedure> procedure, const ColumnProblem& problem,
            int slipPerMille) {
    const std::optional<int64_t> meant =
        procedure ? ProcedureAnswer(*procedure, problem) : RightAnswer(problem);
    if (!meant || *meant > EntryLimit) {
        return {};
    }
    const bool slips = Below(random, 1000) < slipPerMille;
    return {slips ? Slip(random, *meant) : *meant, slips};
}

// The procedure can be told apart only when there are at least two such answers and no other
// procedure in `AllProcedures` gives every one of them. One other procedure matching them all is
// enough to return false.
bool TellsApart(Procedure procedure, const std::vector<AnsweredProblem>& procedureWrong) {
    if (procedureWrong.size() < 2) {
        return false;
    }
    for (const Procedure other : AllProcedures) {
        if (other == procedure) {
            continue;
        }
        bool givesAll = true;
        for (const AnsweredProblem& a : procedureWrong) {
            const ColumnProblem problem{a.operation, a.Top, a.Bottom, a.Third};
            if (ProcedureAnswer(other, problem) != a.Answer) {
                givesAll = false;
                break;
            }
        }
        if (givesAll) {
            return false;
        }
    }
    return true;
}

}  // namespace

SimulationRates Simulate(const Variant& variant, int16_t level, std::optional<Procedure> procedure,
                         const SimulationSetup& setup) {
    Program program(variant);
    program.settings.Level = level;
    // Gives each variant, level and procedure its own stream, so a cell's result does not move
    // when other cells are run or reordered. For example, subtraction at level 4 with procedure
    // value 2 gives 400 + 3 = 403, and seed 7 gives 7 * 1000003 + 403.
    const uint32_t cell = static_cast<uint32_t>(level) * 100u +
                          (procedure ? static_cast<uint32_t>(*procedure) + 1u : 0u) +
                          (variant.operation == Operation::Addition ? 10000u : 0u);
    std::mt19937 random(setup.seed * 1000003u + cell);
    SimulationRates rates;
    for (int c = 0; c < setup.children; ++c) {
        // Drawing the program's seed from the same generator as the slips makes each child's
        // problems differ while the whole run repeats.
        program.Seed(static_cast<uint32_t>(random()));
        const Child child = Work(program, random, procedure, setup);
        const std::optional<Procedure> named =
            DiagnosisFor(Summarize(child.answers), variant.operation).named;
        ++rates.children;
        // A slip-only child has no procedure, so any name given to it counts as false.
        if (named && named != procedure) {
            ++rates.falseNames;
        }
        // Hits are counted only among children whose wrong answers single out their procedure, so
        // `HitRate` leaves out children the answers could not identify.
        if (procedure && TellsApart(*procedure, child.procedureWrong)) {
            ++rates.tellApart;
            if (named == procedure) {
                ++rates.hits;
            }
        }
    }
    return rates;
}

CheckingRates SimulateChecking(const Variant& variant, int16_t level, ChildKind kind,
                               Procedure procedure, const CheckingSetup& setup) {
    const Operation operation = variant.operation;
    // Slip-only children type right answers; the passed procedure still seeds their stream through
    // `cell`.
    const std::optional<Procedure> followed =
        kind == ChildKind::SlipOnly ? std::nullopt : std::optional<Procedure>(procedure);
    // A held-out child's procedure is removed from what the detective weighs, so it can never be
    // named correctly.
    std::vector<Procedure> known;
    for (const Procedure p : AllProcedures) {
        if (AppliesTo(p, operation) && !(kind == ChildKind::HeldOut && p == procedure)) {
            known.push_back(p);
        }
    }

    Program program(variant);
    program.settings.Level = level;
    const uint32_t cell = static_cast<uint32_t>(level) * 1000u +
                          static_cast<uint32_t>(procedure) * 10u + static_cast<uint32_t>(kind) +
                          (operation == Operation::Addition ? 100000u : 0u);
    std::mt19937 random(setup.seed * 1000003u + cell);
    // Hands the sheet draws from 0 to 32767 taken from the same stream, so the sheet chosen
    // repeats with the seed.
    const std::function<int()> sheetRandom = [&random] { return Below(random, 32768); };

    CheckingRates rates;
    for (int c = 0; c < setup.children; ++c) {
        ++rates.children;
        program.Seed(static_cast<uint32_t>(random()));
        GenerateProblemSet(program);
        std::vector<ChildAnswer> answers;
        bool showed = false;
        for (int i = 0; i < setup.drillProblems; ++i) {
            const Problem& p = program.drill.Problems[static_cast<std::size_t>(i)];
            const Typing t =
                Type(random, followed, {operation, p.Top, p.Bottom, p.Third}, setup.slipPerMille);
            if (t.typed) {
                // A drill problem shows the procedure when its unslipped answer is still wrong.
                showed = showed || (!t.slipped && *t.typed != p.Result);
                answers.push_back(
                    {{operation, p.Top, p.Bottom, p.Third, *t.typed, AnswerSource::Typed},
                     AnswerOrigin::Drill,
                     {}});
            }
        }
        // Slip-only children never count as showing, even if some answer differed.
        showed = showed && followed;
        rates.showing += showed ? 1 : 0;

        const ChildDiagnosis drilled = DiagnoseChild(answers, operation, known);
        if (drilled.procedure) {
            rates.namedRight += showed && drilled.procedure == followed ? 1 : 0;
            rates.falseNames += drilled.procedure != followed ? 1 : 0;
        }

        const std::vector<Procedure> candidates = CheckingCandidates(answers, operation, known);
        // Without candidates no sheet is given and no confirmation is counted for this child.
        if (candidates.empty()) {
            continue;
        }
        ++rates.sheets;
        for (const ColumnProblem& problem :
             ChooseCheckingSheet(candidates, variant, level, sheetRandom)) {
            const Typing t = Type(random, followed, problem, setup.slipPerMille);
            if (t.typed) {
                answers.push_back({{operation, problem.Top, problem.Bottom, problem.Third, *t.typed,
                                    AnswerSource::Typed},
                                   AnswerOrigin::CheckingSheet,
                                   "sheet"});
            }
        }
        // Diagnoses again on the drill and sheet answers together; only the Confirmed state counts
        // here.
        const ChildDiagnosis checked = DiagnoseChild(answers, operation, known);
        if (checked.state == DiagnosisState::Confirmed) {
            rates.confirmedRight += showed && checked.procedure == followed ? 1 : 0;
            rates.falseConfirmations += checked.procedure != followed ? 1 : 0;
        }
    }
    return rates;
}

}  // namespace zotal::testing
