// The checking sheet's side file on any bytes: what it reads is a sheet the report could have
// written (twelve problems a problem file can hold, an id that forges no stored source), which
// reads back the same once written again; and comparing it with the same bytes taken as a problem
// file never reads beyond them.

#include <string>

#include "core/checking_sheet_file.h"
#include "core/problem_file.h"
#include "fuzz_check.h"

using zotal::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace zotal;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto sheet = ParseCheckingSheetFile(text);
    if (!sheet) {
        return 0;
    }
    Check(IsCheckingSheetId(sheet->id));
    Check(sheet->problems.size() == static_cast<std::size_t>(WorksheetSize));
    Check(sheet->level >= 0 && sheet->level < sheet->variant->LevelCount);
    for (const ColumnProblem& p : sheet->problems) {
        Check(p.Top >= 0 && p.Bottom >= 0 && p.Third >= 0);
        Check(!sheet->variant->Subtracts() || (p.Top >= p.Bottom && p.Third == 0));
    }
    const auto again = ParseCheckingSheetFile(FormatCheckingSheetFile(*sheet));
    Check(again && again->id == sheet->id && again->variant == sheet->variant &&
          again->level == sheet->level);
    for (std::size_t i = 0; i < sheet->problems.size(); ++i) {
        Check(again->problems[i].Top == sheet->problems[i].Top &&
              again->problems[i].Bottom == sheet->problems[i].Bottom &&
              again->problems[i].Third == sheet->problems[i].Third);
    }
    ProblemFileHolds(*sheet->variant, text, sheet->problems);
    return 0;
}
