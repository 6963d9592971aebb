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

}  // namespace
}  // namespace zotal::testing
