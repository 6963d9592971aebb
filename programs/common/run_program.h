#pragma once

// The whole start-up of either program, up to its exit status: Qt, the engine's records, the
// answer history behind the engine's record sink, the application object and its message loop.

#include "core/variant.h"

namespace programs {

int RunProgram(const zotal::Variant& variant, int argc, char** argv);

}  // namespace programs
