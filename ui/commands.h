#pragma once

// The program's command numbers, under the name the windows and resources use.

#include "core/command_ids.h"

namespace ui {
namespace commands = zotal::commands;
}  // namespace ui
