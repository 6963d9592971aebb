/*
 * Carries out the checking-sheet command. It checks the folder and the level, finds the child's
 * state in the program and the faulty procedures that explain her answers, chooses the problems
 * and gives the sheet a fresh id. It then writes three files in a fixed order: the old problem
 * file's copy, then the side file, then the problem file. Each step stops on failure, so nothing
 * later is written. The page goes to the default printer, or else to a PDF. Every outcome comes
 * back as a CommandResult: status 0 with its lines, 1 when there is nothing to check, and 2 with
 * one error line.
 */
#include "checking_sheet_command.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "checking_sheet_page.h"
#include "core/checking_sheet.h"
#include "core/checking_sheet_file.h"
#include "core/drill_state.h"
#include "core/file_bytes.h"
#include "core/file_write.h"
#include "core/problem_file.h"
#include "report_pdf.h"

namespace report {

namespace {

// Status 2 with no lines for standard output, only the reason.
CommandResult Trouble(std::string why) {
    return {2, {}, std::move(why)};
}

std::string PathText(const std::filesystem::path& path) {
    return path.string();
}

// The programs' random source, 0 to 32767: seeded for a sheet that can be made again.
std::function<int()> RandomSource(std::optional<uint32_t> seed) {
    // With a seed the generator is repeatable. It is held in a shared_ptr so that every copy of
    // the returned function advances one shared state.
    auto generator = std::make_shared<std::mt19937>(seed ? *seed : std::random_device{}());
    return [generator] { return std::uniform_int_distribution<int>(0, 32767)(*generator); };
}

// The problem file's bytes: the sheet's twelve records, whatever followed them in the old file.
std::string ProblemFileBytes(const zotal::CheckingSheetFile& sheet) {
    std::string records;
    const bool subtracts = sheet.variant->Subtracts();
    const bool threeRows = sheet.variant->ThreeRows[static_cast<std::size_t>(sheet.level)];
    for (const zotal::ColumnProblem& c : sheet.problems) {
        zotal::Problem p;
        p.Top = static_cast<int32_t>(c.Top);
        p.Bottom = static_cast<int32_t>(c.Bottom);
        p.Third = static_cast<int32_t>(c.Third);
        // Subtraction keeps Top - Bottom, and addition adds Third only on a three-row level. For
        // example, 345 and 127 give 218 when subtracting, while 12, 34 and 5 give 51 on a
        // three-row addition level.
        p.Result = subtracts ? p.Top - p.Bottom : p.Top + p.Bottom + (threeRows ? p.Third : 0);
        records += zotal::ProblemRecord(*sheet.variant, p);
    }
    return records;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char keeps bytes above 127 away from a negative argument to
        // tolower.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Empty when written, else why not.
std::string Written(zotal::FileReplacement file) {
    // A fault from preparing the replacement is reported without committing. Otherwise the result
    // of Commit decides, and the message reads "PATH: fault text".
    const zotal::FileFault fault =
        file.Fault() != zotal::FileFault::None ? file.Fault() : file.Commit();
    if (fault == zotal::FileFault::None) {
        return {};
    }
    return PathText(file.Path()) + ": " + std::string(zotal::FaultText(fault));
}

}  // namespace

// Uppercasing first means "zosubh" and "ZOSUBH" find the same variant.
const zotal::Variant* ProgramNamed(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return zotal::FindVariant(upper);
}

CommandResult MakeCheckingSheet(const std::vector<ChildReport>& children,
                                const CheckingSheetRequest& request) {
    const zotal::Variant& variant = *request.variant;
    const std::string program(variant.ProgramName);
    std::error_code error;
    // The error_code overload makes an unreadable path count as "no such folder" instead of
    // throwing.
    if (!std::filesystem::is_directory(request.to, error)) {
        return Trouble(PathText(request.to) + ": no such folder");
    }
    // A level is checked only when one was given. With LevelCount 6, levels 0 to 5 pass, and
    // --level 6 says "has levels 0 to 5".
    if (request.level && (*request.level < 0 || *request.level >= variant.LevelCount)) {
        return Trouble("--level " + std::to_string(*request.level) + ": " + program +
                       " has levels 0 to " + std::to_string(variant.LevelCount - 1));
    }
    const auto child = std::find_if(children.begin(), children.end(),
                                    [&](const ChildReport& c) { return c.child == request.child; });
    // A child missing from the reports and a child with no state in this program both end with
    // status 1.
    const ProgramState* state = child != children.end() ? StateFor(*child, program) : nullptr;
    if (state == nullptr) {
        return {1, {}, "nothing to check: no answers of " + request.child + " in " + program};
    }
    const std::vector<zotal::Procedure> candidates =
        zotal::CheckingCandidates(child->answers, variant.operation);
    if (candidates.empty()) {
        return {1,
                {},
                "nothing to check: no faulty procedure explains " + request.child +
                    "'s answers in " + program + " better than the right one"};
    }

    zotal::CheckingSheetFile sheet;
    sheet.variant = &variant;
    // The requested level, or else the last level the child used in this program.
    sheet.level = static_cast<int16_t>(request.level.value_or(state->lastLevel));
    const std::function<int()> random = RandomSource(request.seed);
    sheet.problems = zotal::ChooseCheckingSheet(candidates, variant, sheet.level, random);
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    // Never from the seeded source: two sheets made with one seed in one second are two sheets.
    sheet.id = zotal::NewCheckingSheetId(now, std::random_device{}());

    CommandResult result;
    std::string checking;
    // Builds the list of procedure ids joined by ", " for the first line of output.
    for (const zotal::Procedure p : candidates) {
        checking += (checking.empty() ? "" : ", ") + std::string(zotal::ProcedureId(p));
    }
    result.said.push_back("Checking worksheet " + sheet.id + " for " + request.child + " in " +
                          program + " at " + SheetLevelText(sheet) + ": it checks " + checking +
                          ".");

    const std::filesystem::path problemFile = request.to / std::string(variant.ProblemFile);
    const std::filesystem::path previous =
        request.to / (std::string(variant.ProblemFile) + ".previous");
    const std::filesystem::path sideFile = request.to / zotal::CheckingSheetFileName(variant);
    const std::string records = ProblemFileBytes(sheet);

    std::string why;
    // Reads at most 1 << 20 = 1048576 bytes of the current problem file. When no file is there,
    // `old` is empty and no ".previous" copy is made.
    const auto old = zotal::ReadFilePrefix(problemFile, 1 << 20);
    if (old) {
        // The old file is copied first, so a failure here returns before the side file or the
        // problems are touched.
        why = Written(zotal::FileReplacement(previous, *old));
        if (!why.empty()) {
            return Trouble("the problem file was not kept, nothing was written: " + why);
        }
    }
    why = Written(zotal::FileReplacement(sideFile, zotal::FormatCheckingSheetFile(sheet)));
    if (!why.empty()) {
        return Trouble("nothing was written: " + why);
    }
    // With an old file, the records overwrite only its first bytes. For example, with an old file
    // of 5000 bytes and 1200 bytes of records, bytes 0 to 1199 are replaced and the rest stays,
    // while a shorter old file grows to the records' size. Without an old file, the file is the
    // records alone.
    why =
        old ? Written(zotal::FileReplacement(problemFile,
                                             [&records](std::string& file) {
                                                 file.resize(std::max(file.size(), records.size()));
                                                 file.replace(0, records.size(), records);
                                             }))
            : Written(zotal::FileReplacement(problemFile, records));
    if (!why.empty()) {
        return Trouble("the problems were not written: " + why);
    }
    result.said.push_back(
        "Problems written to " + PathText(problemFile) +
        (old ? "; the previous problem file is kept as " + PathText(previous) + "."
             : "; there was no problem file before."));
    result.said.push_back("Marked as a checking worksheet by " + PathText(sideFile) + ".");

    // Called only after all three files are written, so an early return never triggers it.
    if (request.beforeDrawing) {
        request.beforeDrawing();
    }
    SheetPage page{request.child, QDate::currentDate(), sheet};
    QString pdf = request.pdf;
    if (pdf.isEmpty()) {
        // The default printer is tried only when no PDF was asked for.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (!printer.isNull()) {
            QPrinter device(printer, QPrinter::HighResolution);
            device.setDocName(QStringLiteral("Zotal.xxx"));
            if (DrawCheckingSheet(device, page).result != PrintResult::Printed) {
                return Trouble("the sheet could not be printed on " +
                               printer.printerName().toStdString());
            }
            result.said.push_back("Printed on " + printer.printerName().toStdString() + ".");
        } else {
            // With no printer, the page falls back to a PDF in the target folder named after the
            // lowercased program, for example "zosubh-checking-sheet.pdf".
            pdf = QString::fromStdString(
                PathText(request.to / (Lowercase(program) + "-checking-sheet.pdf")));
        }
    }
    // Runs for a requested PDF or the fallback. After a printed page `pdf` is still empty, so the
    // sheet is never both printed and saved.
    if (!pdf.isEmpty()) {
        const PdfOutcome saved =
            SavePdf(pdf, QStringLiteral("Checking worksheet"),
                    [&page](QPagedPaintDevice& device) { return DrawCheckingSheet(device, page); });
        if (saved.result != PdfResult::Saved) {
            return Trouble("the sheet was not saved as " + pdf.toStdString() + ": " +
                           saved.why.toStdString());
        }
        result.said.push_back("Saved as " + pdf.toStdString() + " to print.");
    }
    result.said.push_back("Type the answers in with Paperwork Correct in " + program + " set to " +
                          SheetLevelText(sheet) +
                          " (not Paperwork Print, which picks new problems).");
    return result;
}

}  // namespace report
