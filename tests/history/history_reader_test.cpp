#include "history/history_reader.h"

#include <gtest/gtest.h>

#include "history/answer_store.h"
#include "kit/temp_folder.h"

namespace {

// The child's name as stored, read back in UTF-8: what the programs wrote before UTF-8 (the
// settings' ISO-8859-1 bytes) is read as ISO-8859-1; well-formed UTF-8 stays as it is.
TEST(HistoryReader, ReadsEveryStoredNameAsUtf8) {
    const struct {
        const char* name;
        std::string stored;
        std::string read;
    } cases[] = {
        {"Ascii", "Ann", "Ann"},
        {"Utf8", "Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"Latin1", "Zo\xEB", "Zo\xC3\xAB"},
        {"Latin1First", "\xD8ystein", "\xC3\x98ystein"},
        {"Latin1Pair", "\xC7\xE0", "\xC3\x87\xC3\xA0"},  // a lead byte with no continuation
        {"CutShort", "Zo\xC3", "Zo\xC3\x83"},
        {"Overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"BeyondUnicode", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"Empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(history::ChildName(c.stored), c.read);
    }
}

zotal::AnswerRecord Record(const std::string& child, int64_t time) {
    zotal::AnswerRecord r;
    r.time = time;
    r.sessionStart = 1000;
    r.program = "ZOSUBH";
    r.child = child;
    r.top = 52;
    r.bottom = 17;
    r.result = 35;
    r.answer = "35";
    return r;
}

// An old row and a new one of "Zoë" are one child, to read and to remove; "Zoe" is another.
TEST(HistoryReader, OldAndNewRowsOfOneNameAreOneChild) {
    zotal::testing::TempFolder folder;
    {
        history::AnswerStore store(folder.path(), "pc");
        store.Add(Record("Zo\xEB", 2000));      // written before UTF-8
        store.Add(Record("Zo\xC3\xAB", 2010));  // and since
        store.Add(Record("Zoe", 2020));
    }
    const auto read = history::ReadHistory(folder.path()).records;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].child, "Zo\xC3\xAB");
    EXPECT_EQ(read[1].child, "Zo\xC3\xAB");
    EXPECT_EQ(read[2].child, "Zoe");

    EXPECT_EQ(history::RemoveChild(folder.path(), "Zo\xC3\xAB"), 2);
    const auto left = history::ReadHistory(folder.path()).records;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].child, "Zoe");
}

// "Ã«" has ISO-8859-1 bytes that are themselves UTF-8 ("ë"): removing the one child must not
// take the other's rows.
TEST(HistoryReader, RemovingANameLeavesTheChildItsOldBytesSpellInUtf8) {
    zotal::testing::TempFolder folder;
    {
        history::AnswerStore store(folder.path(), "pc");
        store.Add(Record("\xC3\x83\xC2\xAB", 2000));  // "Ã«"
        store.Add(Record("\xC3\xAB", 2010));          // "ë"
    }
    EXPECT_EQ(history::RemoveChild(folder.path(), "\xC3\x83\xC2\xAB"), 1);
    const auto left = history::ReadHistory(folder.path()).records;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].child, "\xC3\xAB");
}

}  // namespace
