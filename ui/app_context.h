#pragma once

// What the windows of one running program share: the engine's records and the program-wide
// drawing resources. Both outlive every window.

#include "core/program.h"
#include "drawing_resources.h"

namespace ui {

struct AppContext {
    zotal::Program& program;
    DrawingResources& drawing;
};

}  // namespace ui
