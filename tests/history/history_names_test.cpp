/*
 * Checks the name helpers. A stored child's name that is not valid UTF-8 is read byte by byte as
 * Latin-1, and LegacyBytes gives the bytes an older program would have stored for a name. The
 * second test pins the hex and file-name forms built from a name, and the alphabet of the machine
 * name.
 */
#include <gtest/gtest.h>

#include "core/name_encoding.h"
#include "history/history_files.h"
#include "history/legacy_name.h"

namespace history {
namespace {

TEST(LegacyName, ANameThatIsNotUtf8IsReadAsLatin1) {
    struct Case {
        const char* name;
        std::string stored;
        std::string read;
        std::optional<std::string> legacy;  // what an older program stored for `read`
    };
    const Case cases[] = {
        {"Plain", "Ann", "Ann", std::nullopt},
        {"Utf8", "J\u00f6rg", "J\u00f6rg", "J\xF6rg"},
        {"Latin1", "J\xF6rg", "J\u00f6rg", "J\xF6rg"},
        {"Latin1Only", "\xC9mile", "\u00c9mile", "\xC9mile"},
        {"OutsideLatin1", "\u0141ukasz", "\u0141ukasz", std::nullopt},
        {"Emoji", "Ann\U0001F600", "Ann\U0001F600", std::nullopt},
        {"Overlong", "A\xC0\x81", "A\u00c0\u0081", "A\xC0\x81"},
        {"Surrogate", "\xED\xA0\x80", "\u00ed\u00a0\u0080", "\xED\xA0\x80"},
        {"Cut", "Zo\xC3", "Zo\u00c3", "Zo\xC3"},
        {"Latin1Pair", "\xC7\xE0", "\u00c7\u00e0", "\xC7\xE0"},  // a lead byte, no continuation
        {"BeyondUnicode", "\xF4\x90\x80\x80", "\u00f4\u0090\u0080\u0080", "\xF4\x90\x80\x80"},
        {"LegacyBytesAreUtf8", "\u00c3\u00ab", "\u00c3\u00ab", std::nullopt},  // stored, "ë"
        {"Empty", "", "", std::nullopt},
    };
    // Each row checks the name as read, that it is UTF-8 whatever was stored, and its legacy
    // bytes. There are none for ASCII names or for characters past Latin-1. As LegacyBytesAreUtf8
    // shows, there are also none when the Latin-1 bytes would themselves be valid UTF-8 and read
    // back as another name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameAsUtf8(c.stored), c.read);
        EXPECT_TRUE(zotal::IsUtf8(c.read));
        EXPECT_EQ(LegacyBytes(c.read), c.legacy);
    }
}

TEST(HistoryFiles, NamesHoldNoChildsNameAndReadBack) {
    // NameHex writes the name's UTF-8 bytes as lowercase hex, two digits a byte; NameOfHex refuses
    // an odd length or a non-hex digit.
    EXPECT_EQ(NameHex("Zo\u00eb"), "5a6fc3ab");
    EXPECT_EQ(NameOfHex("5a6fc3ab"), "Zo\u00eb");
    EXPECT_FALSE(NameOfHex("5a6").has_value());
    EXPECT_FALSE(NameOfHex("zz").has_value());

    // A copy's file name ends with NameHex of the child, which CopyChildHex takes back. An empty
    // hex stands for an empty name, while another prefix or a non-hex tail gives no value.
    EXPECT_EQ(CopyFile("pc-12-ab12cd34", "Ann"), "zotal-copy-pc-12-ab12cd34-416e6e.sqlite");
    EXPECT_EQ(CopyChildHex("zotal-copy-pc-12-ab12cd34-416e6e.sqlite"), "416e6e");
    EXPECT_EQ(CopyChildHex("zotal-copy-pc-.sqlite"), "");  // a child without a name
    EXPECT_FALSE(CopyChildHex("zotal-history-pc.sqlite").has_value());
    EXPECT_FALSE(CopyChildHex("zotal-copy-pc-41x.sqlite").has_value());
    EXPECT_EQ(RemovalMarkerFile("Ann"), "zotal-removed-416e6e");
    EXPECT_EQ(Beside("/d/zotal-history-pc-1.sqlite", ".lock"), "/d/zotal-history-pc-1.lock");
    EXPECT_EQ(Beside("/d/zotal-history-pc-1.sqlite", "-wal"), "/d/zotal-history-pc-1.sqlite-wal");

    EXPECT_TRUE(IsHistoryFile(LiveHistoryFile("pc-ab12cd34")));
    EXPECT_TRUE(IsHistoryFile(Version1HistoryFile("pc")));
    EXPECT_FALSE(IsHistoryFile(HistoryIdFile("pc")));
    EXPECT_TRUE(IsSpillFile("zotal-history-pc-ab12cd34.spill"));
    const std::string machine = MachineName();
    ASSERT_FALSE(machine.empty());
    EXPECT_EQ(machine.find_first_not_of(
                  "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"),
              std::string::npos);
}

}  // namespace
}  // namespace history
