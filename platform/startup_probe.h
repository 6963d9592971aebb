#pragma once

class QWidget;

namespace platform {

// For the start-up benchmark: when ZOTAL_STARTUP_PROBE is set, the first paint of `window`
// prints the process's resident memory and its threads ("rss-kb=N threads=N") and ends the
// message loop with status 0.
void InstallStartupProbe(QWidget* window);

}  // namespace platform
