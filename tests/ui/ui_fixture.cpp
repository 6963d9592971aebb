/*
 * Builds a running test program for one variant. SettingsRecord lays out a settings record, and
 * ProgramFixture registers that variant's resources, points the program at a private data folder,
 * records message boxes in `messages` and creates the application. WriteSettingsFile puts its file
 * in that same folder. DrawnTexts reduces recorded draws to label texts.
 */
#include "ui_fixture.h"

#include <QApplication>
#include <fstream>
#include <sstream>

#include "platform/message_box.h"
#include "platform/resources.h"
#include "ui/shown_texts.h"
#include "zoaddh_resources.h"
#include "zosubh_resources.h"

namespace ui_test {

std::string SettingsRecord(const std::string& switches, char mode, int level,
                           const std::string& name, char noBreak) {
    // The record starts zero-filled, so every byte not set below, such as 41 to 98, stays '\0'.
    std::string record(100, '\0');
    record.replace(0, 5, switches.substr(0, 5));
    record[5] = mode;
    char number[8];
    // The level is right-aligned in two characters, so 3 gives " 3". Only those two bytes are
    // copied.
    std::snprintf(number, sizeof number, "%2d", level);
    record.replace(6, 2, number, 2);
    record.replace(8, 3, " 10");
    record.replace(11, std::min<std::size_t>(name.size(), 20), name.substr(0, 20));
    record[40] = noBreak;
    record[99] = '\n';
    return record;
}

ProgramFixture::ProgramFixture(const zotal::Variant& variant) : program(variant) {
    platform::Resources::Instance().Clear();
    if (variant.Subtracts()) {
        programs::RegisterZosubhResources();
    } else {
        programs::RegisterZoaddhResources();
    }
    program.dataFolder = folder_.path();
    Bind(program);
    // Each message box is stored as (text, caption) instead of being shown.
    platform::SetMessageBoxHandler([this](const QString& text, const QString& caption) {
        messages.emplace_back(text, caption);
    });
    app = std::make_unique<ui::TDrillApp>(context);
}

ProgramFixture::~ProgramFixture() {
    // The handler captures this fixture, so it is removed before teardown goes on.
    platform::SetMessageBoxHandler({});
    app.reset();
    QApplication::processEvents();
}

void ProgramFixture::WriteSettingsFile(const std::string& ownRecord) {
    // On disk a record is its first 99 bytes plus CRLF, 101 bytes. The file is 101 + 99 + 101 =
    // 301 bytes, and the 101 bytes at SettingsOffset are replaced by the own record.
    auto disk = [](const std::string& record) { return record.substr(0, 99) + "\r\n"; };
    const std::string defaults = disk(SettingsRecord("NNNNN", 'T', 0, ""));
    std::string file = defaults + std::string(99, '\0') + defaults;
    file.replace(static_cast<std::size_t>(program.variant->SettingsOffset), 101, disk(ownRecord));
    std::ofstream(folder_.path() / "zotal.$$$", std::ios::binary) << file;
}

std::string ProgramFixture::ReadFile(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void ProgramFixture::StartUp() {
    program.captionTexts = ui::ShownCaptionTexts(*program.variant);
    zotal::LoadStartupTexts(program,
                            [](int n) { return platform::Resources::Instance().ShownString(n); });
    zotal::ReadSettings(program);
    zotal::GenerateProblemSet(program);
}

std::vector<std::string> DrawnTexts(const std::vector<platform::DrawItem>& record) {
    std::vector<std::string> texts;
    for (const platform::DrawItem& item : record) {
        // Only label draws count, and labels that are blank or whitespace are skipped.
        if (item.kind == platform::GraphicKind::Label && !item.text.trimmed().isEmpty()) {
            texts.push_back(item.text.toStdString());
        }
    }
    return texts;
}

}  // namespace ui_test
