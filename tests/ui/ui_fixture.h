#pragma once

// A running program for window tests: its resources, a fresh engine context with the test kit's
// clocks and random source, a data folder of its own, and the application object.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "kit/fake_sources.h"
#include "kit/temp_folder.h"
#include "platform/graphic.h"
#include "ui/drill_app.h"

namespace ui_test {

class ProgramFixture : public zotal::testing::FakeSources {
  public:
    explicit ProgramFixture(const zotal::Variant& variant);
    ~ProgramFixture();

    // Writes a settings file holding both default records, then `record` over this program's.
    void WriteSettingsFile(const std::string& ownRecord);
    std::string ReadFile(const std::string& name) const;
    std::filesystem::path Folder() const { return folder_.path(); }

    // Start-up as the program does it: texts, settings, problem set; not the message loop.
    void StartUp();

    zotal::Program program;
    ui::DrawingResources drawing;
    ui::AppContext context{program, drawing};
    std::unique_ptr<ui::TDrillApp> app;

    std::vector<std::pair<QString, QString>> messages;  // message boxes shown (text, caption)

  private:
    zotal::testing::TempFolder folder_;
};

// A 100-byte settings record (the newline included): switches, mode, level, name.
std::string SettingsRecord(const std::string& switches, char mode, int level,
                           const std::string& name, char noBreak = 'N');

// Texts of the draws in `record` whose text is not blank, in order.
std::vector<std::string> DrawnTexts(const std::vector<platform::DrawItem>& record);

}  // namespace ui_test
