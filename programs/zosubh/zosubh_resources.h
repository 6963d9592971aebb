#pragma once

namespace programs {

// The subtraction program's resources: its strings and help file, and the shared ones.
void RegisterZosubhResources();

}  // namespace programs
