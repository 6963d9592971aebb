// Prints the detective's rates on simulated children as Markdown tables, for docs/detective.md:
// detective_rates [children per row]. First the checking loop (drill answers, a checking sheet,
// its answers), then naming from drill answers alone.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/variant.h"
#include "detective_simulation.h"

namespace {

using zotal::testing::CheckingRates;
using zotal::testing::CheckingSetup;
using zotal::testing::ChildKind;
using zotal::testing::SimulationRates;
using zotal::testing::SimulationSetup;

std::string Percent(int count, int of) {
    if (of == 0) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", 100.0 * count / of);
    return text;
}

// 3 of 1000 gives "3 (0.30 %)".
std::string CountAndPercent(int count, int of) {
    return std::to_string(count) + " (" + Percent(count, of) + ")";
}

// One row of a checking table: a program, a level and a procedure that applies to that program.
struct Row {
    const zotal::Variant* variant;
    int16_t level;
    zotal::Procedure procedure;
};

// Rows are ordered by program, then level, then procedure, so all rows of one program and level
// sit together; CheckingTable's slip-only skip relies on that. Levels run from FirstRandomLevel to
// LastCheckedLevel inclusive, and only procedures that apply to the program's operation are kept.
std::vector<Row> CheckedRows() {
    std::vector<Row> rows;
    for (const zotal::Variant* variant : zotal::Variants) {
        for (int16_t level = zotal::testing::FirstRandomLevel;
             level <= zotal::testing::LastCheckedLevel; ++level) {
            for (const zotal::Procedure p : zotal::AllProcedures) {
                if (zotal::AppliesTo(p, variant->operation)) {
                    rows.push_back({variant, level, p});
                }
            }
        }
    }
    return rows;
}

// Only 50 and 100 are passed here, for 5 % and 10 %.
const char* SlipText(int perMille) {
    return perMille == 50 ? "5 %" : "10 %";
}

// The checking rates of one table, summed over all its rows at each slip rate.
struct Totals {
    CheckingRates atFive;
    CheckingRates atTen;
};

// One table per kind of child: a row per program, level and procedure (per program and level for
// slip-only children), both slip rates side by side.
Totals CheckingTable(ChildKind kind, int children) {
    const bool known = kind == ChildKind::Known;
    if (known) {
        // %% prints a literal percent sign in printf.
        std::printf(
            "| program | level | procedure | showing (5 %%) | named before | confirmed after |"
            " showing (10 %%) | named before | confirmed after |\n"
            "|---|---|---|---|---|---|---|---|---|\n");
    } else {
        std::printf(
            "| program | level | procedure | sheets (5 %%) | false names | false confirmations |"
            " sheets (10 %%) | false names | false confirmations |\n"
            "|---|---|---|---|---|---|---|---|---|\n");
    }
    // Index 0 holds the 5 % totals and index 1 the 10 % totals, matching the loop below.
    CheckingRates totals[2];
    const zotal::Variant* lastVariant = nullptr;
    int16_t lastLevel = -1;
    for (const Row& row : CheckedRows()) {
        // A slip-only child follows no procedure, so rows that differ only in procedure would
        // repeat one simulation; only the first row of each program and level is printed and added
        // to the totals.
        if (kind == ChildKind::SlipOnly && row.variant == lastVariant && row.level == lastLevel) {
            continue;
        }
        lastVariant = row.variant;
        lastLevel = row.level;
        // The temporary strings live until the printf call ends, so their c_str pointers stay
        // valid while it prints.
        std::printf("| %s | %d | %s |", std::string(row.variant->ProgramName).c_str(), row.level,
                    kind == ChildKind::SlipOnly
                        ? "-"
                        : std::string(zotal::ProcedureId(row.procedure)).c_str());
        for (int i = 0; i < 2; ++i) {
            CheckingSetup setup;
            setup.children = children;
            setup.slipPerMille = i == 0 ? 50 : 100;
            // A fixed seed makes every table come out the same from run to run.
            setup.seed = 2024;
            const CheckingRates r = zotal::testing::SimulateChecking(*row.variant, row.level, kind,
                                                                     row.procedure, setup);
            totals[i].Add(r);
            if (known) {
                // For known children both percentages are taken of the children whose answers were
                // showing the procedure.
                std::printf(" %d | %s | %s |", r.showing, Percent(r.namedRight, r.showing).c_str(),
                            Percent(r.confirmedRight, r.showing).c_str());
            } else {
                // Other children have no right name, so raw counts of sheets and false results are
                // printed.
                std::printf(" %d | %d | %d |", r.sheets, r.falseNames, r.falseConfirmations);
            }
        }
        std::printf("\n");
    }
    std::printf("\n");
    return {totals[0], totals[1]};
}

// Held-out children have no right name to be given.
void SummaryRow(const char* who, const char* slips, const CheckingRates& t, bool known) {
    // False names and false confirmations are given against all children, the other rates against
    // the children showing.
    std::printf("| %s | %s | %d | %d | %s | %d | %s | %s | %s |\n", who, slips, t.children,
                t.showing, known ? Percent(t.namedRight, t.showing).c_str() : "-", t.sheets,
                known ? Percent(t.confirmedRight, t.showing).c_str() : "-",
                CountAndPercent(t.falseNames, t.children).c_str(),
                CountAndPercent(t.falseConfirmations, t.children).c_str());
}

// Sums only the four counts that the naming table prints.
void Add(SimulationRates& total, const SimulationRates& r) {
    total.children += r.children;
    total.tellApart += r.tellApart;
    total.hits += r.hits;
    total.falseNames += r.falseNames;
}

// Naming from drill answers alone, pooled over every procedure and random level.
void NamingTable(int children) {
    std::printf(
        "| problems per child | slips | children | counted | right name | hit rate |"
        " false names |\n|---|---|---|---|---|---|---|\n");
    // Each pair of problem count and slip rate makes one row, pooled over every program, level and
    // applicable procedure.
    for (const int problems : {30, 15}) {
        for (const int slips : {50, 100}) {
            const SimulationSetup setup{children, problems, slips, 2024};
            SimulationRates total;
            for (const zotal::Variant* variant : zotal::Variants) {
                // Unlike the checking tables, this loop runs from FirstRandomLevel up to the
                // program's last level.
                for (int16_t level = zotal::testing::FirstRandomLevel; level < variant->LevelCount;
                     ++level) {
                    for (const zotal::Procedure p : zotal::AllProcedures) {
                        if (zotal::AppliesTo(p, variant->operation)) {
                            Add(total, zotal::testing::Simulate(*variant, level, p, setup));
                        }
                    }
                }
            }
            // The hit rate is hits over the children counted as told apart, not over all children.
            std::printf("| %d | %s | %d | %d | %d | %s | %s |\n", problems, SlipText(slips),
                        total.children, total.tellApart, total.hits,
                        Percent(total.hits, total.tellApart).c_str(),
                        CountAndPercent(total.falseNames, total.children).c_str());
        }
    }
    std::printf("\n");
}

void SlipOnlyNamingTable(int children) {
    std::printf(
        "| program | level | children | false names at 5 %% | at 10 %% | at 20 %% |\n"
        "|---|---|---|---|---|---|\n");
    for (const zotal::Variant* variant : zotal::Variants) {
        for (int16_t level = zotal::testing::FirstRandomLevel; level < variant->LevelCount;
             ++level) {
            std::printf("| %s | %d | %d |", std::string(variant->ProgramName).c_str(), level,
                        children);
            for (const int perMille : {50, 100, 200}) {
                const SimulationSetup setup{children, 30, perMille, 2024};
                // With std::nullopt as the procedure the children only slip, so every name given
                // is false.
                const SimulationRates r =
                    zotal::testing::Simulate(*variant, level, std::nullopt, setup);
                std::printf(" %s |", CountAndPercent(r.falseNames, r.children).c_str());
            }
            std::printf("\n");
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to 1000 children per row; atoi gives 0 for an argument that is not a number, and
    // the percentages then print "-".
    const int children = argc > 1 ? std::atoi(argv[1]) : 1000;
    const Totals known = CheckingTable(ChildKind::Known, children);
    const Totals heldOut = CheckingTable(ChildKind::HeldOut, children);
    const Totals slipsOnly = CheckingTable(ChildKind::SlipOnly, children);
    std::printf(
        "| children following | slips | children | showing | named right before | sheets |"
        " confirmed right after | false names | false confirmations |\n"
        "|---|---|---|---|---|---|---|---|---|\n");
    // The summary comes after the three checking tables because it is made from their totals.
    SummaryRow("a known procedure", "5 %", known.atFive, true);
    SummaryRow("a known procedure", "10 %", known.atTen, true);
    SummaryRow("a held-out procedure", "5 %", heldOut.atFive, false);
    SummaryRow("a held-out procedure", "10 %", heldOut.atTen, false);
    SummaryRow("nothing, slips only", "5 %", slipsOnly.atFive, false);
    SummaryRow("nothing, slips only", "10 %", slipsOnly.atTen, false);
    std::printf("\n");
    NamingTable(children);
    SlipOnlyNamingTable(children);
    return 0;
}
