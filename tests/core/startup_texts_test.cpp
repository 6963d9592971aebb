#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(StartupTexts, TitleIsCutBeforeTheVersionIsAppended) {
    // Sixty-one characters is two more than the 59 kept, so LongerCut shows the title being cut.
    const std::string sixtyOne(61, 'x');
    struct Case {
        const char* name;
        std::string resource;
        std::string expected;
    };
    const Case cases[] = {
        {"Subtraction", "ZOTAL * Vorplex * Subtraction *",
         "ZOTAL * Vorplex * Subtraction * V3.00 6/93 "},
        {"Addition", "ZOTAL * Vorplex * Addition *", "ZOTAL * Vorplex * Addition * V3.00 6/93 "},
        {"Missing", "", " V3.00 6/93 "},
        {"FiftyNineKept", std::string(59, 'y'), std::string(59, 'y') + " V3.00 6/93 "},
        {"LongerCut", sixtyOne, std::string(59, 'x') + " V3.00 6/93 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Subtraction);
        // Only id 200 gets text here; every other id gets an empty string.
        LoadStartupTexts(program, [&c](int id) { return id == 200 ? c.resource : std::string(); });
        EXPECT_EQ(program.TitleText, c.expected);
    }
}

TEST(StartupTexts, PublisherLinesComeFromStrings201To205) {
    // Id 203 is left out to show that a missing string becomes an empty line. Id 206 shows that
    // the lines stop at 205. Id 202 is 70 characters long to show the 59-character cut.
    const std::map<int, std::string> table{
        {200, "title"},  {201, "first"}, {202, std::string(70, 'p')},
        {204, "fourth"}, {205, "fifth"}, {206, "never shown"},
    };
    Program program(Addition);
    LoadStartupTexts(program, [&table](int id) {
        const auto it = table.find(id);
        return it == table.end() ? std::string() : it->second;
    });

    EXPECT_EQ(program.PublisherLines[1], "first");
    EXPECT_EQ(program.PublisherLines[2], std::string(59, 'p'));
    EXPECT_EQ(program.PublisherLines[3], "") << "a missing string is an empty line";
    EXPECT_EQ(program.PublisherLines[4], "fourth");
    EXPECT_EQ(program.PublisherLines[5], "fifth");
    EXPECT_EQ(program.PublisherLines[0], "");
    EXPECT_EQ(program.PublisherLines[6], "");
}

}  // namespace
}  // namespace zotal
