// Prints the detective's hit and false-name rates on simulated children as Markdown tables, for
// docs/detective.md: detective_rates [children per row]

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/variant.h"
#include "detective_simulation.h"

namespace {

using zotal::testing::SimulationRates;
using zotal::testing::SimulationSetup;

// Adds one row's counters to the running total. HitRate and FalseNameRate divide these counts, so
// the total row pools all children rather than averaging the rows' rates.
void Add(SimulationRates& total, const SimulationRates& r) {
    total.children += r.children;
    total.tellApart += r.tellApart;
    total.hits += r.hits;
    total.falseNames += r.falseNames;
}

// Prints one table for one setup. It has a row for every random level of each program and every
// procedure that applies to that program's operation, then a pooled "all" row. slipPerMille is
// shown as a percentage with one decimal, so 50 prints as "5.0 %".
void ProcedureTable(const SimulationSetup& setup) {
    std::printf("%d problems per child, %d.%d %% slips\n\n", setup.problems,
                setup.slipPerMille / 10, setup.slipPerMille % 10);
    std::printf(
        "| program | level | procedure | children | tell apart | right name | hit rate |"
        " false names |\n|---|---|---|---|---|---|---|---|\n");
    SimulationRates total;
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        for (int16_t level = zotal::testing::FirstRandomLevel; level < variant->LevelCount;
             ++level) {
            for (const zotal::Procedure p : zotal::AllProcedures) {
                if (!zotal::AppliesTo(p, variant->operation)) {
                    continue;
                }
                const SimulationRates r = zotal::testing::Simulate(*variant, level, p, setup);
                Add(total, r);
                const std::string hit =
                    r.tellApart == 0 ? "-" : std::to_string(r.HitRate() * 100).substr(0, 5) + " %";
                std::printf("| %s | %d | %s | %d | %d | %d | %s | %d |\n",
                            std::string(variant->ProgramName).c_str(), level,
                            std::string(zotal::ProcedureId(p)).c_str(), r.children, r.tellApart,
                            r.hits, hit.c_str(), r.falseNames);
            }
        }
    }
    std::printf("| all | | | %d | %d | %d | %.2f %% | %d (%.2f %%) |\n\n", total.children,
                total.tellApart, total.hits, total.HitRate() * 100, total.falseNames,
                total.FalseNameRate() * 100);
}

// Takes the setup by value because it overwrites slipPerMille for each column. Every cell
// simulates children who work right and only slip, so every name the detective gives there is
// false.
void SlipTable(SimulationSetup setup) {
    std::printf(
        "| program | level | children | false names at 5 %% | at 10 %% | at 20 %% |\n"
        "|---|---|---|---|---|---|\n");
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        for (int16_t level = zotal::testing::FirstRandomLevel; level < variant->LevelCount;
             ++level) {
            std::printf("| %s | %d | %d |", std::string(variant->ProgramName).c_str(), level,
                        setup.children);
            // These are 5, 10 and 20 % slips, matching the column headers.
            for (const int perMille : {50, 100, 200}) {
                setup.slipPerMille = perMille;
                const SimulationRates r =
                    zotal::testing::Simulate(*variant, level, std::nullopt, setup);
                std::printf(" %d (%.2f %%) |", r.falseNames, r.FalseNameRate() * 100);
            }
            std::printf("\n");
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    SimulationSetup setup;
    // The first argument sets the children per row; atoi gives 0 for text that is not a number.
    setup.children = argc > 1 ? std::atoi(argv[1]) : 1000;
    // A fixed seed makes every run print the same tables.
    setup.seed = 2024;
    // This prints four procedure tables: 30 and 15 problems, each at 5 and 10 % slips.
    for (const int problems : {30, 15}) {
        for (const int slips : {50, 100}) {
            setup.problems = problems;
            setup.slipPerMille = slips;
            ProcedureTable(setup);
        }
    }
    // The loops leave problems at 15, so it is set back to 30 for the slip table, which sets
    // slipPerMille for itself.
    setup.problems = 30;
    SlipTable(setup);
    return 0;
}
