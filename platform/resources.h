#pragma once

// The program's resources as data: string table, menus, key tables and dialog templates,
// registered once at start-up and looked up by number or name. Pictures and help files are
// bundled with Qt's resource system (":/pictures/<n>.svg", ":/help/<file>").

#include <map>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text;  // '&' marks the mnemonic
    int command = 0;
};

// A key is one character ("t", "T", "1") or a name: "Enter", "Backspace", "Escape", "Tab".
struct KeyBinding {
    std::string key;
    int command = 0;
};
using KeyTable = std::vector<KeyBinding>;

enum class ControlKind { PushButton, Edit, ListBox };

namespace control_style {
inline constexpr unsigned TabStop = 1;
inline constexpr unsigned Border = 2;
inline constexpr unsigned VerticalScroll = 4;
inline constexpr unsigned Notify = 8;
inline constexpr unsigned Sorted = 16;
inline constexpr unsigned Default = 32;  // the default push button
}  // namespace control_style

// Places and sizes in dialog units; one dialog unit is two reference pixels.
struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::PushButton;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    unsigned style = 0;
};

struct DialogTemplate {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls;
};

inline constexpr int DialogUnit = 2;  // reference pixels per dialog unit

class Resources {
  public:
    static Resources& Instance();

    void AddString(int number, std::string text);
    // Empty when the program has no string of that number.
    std::string String(int number) const;
    // The same as the user reads it: translated (context "Resources"), as one-byte text.
    std::string ShownString(int number) const;

    void AddMenu(const std::string& name, std::vector<MenuItem> items);
    const std::vector<MenuItem>* Menu(const std::string& name) const;

    void AddKeyTable(const std::string& name, KeyTable table);
    const KeyTable* FindKeyTable(const std::string& name) const;

    void AddDialog(const std::string& name, DialogTemplate dialog);
    const DialogTemplate* Dialog(const std::string& name) const;

    void Clear();

  private:
    std::map<int, std::string> strings_;
    std::map<std::string, std::vector<MenuItem>> menus_;
    std::map<std::string, KeyTable> keyTables_;
    std::map<std::string, DialogTemplate> dialogs_;
};

}  // namespace platform
