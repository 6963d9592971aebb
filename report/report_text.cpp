#include "report_text.h"

#include <algorithm>
#include <cctype>

#include "child_name.h"
#include "core/modes.h"
#include "core/variant.h"

namespace report {

namespace {

constexpr std::size_t MostExamples = 3;

// "Takes the smaller ... borrowing." -> "takes the smaller ... borrowing", to go on with ": ...".
std::string Clause(std::string_view sentence) {
    std::string text(sentence);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string Capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string Examples(const std::vector<zotal::AnsweredProblem>& problems) {
    const std::size_t count = std::min(problems.size(), MostExamples);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += i + 1 == count ? " and " : ", ";
        }
        text += ProblemText(problems[i]);
    }
    return text;
}

std::string Plural(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

const char* OperationWord(zotal::Operation operation) {
    return operation == zotal::Operation::Subtraction ? "Subtraction" : "Addition";
}

}  // namespace

std::string ProblemText(const zotal::AnsweredProblem& problem) {
    const bool subtracts = problem.operation == zotal::Operation::Subtraction;
    std::string text = std::to_string(problem.Top) + (subtracts ? " \u2212 " : " + ") +
                       std::to_string(problem.Bottom);
    if (!subtracts && problem.Third != 0) {
        text += " + " + std::to_string(problem.Third);
    }
    return text + " \u2192 " + std::to_string(problem.Answer);
}

std::string LevelText(const std::string& program, int level) {
    if (const zotal::Variant* variant = zotal::FindVariant(program)) {
        const std::string_view label = zotal::LevelLabel(*variant, level);
        if (!label.empty()) {
            return std::string(label);
        }
    }
    return std::to_string(level);
}

std::string ModeText(char mode) {
    const std::string_view name = zotal::NameOfMode(mode);
    return name.empty() ? std::string(1, mode) : std::string(name);
}

std::vector<std::string> WhatGoesWrong(const zotal::OperationDiagnosis& diagnosis,
                                       zotal::Operation operation) {
    std::vector<std::string> lines;
    if (diagnosis.typed == 0) {
        return lines;
    }
    const std::string head = std::string(OperationWord(operation)) + ": " +
                             Plural(diagnosis.wrong, "wrong answer", "wrong answers") + " of " +
                             std::to_string(diagnosis.typed) + " typed.";
    lines.push_back(head);
    if (diagnosis.named) {
        const auto named =
            std::find_if(diagnosis.candidates.begin(), diagnosis.candidates.end(),
                         [&](const auto& c) { return c.procedure == *diagnosis.named; });
        if (named != diagnosis.candidates.end()) {
            lines.push_back(Capitalized(Clause(zotal::ProcedureDescription(named->procedure))) +
                            ": " + std::to_string(named->reproduced.size()) + " of " +
                            std::to_string(diagnosis.wrong) + " wrong answers, for example " +
                            Examples(named->reproduced) + " (" +
                            std::string(zotal::ProcedureId(named->procedure)) + ").");
        }
    } else if (diagnosis.wrong > 0) {
        if (diagnosis.candidates.empty()) {
            lines.push_back("No known faulty procedure gives these answers: they look like slips.");
        } else {
            const auto& best = diagnosis.candidates.front();
            lines.push_back(
                "No procedure is named: the evidence is too thin or points two ways. The most "
                "answers (" +
                std::to_string(best.reproduced.size()) + " of " + std::to_string(diagnosis.wrong) +
                ") fit " + std::string(zotal::ProcedureId(best.procedure)) + ", for example " +
                Examples(best.reproduced) + ".");
        }
    }
    if (diagnosis.wrong > 0 && diagnosis.slips > 0) {
        lines.push_back(Plural(diagnosis.slips, "wrong answer fits", "wrong answers fit") +
                        " no known procedure (slips).");
    }
    if (diagnosis.standardChoices > 0) {
        lines.push_back(Plural(diagnosis.standardChoices, "Standard Test choice is",
                               "Standard Test choices are") +
                        " left out: picking from five numbers says nothing about how the child "
                        "works.");
    }
    return lines;
}

std::string SummaryText(const std::vector<ChildReport>& reports) {
    std::string text;
    for (const ChildReport& child : reports) {
        // A name cannot forge a line; the empty name leaves the line at "child:".
        text += child.child.empty() ? "child:\n" : "child: " + EscapedName(child.child) + "\n";
        if (!child.className.empty()) {
            text += "class: " + EscapedName(child.className) + "\n";
        }
        for (const zotal::Operation operation :
             {zotal::Operation::Subtraction, zotal::Operation::Addition}) {
            const zotal::OperationDiagnosis& d = zotal::DiagnosisFor(child.diagnosis, operation);
            if (!d.named) {
                continue;
            }
            for (const auto& c : d.candidates) {
                if (c.procedure == *d.named) {
                    text += "procedure: " + std::string(zotal::ProcedureId(c.procedure)) + " (" +
                            std::to_string(c.reproduced.size()) + " of " + std::to_string(d.wrong) +
                            " wrong answers)\n";
                }
            }
        }
        for (const ProgramState& state : child.programs) {
            text += StateLine(state) + "\n";
        }
    }
    return text;
}

std::string StateLine(const ProgramState& state) {
    const zotal::ChildDiagnosis& d = state.diagnosis;
    const zotal::DiagnosisEvidence& e = d.evidence;
    return "state: " + state.program + " " + std::string(zotal::StateWord(d.state)) + " " +
           (d.procedure ? std::string(zotal::ProcedureId(*d.procedure)) : std::string("-")) +
           " answers=" + std::to_string(e.answers) + " wrong=" + std::to_string(e.wrong) +
           " reproduced=" + std::to_string(e.reproduced) +
           " contradicted=" + std::to_string(e.contradicted) +
           " sheet-problems=" + std::to_string(e.sheetProblems) +
           " sheet-telling=" + std::to_string(e.sheetTelling) +
           " sheet-following=" + std::to_string(e.sheetFollowing);
}

}  // namespace report
