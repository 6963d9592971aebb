#pragma once

// Random (version 4) UUIDs for records, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex,
// from the system's random source: records made on many machines never share one.

#include <string>

namespace history {

std::string NewUuid();

// Random bytes as lower-case hex, `bytes` of them.
std::string RandomHex(std::size_t bytes);

}  // namespace history
