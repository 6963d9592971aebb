/*
 * Makes a uniquely named directory for the current test under the system temporary directory, and
 * on destruction deletes it with its contents.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zotal::testing {

TempFolder::TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = "zotal";
    if (info != nullptr) {
        stem += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    // Parameterized test names contain '/', which would otherwise make nested paths.
    for (char& c : stem) {
        if (c == '/') {
            c = '-';
        }
    }
    const auto base = std::filesystem::temp_directory_path();
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // create_directory answers false when the name exists, so the counter climbs until a new one
    // is made.
    for (unsigned n = 0;; ++n) {
        path_ = base / (stem + "-" + std::to_string(ticks) + "-" + std::to_string(n));
        if (std::filesystem::create_directory(path_)) {
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Adding owner permissions first lets remove_all enter and empty this folder even if a test
    // made it read-only.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zotal::testing
