#pragma once

namespace programs {

// The addition program's resources: its strings and help file, and the shared ones.
void RegisterZoaddhResources();

}  // namespace programs
