#include "level_dialog.h"

#include <QLineEdit>

#include "commands.h"
#include "core/problem_set.h"
#include "core/settings_file.h"

namespace ui {

namespace {

// Three columns with room between them: the longest texts ("11-999, 3 Rows", "Standard Test",
// "Subtract Wrong Answer") at their full size inside their frames, clear of their neighbours.
constexpr int GroupWidth = 130;
constexpr int ChoiceWidth = 115;
constexpr int ModeX = 160;
constexpr int SwitchX = 300;
constexpr int SwitchWidth = 170;

struct ModeButton {
    int id;
    const char* text;
    char mode;
    int y;
};
constexpr std::array<ModeButton, 4> ModeButtons{
    {{commands::ModeTutorial, "Tutorial", 'T', 60},
     {commands::ModeDrill, "Drill", 'D', 80},
     {commands::ModeTest, "Test", 'X', 100},
     {commands::ModeStandard, "Standard Test", 'S', 120}}};

struct SwitchBox {
    int id;
    const char* text;  // padded to 21 characters
    char zotal::Settings::*field;
    int y;
};
const std::array<SwitchBox, 6> SwitchBoxes{{
    {commands::SubtractWrong, "Subtract Wrong Answer", &zotal::Settings::SubtractWrong, 60},
    {commands::DivideByTime, "Divide by Time       ", &zotal::Settings::DivideByTime, 80},
    {commands::DeductLookup, "Deduct for Lookup    ", &zotal::Settings::DeductLookup, 100},
    {commands::DeductPicture, "Deduct for Picture   ", &zotal::Settings::DeductPicture, 120},
    {commands::DeductAnswer, "Deduct for Answer    ", &zotal::Settings::DeductAnswer, 140},
    {commands::NoBreak, "No Vodiv Ororo       ", &zotal::Settings::NoBreak, 160},
}};

}  // namespace

TLevelDialog::TLevelDialog(platform::ControlHost* parent, AppContext& context)
    : TDialog(parent, "ZOLEVEL_DLG"), context_(context) {
    name_ = std::make_unique<platform::TEdit>(*this, commands::NameEdit, NameLength + 1);
    if (auto* edit = qobject_cast<QLineEdit*>(name_->Widget())) {
        edit->setPlaceholderText(QStringLiteral("Name"));
    }

    const zotal::Variant& variant = *context.program.variant;
    levelGroup_ = std::make_unique<platform::TGroupBox>(*this, commands::LevelGroup, "Level", 20,
                                                        40, GroupWidth, 200);
    for (int level = 0; level < variant.LevelCount; ++level) {
        const auto label = variant.LevelLabels[static_cast<std::size_t>(level)];
        levels_.push_back({std::make_unique<platform::TRadioButton>(
                               *this, commands::FirstLevel + level, label, 30, 60 + 20 * level,
                               ChoiceWidth, 17, levelGroup_.get()),
                           level});
    }

    modeGroup_ = std::make_unique<platform::TGroupBox>(*this, commands::ModeGroup, "Mode", ModeX,
                                                       40, GroupWidth, 120);
    for (const ModeButton& b : ModeButtons) {
        modes_.push_back(
            {std::make_unique<platform::TRadioButton>(*this, b.id, b.text, ModeX + 10, b.y,
                                                      ChoiceWidth, 17, modeGroup_.get()),
             b.mode});
    }

    for (const SwitchBox& s : SwitchBoxes) {
        switches_.push_back({std::make_unique<platform::TCheckBox>(*this, s.id, s.text, SwitchX,
                                                                   s.y, SwitchWidth, 17),
                             s.field});
    }
}

void TLevelDialog::SetupWindow() {
    const zotal::Settings& settings = context_.program.settings;
    name_->SetText(zotal::Text(settings.Name));
    for (Choice& c : levels_) {
        if (c.value == settings.Level) {
            c.control->Check();
        }
    }
    for (Choice& c : modes_) {
        if (c.value == settings.Mode) {
            c.control->Check();
        }
    }
    for (Switch& s : switches_) {
        s.box->Uncheck();
        if (zotal::IsOn(settings.*(s.field))) {
            s.box->Check();
        }
    }
}

void TLevelDialog::ReadName() {
    zotal::SetText(context_.program.settings.Name, name_->GetText(NameLength + 1));
}

void TLevelDialog::ReadLevel() {
    int16_t level = 0;
    for (const Choice& c : levels_) {
        if (c.control->GetCheck() == 1) {
            level = static_cast<int16_t>(c.value);
        }
    }
    context_.program.settings.Level = level;
}

void TLevelDialog::ReadMode() {
    for (const Choice& c : modes_) {
        if (c.control->GetCheck() == 1) {
            context_.program.settings.Mode = static_cast<char>(c.value);
        }
    }
}

void TLevelDialog::ReadSwitches() {
    for (const Switch& s : switches_) {
        context_.program.settings.*(s.field) = s.box->GetCheck() == 1 ? 'Y' : 'N';
    }
}

void TLevelDialog::Apply(bool save) {
    zotal::Program& program = context_.program;
    ReadName();
    ReadLevel();
    ReadMode();
    // EXIT keeps the switches in the subtraction program and applies them in the addition one.
    if (save || !program.variant->Subtracts()) {
        ReadSwitches();
    }
    if (save) {
        zotal::SaveSettings(program);
    }
    zotal::BuildCaption(program);
    zotal::GenerateProblemSet(program);
    CloseWindow();
}

void TLevelDialog::Command(int id) {
    if (id == commands::Save) {
        Apply(true);
    } else if (id == commands::ExitDialog) {
        Apply(false);
    }
}

}  // namespace ui
