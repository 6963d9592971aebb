#pragma once

// Leaving worksheet correction: mode 'P' lives in memory only, and the drill, the options and
// printing each begin by putting back the mode stored in the settings record. It does not read
// or write the settings file.

namespace zotal {

struct Program;

// In mode 'P', the mode as last read from or written to the settings record, whatever letter
// that is; any other mode stays.
void RestoreStoredMode(Program& program);

}  // namespace zotal
