/*
 * Checks that ComposeCaption joins an operation word, a level part and a mode part into one
 * caption. The English parts must give the engine's own captions, and parts of other lengths must
 * land where those lengths put them. The result is cut to 99 characters.
 */
#include "core/caption.h"

#include <gtest/gtest.h>

namespace zotal {
namespace {

// Parts of other lengths than the English ones, as a translation brings them (ISO-8859-1
// bytes: "\xdc" is "Ü").
CaptionTexts OtherParts() {
    // Only the word, two level parts and two mode parts change; every other part stays English.
    CaptionTexts texts = EnglishCaptionTexts(Subtraction);
    texts.operationWord = "Subtraktion ";
    texts.levelParts[0] = " <- Stufe 0-5 -> ";
    texts.levelParts[3] = " <- Stufe 11-99 -> ";
    texts.drill =
        " <-   \xdc"
        "ben   ->";
    texts.standard = " <- Auswahl  ->";
    return texts;
}

TEST(ComposeCaption, EnglishPartsGiveTheEngineCaption) {
    struct Case {
        const char* name;
        const Variant* variant;
        int level;
        char mode;
        std::string caption;
    };
    // The last two cases show what takes the place of a level the program has no part for and of
    // an unknown or empty mode.
    const Case cases[] = {
        {"drill at 11-99", &Subtraction, 3, 'D', "Subtraction <- Level 11-99 ->  <-   Drill  ->"},
        {"three rows", &Addition, 6, 'S', "Addition <- Level 11-999, 3 Rows -> <Standard Test>"},
        {"no such level", &Subtraction, 6, 'X', "Subtraction <-   Test   ->"},
        {"no such mode", &Addition, 0, '\0', "Addition <- Level 0-5 ->  <- Tutorial ->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeCaption(EnglishCaptionTexts(*c.variant), c.level, c.mode), c.caption);
    }
}

TEST(ComposeCaption, OtherPartsStandWhereTheirLengthsPutThem) {
    const CaptionTexts texts = OtherParts();
    EXPECT_EQ(ComposeCaption(texts, 3, 'D'),
              "Subtraktion <- Stufe 11-99 ->  <-   \xdc"
              "ben   ->");
    EXPECT_EQ(ComposeCaption(texts, 0, 'S'), "Subtraktion <- Stufe 0-5 ->  <- Auswahl  ->");
    // A level without a part: the mode part follows the word, over the default level part.
    EXPECT_EQ(ComposeCaption(texts, 6, 'D'),
              "Subtraktion <-   \xdc"
              "ben   ->");
}

TEST(ComposeCaption, StaysWithinItsNinetyNineCharacters) {
    CaptionTexts texts = OtherParts();
    texts.levelParts[4] = std::string(120, 'x');
    const std::string caption = ComposeCaption(texts, 4, 'T');
    // The 120-character level part would run past the limit, so the caption stops at exactly 99.
    // Its x's start at index 11, over the space that ends "Subtraktion ".
    EXPECT_EQ(caption.size(), 99u);
    EXPECT_EQ(caption.substr(0, 12), "Subtraktionx");
}

}  // namespace
}  // namespace zotal
