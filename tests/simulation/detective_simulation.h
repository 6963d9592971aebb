#pragma once

// Simulated children for measuring the detective: each works problems drawn the way the programs
// draw them and follows one faulty procedure with a few random slips, or works right and only
// slips. Everything is seeded, so a run repeats exactly.
//
// A slip changes one digit of the answer the child meant to type: by one up or down (two slips
// in three, a basic fact just missed) or to any other digit (a key hit by mistake). An answer of
// more than four digits does not fit the entry, so the child skips that problem.

#include <cstdint>
#include <optional>

#include "core/buggy_procedures.h"
#include "core/variant.h"

namespace zotal::testing {

struct SimulationSetup {
    int children = 500;
    int problems = 30;      // answered problems per child
    int slipPerMille = 50;  // chance of a slip on each problem
    uint32_t seed = 1;
};

struct SimulationRates {
    int children = 0;
    // Children whose own procedure gave at least two wrong answers, not every one of which some
    // other procedure also gives: the answers can tell the procedure apart.
    int tellApart = 0;
    int hits = 0;        // of those, named their own procedure
    int falseNames = 0;  // all children named a procedure they do not follow

    double HitRate() const { return tellApart == 0 ? 0.0 : double(hits) / tellApart; }
    double FalseNameRate() const { return children == 0 ? 0.0 : double(falseNames) / children; }
};

// `procedure` nullopt: children who work right and only slip.
SimulationRates Simulate(const Variant& variant, int16_t level, std::optional<Procedure> procedure,
                         const SimulationSetup& setup);

// The levels that draw random problems: 3 to 5 in subtraction, 3 to 6 in addition.
inline constexpr int16_t FirstRandomLevel = 3;

// The whole loop: drill answers, a checking worksheet for the candidates they point to (when there
// are any), the child's answers to it, and the state the detective gives the child then. A sheet
// problem whose answer does not fit the entry is left unanswered.
struct CheckingSetup {
    int children = 500;
    int drillProblems = 20;
    int slipPerMille = 50;  // on the drill and on the sheet
    uint32_t seed = 1;
};

// Who the children are: following a procedure the detective knows, following one it has been made
// not to know (left out of everything it weighs, the checking sheet included), or working right
// and only slipping.
enum class ChildKind { Known, HeldOut, SlipOnly };

struct CheckingRates {
    int children = 0;
    // Children whose own procedure, not a slip, went wrong on at least one drill problem: all the
    // detective could see of it.
    int showing = 0;
    int namedRight = 0;          // of those, suspected under their own procedure from the drill
    int sheets = 0;              // children given a checking sheet: their answers had a candidate
    int confirmedRight = 0;      // of those showing, confirmed under their own procedure
    int falseNames = 0;          // suspected under a procedure they do not follow
    int falseConfirmations = 0;  // confirmed under a procedure they do not follow

    void Add(const CheckingRates& r) {
        children += r.children;
        showing += r.showing;
        namedRight += r.namedRight;
        sheets += r.sheets;
        confirmedRight += r.confirmedRight;
        falseNames += r.falseNames;
        falseConfirmations += r.falseConfirmations;
    }
};

// `procedure` is the one followed; slip-only children follow none, and it only seeds them.
CheckingRates SimulateChecking(const Variant& variant, int16_t level, ChildKind kind,
                               Procedure procedure, const CheckingSetup& setup);

// The levels the checking loop is measured on: 11-99 to 11-9999 in subtraction; two rows of
// 11-99, three rows of 11-99 and two rows of 11-999 in addition.
inline constexpr int16_t LastCheckedLevel = 5;

}  // namespace zotal::testing
