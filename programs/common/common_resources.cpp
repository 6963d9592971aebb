/*
 * Builds the resource tables both programs share and registers them with the Resources singleton
 * under fixed names: the "COMMANDS" menu, the "MAINWIND" and "TUTWIND" key tables, and the
 * "ZOLEVEL_DLG" and "ZOTABLE_DLG" dialog templates. A key table pairs a key name with a command,
 * and each letter is listed in both cases so either works. Only the tutor table depends on the
 * program, through the variant's mark key. Each program's resource function calls
 * RegisterCommonResources before RunProgram, so these names are present before anything looks them
 * up.
 */
#include "common_resources.h"

#include <QtGlobal>
#include <cctype>

#include "platform/resources.h"
#include "ui/commands.h"

namespace programs {

namespace {

namespace cmd = ui::commands;
using platform::ControlKind;
using platform::KeyTable;
namespace style = platform::control_style;

// Each menu command gets its underlined letter in upper and lower case, and Enter also starts
// Tutorial.
KeyTable MainKeys() {
    return {{"Enter", cmd::Tutorial},
            {"T", cmd::Tutorial},
            {"t", cmd::Tutorial},
            {"P", cmd::PaperworkPrint},
            {"p", cmd::PaperworkPrint},
            {"C", cmd::PaperworkCorrect},
            {"c", cmd::PaperworkCorrect},
            {"H", cmd::Help},
            {"h", cmd::Help},
            {"O", cmd::Options},
            {"o", cmd::Options},
            {"Q", cmd::Quit},
            {"q", cmd::Quit}};
}

// Holds Enter and Backspace, the digits 1 to 9 and then 0, and nine letters in both cases: 2 + 10
// + 18 = 30 entries. For example, a mark key 'm' adds "m" and "M", both for Mark.
KeyTable TutorKeys(char markKey) {
    KeyTable keys{{"Enter", cmd::Check}, {"Backspace", cmd::Clear}};
    for (int digit = 1; digit <= 9; ++digit) {
        keys.push_back({std::string(1, static_cast<char>('0' + digit)), cmd::DigitCommand(digit)});
    }
    keys.push_back({"0", cmd::DigitCommand(0)});
    // The array's size, 9, must equal the number of pairs listed, and the first pair is the
    // variant's own mark key.
    const std::array<std::pair<char, int>, 9> letters{{{markKey, cmd::Mark},
                                                       {'l', cmd::Clear},
                                                       {'e', cmd::Exit},
                                                       {'n', cmd::New},
                                                       {'k', cmd::Key},
                                                       {'a', cmd::Answer},
                                                       {'s', cmd::Nothing},
                                                       {'t', cmd::Table},
                                                       {'p', cmd::Picture}}};
    for (const auto& [letter, command] : letters) {
        keys.push_back({std::string(1, letter), command});
        keys.push_back({std::string(1, static_cast<char>(std::toupper(letter))), command});
    }
    return keys;
}

platform::DialogTemplate LevelDialog() {
    return {
        13,
        27,
        240,
        153,
        {{cmd::NameEdit, ControlKind::Edit, "", 143, 103, 64, 12, style::Border | style::TabStop},
         {cmd::Save, ControlKind::PushButton, QT_TRANSLATE_NOOP("Resources", "SAVE"), 203, 127, 32,
          12, style::TabStop},
         {cmd::ExitDialog, ControlKind::PushButton, QT_TRANSLATE_NOOP("Resources", "EXIT"), 203,
          139, 32, 12, style::TabStop}}};
}

platform::DialogTemplate TableDialog() {
    return {130,
            30,
            90,
            150,
            {{cmd::TableOk, ControlKind::PushButton, QT_TRANSLATE_NOOP("Resources", "OK"), 58, 132,
              32, 12, style::TabStop},
             {cmd::TableList, ControlKind::ListBox, "", 8, 8, 61, 114,
              style::Border | style::VerticalScroll | style::Notify | style::Sorted}}};
}

}  // namespace

// The texts are English; the kit shows them translated in the context "Resources". The menu
// keeps the keys of "MAINWIND": a translation underlines a letter whose key does the same
// command, or none.
void RegisterCommonResources(const zotal::Variant& variant) {
    // One shared registry. Everything added below sits beside the strings that each program adds
    // afterwards.
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddMenu(
        "COMMANDS", {{QT_TRANSLATE_NOOP("Resources", "&Tutorial"), cmd::Tutorial},
                     {QT_TRANSLATE_NOOP("Resources", "&Paperwork Print"), cmd::PaperworkPrint},
                     {QT_TRANSLATE_NOOP("Resources", "Paperwork &Correct"), cmd::PaperworkCorrect},
                     {QT_TRANSLATE_NOOP("Resources", "&Help"), cmd::Help},
                     {QT_TRANSLATE_NOOP("Resources", "&Options"), cmd::Options},
                     {QT_TRANSLATE_NOOP("Resources", "&Quit"), cmd::Quit}});
    resources.AddKeyTable("MAINWIND", MainKeys());
    resources.AddKeyTable("TUTWIND", TutorKeys(variant.MarkKey));
    resources.AddDialog("ZOLEVEL_DLG", LevelDialog());
    resources.AddDialog("ZOTABLE_DLG", TableDialog());
}

}  // namespace programs
