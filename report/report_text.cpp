/*
 * Turns diagnoses into text: translated sentences for a teacher, and a fixed-format English
 * summary for scripts. WhatGoesWrong builds the lines for one operation from an
 * OperationDiagnosis. It names a procedure, or reports the best candidate or slips, then adds
 * notes on slips and Standard Test choices. Small helpers reshape procedure descriptions into
 * clauses, count nouns and list at most three example problems through ProblemText. SummaryText
 * and StateLine write untranslated "key: value" lines, with names passed through EscapedName.
 */
#include "report_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>

#include "child_name.h"
#include "core/modes.h"
#include "core/variant.h"

namespace report {

namespace {

// Examples lists at most this many problems, so a sentence stays short however many answers a
// procedure reproduces.
constexpr std::size_t MostExamples = 3;

// The sentences a teacher reads are in the user's language; the summary for scripts is not.
QString Tr(const char* english) {
    // The pointer is only known at run time, so callers mark their strings with QT_TRANSLATE_NOOP
    // in the "Report" context to have them collected for translation.
    return QCoreApplication::translate("Report", english);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// "Takes the smaller ... borrowing." -> "takes the smaller ... borrowing", to go on with ": ...".
std::string Clause(std::string_view sentence) {
    // Only one trailing period is dropped and only the first byte is lowered; tolower works on
    // bytes, so a text starting with a multibyte UTF-8 letter keeps it unchanged.
    std::string text(sentence);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// Used after Clause on a translated description to open a sentence again: "Takes the smaller."
// becomes "takes the smaller", then "Takes the smaller".
std::string Capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string Examples(const std::vector<zotal::AnsweredProblem>& problems) {
    // Five problems give "a, b and c", two give "a and b", one gives "a" and none gives an empty
    // string.
    const std::size_t count = std::min(problems.size(), MostExamples);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            // With count 3, i = 1 adds ", " and i = 2 adds the translated " and ", so only the
            // last pair is joined by the word.
            text += i + 1 == count ? QCoreApplication::translate("Report", " and ").toStdString()
                                   : ", ";
        }
        text += ProblemText(problems[i]);
    }
    return text;
}

// `one` and `many` are English, translated here.
std::string Plural(int n, const char* one, const char* many) {
    // Plural(1, ...) takes the singular and every other number, 0 included, the plural: Plural(13,
    // "wrong answer", "wrong answers") gives "13 wrong answers".
    return std::to_string(n) + " " + Tr(n == 1 ? one : many).toStdString();
}

// Every operation other than Subtraction is worded as Addition.
QString OperationWord(zotal::Operation operation) {
    return operation == zotal::Operation::Subtraction
               ? QCoreApplication::translate("Report", "Subtraction")
               : QCoreApplication::translate("Report", "Addition");
}

}  // namespace

std::string ProblemText(const zotal::AnsweredProblem& problem) {
    const bool subtracts = problem.operation == zotal::Operation::Subtraction;
    std::string text = std::to_string(problem.Top) + (subtracts ? " \u2212 " : " + ") +
                       std::to_string(problem.Bottom);
    // A third row appears only in addition and only when it is not 0; for subtraction Third is
    // never shown.
    if (!subtracts && problem.Third != 0) {
        text += " + " + std::to_string(problem.Third);
    }
    return text + " \u2192 " + std::to_string(problem.Answer);
}

std::string LevelText(const std::string& program, int level) {
    // The number is returned when the program has no variant or its variant gives an empty label
    // for this level; a label found is translated in the "Levels" context.
    if (const zotal::Variant* variant = zotal::FindVariant(program)) {
        const std::string_view label = zotal::LevelLabel(*variant, level);
        if (!label.empty()) {
            return QCoreApplication::translate("Levels", std::string(label).c_str()).toStdString();
        }
    }
    return std::to_string(level);
}

std::string ModeText(char mode) {
    const std::string_view name = zotal::NameOfMode(mode);
    // A letter with no mode name is shown as the letter itself, untranslated.
    return name.empty()
               ? std::string(1, mode)
               : QCoreApplication::translate("Modes", std::string(name).c_str()).toStdString();
}

std::vector<std::string> WhatGoesWrong(const zotal::OperationDiagnosis& diagnosis,
                                       zotal::Operation operation) {
    std::vector<std::string> lines;
    if (diagnosis.typed == 0) {
        return lines;
    }
    // Always the first line: 13 wrong of 20 typed subtraction answers give "Subtraction: 13 wrong
    // answers of 20 typed."
    lines.push_back(
        QCoreApplication::translate("Report", "%1: %2 of %3 typed.")
            .arg(OperationWord(operation),
                 Text(Plural(diagnosis.wrong, QT_TRANSLATE_NOOP("Report", "wrong answer"),
                             QT_TRANSLATE_NOOP("Report", "wrong answers"))))
            .arg(diagnosis.typed)
            .toStdString());
    // The named id is looked up among the candidates because the count and examples come from that
    // candidate; if it is not there, no procedure line is written.
    if (diagnosis.named) {
        const auto named =
            std::find_if(diagnosis.candidates.begin(), diagnosis.candidates.end(),
                         [&](const auto& c) { return c.procedure == *diagnosis.named; });
        if (named != diagnosis.candidates.end()) {
            const std::string_view description = zotal::ProcedureDescription(named->procedure);
            const std::string shown =
                QCoreApplication::translate("Procedures", std::string(description).c_str())
                    .toStdString();
            // The description is translated first, then cut to a clause and capitalized, so the
            // translated text opens the sentence; %4 and %5 are filled in one call.
            lines.push_back(QCoreApplication::translate(
                                "Report", "%1: %2 of %3 wrong answers, for example %4 (%5).")
                                .arg(Text(Capitalized(Clause(shown))))
                                .arg(named->reproduced.size())
                                .arg(diagnosis.wrong)
                                .arg(Text(Examples(named->reproduced)),
                                     Text(std::string(zotal::ProcedureId(named->procedure))))
                                .toStdString());
        }
    } else if (diagnosis.wrong > 0) {
        // With nothing named but wrong answers, no candidates means slips; otherwise the first
        // candidate is the one reported, and the sentence says it fits the most answers.
        if (diagnosis.candidates.empty()) {
            lines.push_back(
                QCoreApplication::translate(
                    "Report",
                    "No known faulty procedure gives these answers: they look like slips.")
                    .toStdString());
        } else {
            const auto& best = diagnosis.candidates.front();
            lines.push_back(QCoreApplication::translate(
                                "Report",
                                "No procedure is named: the evidence is too thin or points two "
                                "ways. The most answers (%1 of %2) fit %3, for example %4.")
                                .arg(best.reproduced.size())
                                .arg(diagnosis.wrong)
                                .arg(Text(std::string(zotal::ProcedureId(best.procedure))),
                                     Text(Examples(best.reproduced)))
                                .toStdString());
        }
    }
    // Added after either kind of line above: 2 slips give "2 wrong answers fit no known procedure
    // (slips)."
    if (diagnosis.wrong > 0 && diagnosis.slips > 0) {
        lines.push_back(
            QCoreApplication::translate("Report", "%1 no known procedure (slips).")
                .arg(Text(Plural(diagnosis.slips, QT_TRANSLATE_NOOP("Report", "wrong answer fits"),
                                 QT_TRANSLATE_NOOP("Report", "wrong answers fit"))))
                .toStdString());
    }
    // Counted apart from wrong answers, so this line can appear even when no answer was wrong: 1
    // choice gives "1 Standard Test choice is left out: ...".
    if (diagnosis.standardChoices > 0) {
        lines.push_back(
            QCoreApplication::translate(
                "Report",
                "%1 left out: picking from five numbers says nothing about how the child works.")
                .arg(Text(Plural(diagnosis.standardChoices,
                                 QT_TRANSLATE_NOOP("Report", "Standard Test choice is"),
                                 QT_TRANSLATE_NOOP("Report", "Standard Test choices are"))))
                .toStdString());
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
        // Subtraction is always written before addition, whatever the diagnosis holds.
        for (const zotal::Operation operation :
             {zotal::Operation::Subtraction, zotal::Operation::Addition}) {
            const zotal::OperationDiagnosis& d = zotal::DiagnosisFor(child.diagnosis, operation);
            if (!d.named) {
                continue;
            }
            // A line is written for each candidate equal to the named procedure; a named procedure
            // not among the candidates writes none.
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
    // Keys and state words stay English so scripts can split the line at spaces and "="; the
    // counts always come in this order, all from the program's evidence.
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
