/*
 * Keeps the program's strings, menus, key tables and dialog templates in four maps, on one
 * instance for the whole process. Adding under a key that is already present replaces the earlier
 * entry. Lookups of menus, key tables and dialogs return pointers into the maps, null when absent,
 * while strings come back as copies, empty when absent.
 */
#include "resources.h"

#include "translated.h"

namespace platform {

namespace {

// Shared by every lookup: the address of the stored value, or null.
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Created on the first call, then shared by the whole process.
Resources& Resources::Instance() {
    static Resources resources;
    return resources;
}

void Resources::AddString(int number, std::string text) {
    strings_[number] = std::move(text);
}

std::string Resources::String(int number) const {
    const std::string* text = Find(strings_, number);
    return text == nullptr ? std::string() : *text;
}

std::string Resources::ShownString(int number) const {
    const std::string english = String(number);
    // An absent string stays empty rather than being looked up for translation.
    return english.empty() ? english : TranslatedLatin1("Resources", english);
}

void Resources::AddMenu(const std::string& name, std::vector<MenuItem> items) {
    menus_[name] = std::move(items);
}

const std::vector<MenuItem>* Resources::Menu(const std::string& name) const {
    return Find(menus_, name);
}

void Resources::AddKeyTable(const std::string& name, KeyTable table) {
    keyTables_[name] = std::move(table);
}

const KeyTable* Resources::FindKeyTable(const std::string& name) const {
    return Find(keyTables_, name);
}

void Resources::AddDialog(const std::string& name, DialogTemplate dialog) {
    dialogs_[name] = std::move(dialog);
}

const DialogTemplate* Resources::Dialog(const std::string& name) const {
    return Find(dialogs_, name);
}

// Pointers given out by Menu, FindKeyTable and Dialog no longer hold after this.
void Resources::Clear() {
    strings_.clear();
    menus_.clear();
    keyTables_.clear();
    dialogs_.clear();
}

}  // namespace platform
