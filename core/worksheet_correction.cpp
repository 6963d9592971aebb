/*
 * Reads the problem file, records its checking sheet, then enters correction mode with the current
 * problem at 0.
 */
#include "worksheet_correction.h"

#include "checking_sheet_file.h"
#include "modes.h"
#include "problem_file.h"
#include "program.h"

namespace zotal {

void StartWorksheetCorrection(Program& program) {
    ReadProblemFile(program);
    program.checkingSheetId = CheckingSheetInProblemFile(program);
    program.settings.Mode = CorrectionMode;
    program.drill.Current = 0;
}

}  // namespace zotal
