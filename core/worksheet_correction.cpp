#include "worksheet_correction.h"

#include "modes.h"
#include "problem_file.h"
#include "program.h"

namespace zotal {

void StartWorksheetCorrection(Program& program) {
    ReadProblemFile(program);
    program.settings.Mode = CorrectionMode;
    program.drill.Current = 0;
}

}  // namespace zotal
