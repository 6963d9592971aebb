#include "common_resources.h"

#include <cctype>

#include "platform/resources.h"

namespace programs {

namespace {

using platform::ControlKind;
using platform::KeyTable;
namespace style = platform::control_style;

KeyTable MainKeys() {
    return {{"Enter", 103}, {"T", 103}, {"t", 103}, {"P", 104}, {"p", 104}, {"C", 105}, {"c", 105},
            {"H", 106},     {"h", 106}, {"O", 167}, {"o", 167}, {"Q", 101}, {"q", 101}};
}

KeyTable TutorKeys(char markKey) {
    KeyTable keys{{"Enter", 114}, {"Backspace", 126}};
    for (int digit = 1; digit <= 9; ++digit) {
        keys.push_back({std::string(1, static_cast<char>('0' + digit)), 114 + digit});
    }
    keys.push_back({"0", 124});
    const std::array<std::pair<char, int>, 9> letters{{{markKey, 125},
                                                       {'l', 126},
                                                       {'e', 107},
                                                       {'n', 108},
                                                       {'k', 109},
                                                       {'a', 110},
                                                       {'s', 111},
                                                       {'t', 112},
                                                       {'p', 113}}};
    for (const auto& [letter, command] : letters) {
        keys.push_back({std::string(1, letter), command});
        keys.push_back({std::string(1, static_cast<char>(std::toupper(letter))), command});
    }
    return keys;
}

platform::DialogTemplate LevelDialog() {
    return {13,
            27,
            240,
            153,
            {{142, ControlKind::Edit, "", 143, 103, 64, 12, style::Border | style::TabStop},
             {164, ControlKind::PushButton, "SAVE", 203, 127, 32, 12, style::TabStop},
             {165, ControlKind::PushButton, "EXIT", 203, 139, 32, 12, style::TabStop}}};
}

platform::DialogTemplate TableDialog() {
    return {130,
            30,
            90,
            150,
            {{128, ControlKind::PushButton, "OK", 58, 132, 32, 12, style::TabStop},
             {141, ControlKind::ListBox, "", 8, 8, 61, 114,
              style::Border | style::VerticalScroll | style::Notify | style::Sorted}}};
}

}  // namespace

void RegisterCommonResources(const zotal::Variant& variant) {
    platform::Resources& resources = platform::Resources::Instance();
    resources.AddMenu("COMMANDS", {{"&Tutorial", 103},
                                   {"&Paperwork Print", 104},
                                   {"Paperwork &Correct", 105},
                                   {"&Help", 106},
                                   {"&Options", 167},
                                   {"&Quit", 101}});
    resources.AddKeyTable("MAINWIND", MainKeys());
    resources.AddKeyTable("TUTWIND", TutorKeys(variant.MarkKey));
    resources.AddDialog("ZOLEVEL_DLG", LevelDialog());
    resources.AddDialog("ZOTABLE_DLG", TableDialog());
}

}  // namespace programs
