#include "detective_simulation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/variant.h"

namespace zotal::testing {
namespace {

const SimulationSetup Usual{.children = 200, .problems = 30, .slipPerMille = 50, .seed = 7};

// Children following one procedure: pooled over every procedure and random level, the right
// name for at least 95 % of those whose answers tell the procedures apart.
TEST(DetectiveSimulation, NamesTheProcedureAChildFollows) {
    SimulationRates all;
    for (const Variant* variant : {&Subtraction, &Addition}) {
        for (int16_t level = FirstRandomLevel; level < variant->LevelCount; ++level) {
            for (const Procedure procedure : AllProcedures) {
                if (!AppliesTo(procedure, variant->operation)) {
                    continue;
                }
                const SimulationRates r = Simulate(*variant, level, procedure, Usual);
                SCOPED_TRACE(std::string(variant->ProgramName) + " level " + std::to_string(level) +
                             " " + std::string(ProcedureId(procedure)));
                // Procedures that rarely go wrong lose some children to slips, which then make
                // up more than half of the wrong answers; none may be lost wholesale.
                if (r.tellApart >= 20) {
                    EXPECT_GE(r.HitRate(), 0.70);
                }
                EXPECT_LE(r.FalseNameRate(), 0.05);
                all.children += r.children;
                all.tellApart += r.tellApart;
                all.hits += r.hits;
                all.falseNames += r.falseNames;
            }
        }
    }
    EXPECT_GE(all.tellApart, all.children / 2) << "too few children to measure";
    EXPECT_GE(all.HitRate(), 0.95);
    EXPECT_LE(all.FalseNameRate(), 0.01);
}

// Children who only slip: a false name for at most 1 %.
TEST(DetectiveSimulation, NamesNothingForChildrenWhoOnlySlip) {
    for (const int slipPerMille : {50, 100, 200}) {
        SimulationRates all;
        SimulationSetup setup = Usual;
        setup.slipPerMille = slipPerMille;
        setup.children = 500;
        for (const Variant* variant : {&Subtraction, &Addition}) {
            for (int16_t level = FirstRandomLevel; level < variant->LevelCount; ++level) {
                const SimulationRates r = Simulate(*variant, level, std::nullopt, setup);
                all.children += r.children;
                all.falseNames += r.falseNames;
            }
        }
        SCOPED_TRACE("slips per thousand " + std::to_string(slipPerMille));
        EXPECT_EQ(all.children, 7 * setup.children);
        EXPECT_LE(all.FalseNameRate(), 0.01);
    }
}

// The whole loop on every procedure and level it is measured on, children slipping on one answer in
// twenty or in ten: after one checking sheet nearly every child whose procedure showed in the drill
// is confirmed under its name, no child who only slips is confirmed under any, and hardly any child
// following a procedure the detective does not know.
TEST(DetectiveSimulation, ConfirmsTheProcedureAfterOneCheckingSheet) {
    CheckingRates known;
    CheckingRates heldOut;
    CheckingRates slipsOnly;
    for (const int slipPerMille : {50, 100}) {
        const CheckingSetup setup{.children = 8, .slipPerMille = slipPerMille, .seed = 7};
        for (const Variant* variant : {&Subtraction, &Addition}) {
            for (int16_t level = FirstRandomLevel; level <= LastCheckedLevel; ++level) {
                for (const Procedure procedure : AllProcedures) {
                    if (!AppliesTo(procedure, variant->operation)) {
                        continue;
                    }
                    known.Add(
                        SimulateChecking(*variant, level, ChildKind::Known, procedure, setup));
                    heldOut.Add(
                        SimulateChecking(*variant, level, ChildKind::HeldOut, procedure, setup));
                }
                CheckingSetup many = setup;
                many.children = 60;
                slipsOnly.Add(SimulateChecking(*variant, level, ChildKind::SlipOnly,
                                               Procedure::SmallerFromLarger, many));
            }
        }
    }
    ASSERT_GE(known.showing, known.children / 2) << "too few children to measure";
    EXPECT_GE(known.confirmedRight, 0.99 * known.showing);
    EXPECT_EQ(known.falseConfirmations, 0);
    EXPECT_LE(heldOut.falseConfirmations, 0.01 * heldOut.children);
    EXPECT_LE(slipsOnly.falseConfirmations, 0.005 * slipsOnly.children);
    EXPECT_EQ(slipsOnly.children, 2 * 6 * 60);
}

}  // namespace
}  // namespace zotal::testing
