#pragma once

// A fresh folder under the system's temporary folder, named after the running test and removed
// with everything in it (also what a test left read-only).

#include <filesystem>

namespace zotal::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace zotal::testing
