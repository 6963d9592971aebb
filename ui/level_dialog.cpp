/*
 * Builds the options dialog from the variant and three tables: one radio button per level, one per
 * mode in the engine's mode order, and one check box per switch. SetupWindow copies the engine's
 * shown options into the controls, and Choices reads them back into an OptionChoices. Save or Exit
 * hands that to zotal::ApplyOptions and then closes the dialog. Each switch carries a pointer to
 * its OptionChoices field, so one loop both loads and reads every box.
 */
#include "level_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "commands.h"
#include "core/modes.h"
#include "core/program.h"
#include "core/settings_file.h"
#include "platform/message_box.h"
#include "platform/translated.h"
#include "shown_texts.h"

namespace ui {

namespace {

// Three columns with room between them: the longest texts ("11-999, 3 Rows", "Standard Test",
// "Subtract Wrong Answer") at their full size inside their frames, clear of their neighbours.
constexpr int GroupWidth = 130;
constexpr int ChoiceWidth = 115;
// Worked out: the level group spans x 20 to 150, the mode group 160 to 290 and the switches 300 to
// 470, leaving ten units between neighbours.
constexpr int ModeX = 160;
constexpr int SwitchX = 300;
constexpr int SwitchWidth = 170;

// The mode buttons, in the order of the engine's table of modes.
constexpr std::array<int, zotal::DrillModes.size()> ModeButtonIds{
    commands::ModeTutorial, commands::ModeDrill, commands::ModeTest, commands::ModeStandard};

// One switch: its command id, its label, the OptionChoices field it shows and sets, and its height
// in the switch column, twenty units apart from y 60.
struct SwitchBox {
    int id;
    const char* text;  // English, padded to 21 characters; translated as made
    bool zotal::OptionChoices::*field;
    int y;
};
// QT_TRANSLATE_NOOP only marks the labels for the translation tools; Translate turns them into the
// shown text when the boxes are made.
const std::array<SwitchBox, 6> SwitchBoxes{{
    {commands::SubtractWrong, QT_TRANSLATE_NOOP("Options", "Subtract Wrong Answer"),
     &zotal::OptionChoices::SubtractWrong, 60},
    {commands::DivideByTime, QT_TRANSLATE_NOOP("Options", "Divide by Time       "),
     &zotal::OptionChoices::DivideByTime, 80},
    {commands::DeductLookup, QT_TRANSLATE_NOOP("Options", "Deduct for Lookup    "),
     &zotal::OptionChoices::DeductLookup, 100},
    {commands::DeductPicture, QT_TRANSLATE_NOOP("Options", "Deduct for Picture   "),
     &zotal::OptionChoices::DeductPicture, 120},
    {commands::DeductAnswer, QT_TRANSLATE_NOOP("Options", "Deduct for Answer    "),
     &zotal::OptionChoices::DeductAnswer, 140},
    //: "Vodiv Ororo" is the picture break's name: it stays as it is.
    {commands::NoBreak, QT_TRANSLATE_NOOP("Options", "No Vodiv Ororo       "),
     &zotal::OptionChoices::NoBreak, 160},
}};

QString Translate(const char* english) {
    return QCoreApplication::translate("Options", english);
}

}  // namespace

TLevelDialog::TLevelDialog(platform::ControlHost* parent, AppContext& context)
    : TDialog(parent, "ZOLEVEL_DLG"), context_(context) {
    setAccessibleName(QCoreApplication::translate("Options", "Options"));
    // NameLength + 1 is also the length Choices passes to GetText, so making the edit and reading
    // it back use the same room.
    name_ = std::make_unique<platform::TEdit>(*this, commands::NameEdit, NameLength + 1);
    if (auto* edit = qobject_cast<QLineEdit*>(name_->Widget())) {
        edit->setPlaceholderText(QCoreApplication::translate("Options", "Name"));
        edit->setAccessibleName(QCoreApplication::translate("Options", "Name"));
    }

    const zotal::Variant& variant = *context.program.variant;
    levelGroup_ = std::make_unique<platform::TGroupBox>(
        *this, commands::LevelGroup, QCoreApplication::translate("Options", "Level"), 20, 40,
        GroupWidth, 200);
    // Each level gets the id FirstLevel + level and stands twenty units below the previous one;
    // level 3, for example, sits at y 120.
    for (int level = 0; level < variant.LevelCount; ++level) {
        const auto label = variant.LevelLabels[static_cast<std::size_t>(level)];
        levels_.push_back({std::make_unique<platform::TRadioButton>(
                               *this, commands::FirstLevel + level, ShownLevel(label), 30,
                               60 + 20 * level, ChoiceWidth, 17, levelGroup_.get()),
                           level});
    }

    modeGroup_ = std::make_unique<platform::TGroupBox>(
        *this, commands::ModeGroup, QCoreApplication::translate("Options", "Mode"), ModeX, 40,
        GroupWidth, 120);
    // ModeButtonIds and DrillModes share their index, so button i carries the letter of the
    // engine's mode i as its value.
    for (std::size_t i = 0; i < ModeButtonIds.size(); ++i) {
        const zotal::ModeName& mode = zotal::DrillModes[i];
        const int y = 60 + 20 * static_cast<int>(i);
        modes_.push_back({std::make_unique<platform::TRadioButton>(
                              *this, ModeButtonIds[i], ShownMode(mode.name), ModeX + 10, y,
                              ChoiceWidth, 17, modeGroup_.get()),
                          mode.letter});
    }

    for (const SwitchBox& s : SwitchBoxes) {
        switches_.push_back({std::make_unique<platform::TCheckBox>(*this, s.id, Translate(s.text),
                                                                   SwitchX, s.y, SwitchWidth, 17),
                             s.field});
    }
}

void TLevelDialog::SetupWindow() {
    const zotal::OptionChoices shown = zotal::ShownOptions(context_.program);
    name_->SetText(shown.name);
    for (Choice& c : levels_) {
        if (shown.level == c.value) {
            c.control->Check();
        }
    }
    for (Choice& c : modes_) {
        if (shown.mode == c.value) {
            c.control->Check();
        }
    }
    for (Switch& s : switches_) {
        // Each box is cleared before it is set from its field, so a box still checked from an
        // earlier showing follows the engine's value.
        s.box->Uncheck();
        if (shown.*(s.field)) {
            s.box->Check();
        }
    }
}

zotal::OptionChoices TLevelDialog::Choices() const {
    zotal::OptionChoices choices;
    choices.name = name_->GetText(NameLength + 1);
    for (const Choice& c : levels_) {
        // Only a checked button (GetCheck 1) writes its value; when none is checked the field
        // keeps its OptionChoices default, and when several are, the last one wins.
        if (c.control->GetCheck() == 1) {
            choices.level = static_cast<int16_t>(c.value);
        }
    }
    for (const Choice& c : modes_) {
        if (c.control->GetCheck() == 1) {
            choices.mode = static_cast<char>(c.value);
        }
    }
    for (const Switch& s : switches_) {
        choices.*(s.field) = s.box->GetCheck() == 1;
    }
    return choices;
}

void TLevelDialog::Apply(zotal::OptionsButton button) {
    const zotal::FileFault fault = zotal::ApplyOptions(context_.program, Choices(), button);
    if (fault != zotal::FileFault::None) {
        // Said at once: otherwise the next start silently lacks the teacher's choices.
        const std::filesystem::path file =
            std::filesystem::absolute(zotal::DataFile(context_.program, zotal::SettingsFileName));
        const std::string_view cause = zotal::FaultText(fault);
        platform::MessageBox(
            this,
            QCoreApplication::translate(
                "Options", "The settings were not saved: %1 %2. They apply until the program ends.")
                .arg(QString::fromStdString(file.string()),
                     platform::Translated("FileFault", cause)),
            QCoreApplication::translate("Options", "Options"));
    }
    // The dialog closes after Save or Exit whether or not the fault message was shown.
    CloseWindow();
}

// Only Save and Exit reach Apply; any other id leaves the dialog open.
void TLevelDialog::Command(int id) {
    if (id == commands::Save) {
        Apply(zotal::OptionsButton::Save);
    } else if (id == commands::ExitDialog) {
        Apply(zotal::OptionsButton::Exit);
    }
}

}  // namespace ui
