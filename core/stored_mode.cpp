/*
 * Puts back the mode from FileRecord's mode byte, but only while the mode is 'P'.
 */
#include "stored_mode.h"

#include "program.h"
#include "settings_file.h"

namespace zotal {

void RestoreStoredMode(Program& program) {
    Settings& s = program.settings;
    if (s.Mode == 'P') {
        s.Mode = s.FileRecord[settings_record::Mode];
    }
}

}  // namespace zotal
