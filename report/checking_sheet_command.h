#pragma once

// `zotal-report --checking-sheet NAME --program zosubh|zoaddh --to FOLDER [--level L] [--seed N]
// [--pdf FILE]`: a checking worksheet for one child, made from her answers. It chooses the
// twelve problems (core/checking_sheet.h) at her last level in that program (or L), writes them
// into FOLDER as the program's problem file, keeping the file that was there as
// "subprob.$$$.previous" ("addprob.$$$.previous"), writes the side file that marks them as the
// sheet (core/checking_sheet_file.h), and prints the page: on the default printer when there is
// one, else (or with --pdf) as a PDF. Every file is replaced whole, never through a link.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_report.h"
#include "core/variant.h"

namespace report {

struct CheckingSheetRequest {
    std::string child;
    const zotal::Variant* variant = &zotal::Subtraction;
    std::filesystem::path to;
    std::optional<int> level;
    std::optional<uint32_t> seed;  // the same seed and answers choose the same problems
    // Where the PDF goes; empty: the default printer, or without one "zosubh-checking-sheet.pdf"
    // in `to`.
    QString pdf;
    // Called once nothing stands in the way, before the page is drawn: a command-line run makes
    // its application there, so that a run that ends early says only its one line.
    std::function<void()> beforeDrawing;
};

struct CommandResult {
    int status = 0;                 // 0 done, 1 nothing to check, 2 trouble
    std::vector<std::string> said;  // for standard output
    std::string error;              // one line for standard error, when status is not 0
};

// The program named on the command line ("zosubh", "ZOADDH"), or null.
const zotal::Variant* ProgramNamed(const std::string& name);

CommandResult MakeCheckingSheet(const std::vector<ChildReport>& children,
                                const CheckingSheetRequest& request);

}  // namespace report
