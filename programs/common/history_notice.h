#pragma once

// What the answer history has to tell a person: its thread cannot interrupt a child's drill with
// a message, so it leaves the message in the data folder, and the next program start shows it
// once over the title window, then removes it.

#include <filesystem>

namespace programs {

// Shows the waiting message, if there is one, once the message loop runs.
void ShowHistoryNotice(const std::filesystem::path& dataFolder);

}  // namespace programs
