/*
 * Builds the title and the five publisher lines from looked-up strings, each cut to StringLimit
 * characters. The title then gets VersionText appended, so it can run past the limit.
 */
#include "startup_texts.h"

#include "program.h"

namespace zotal {

namespace {

std::string Limited(std::string_view text) {
    return std::string(text.substr(0, StringLimit));
}

}  // namespace

std::string MakeTitleText(std::string_view title) {
    return Limited(title) + std::string(VersionText);
}

void LoadStartupTexts(Program& program, const StringLookup& lookup) {
    program.TitleText = MakeTitleText(lookup(TitleString));
    for (int k = 1; k <= 5; ++k) {
        program.PublisherLines[static_cast<std::size_t>(k)] = Limited(lookup(TitleString + k));
    }
}

}  // namespace zotal
