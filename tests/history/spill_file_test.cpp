/*
 * Checks the spill file's round trip. Records appended in two batches come back from Read() field
 * for field, even with tabs, backslashes and newlines in their text. A line torn off in mid-append
 * is passed over, the file is made with mode 0600, and Clear() empties it. A second test expects
 * Append() to answer a non-empty reason when the path is a directory or the file already holds
 * MostSpillBytes.
 */
#include "history/spill_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "history_fixture.h"
#include "kit/temp_folder.h"

namespace history {
namespace {

TEST(SpillFile, KeepsEveryFieldThroughTabsAndNewlinesAndPassesATornLine) {
    zotal::testing::TempFolder folder;
    SpillFile spill(folder.path() / "h.spill");
    EXPECT_TRUE(spill.Empty());
    // Tab, backslash and newline in one text field test the escaping that must keep each record on
    // a single line.
    zotal::AnswerRecord odd = testing::Record("A\tb\\c\nd", 52, 17, "45", 2000);
    odd.className = "4\tb";
    odd.source = zotal::ProblemSource::CheckingWorksheet;
    odd.sheetId = "c1-2";
    odd.sent = true;
    odd.third = 3;
    ASSERT_EQ(spill.Append({odd, testing::Record("Ben", 61, 25, "36", 2001)}), "");
    ASSERT_EQ(spill.Append({testing::Record("Cy", 85, 47, "38", 2002)}), "");
    struct stat info {};
    ASSERT_EQ(::stat(spill.File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A crash in the middle of the next append.
    std::ofstream(spill.File(), std::ios::app | std::ios::binary)
        << SpillLine(testing::Record("Dee", 1, 1, "0", 1)).substr(0, 30);

    // Only the first 30 characters of a fourth line were written, so Read() must drop that tail
    // and give back the three whole records.
    const std::vector<zotal::AnswerRecord> read = spill.Read();
    ASSERT_EQ(read.size(), 3u);
    const zotal::AnswerRecord& r = read[0];
    EXPECT_EQ(r.uuid, odd.uuid);
    EXPECT_EQ(r.child, odd.child);
    EXPECT_EQ(r.className, "4\tb");
    EXPECT_EQ(r.source, zotal::ProblemSource::CheckingWorksheet);
    EXPECT_EQ(r.sheetId, "c1-2");
    EXPECT_TRUE(r.sent);
    EXPECT_EQ(r.third, 3);
    EXPECT_EQ(r.setStart, odd.setStart);
    EXPECT_EQ(r.marks, odd.marks);
    EXPECT_EQ(r.outcome, odd.outcome);
    EXPECT_EQ(read[2].child, "Cy");

    spill.Clear();
    EXPECT_TRUE(spill.Empty());
    EXPECT_TRUE(spill.Read().empty());
}

TEST(SpillFile, SaysWhyWhenItCannotTakeRecords) {
    zotal::testing::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "taken.spill");
    EXPECT_NE(SpillFile(folder.path() / "taken.spill").Append({testing::Record("A", 1, 1, "0", 1)}),
              "");
    const std::string huge(MostSpillBytes, 'x');
    std::ofstream(folder.path() / "full.spill", std::ios::binary) << huge;
    EXPECT_EQ(SpillFile(folder.path() / "full.spill").Append({testing::Record("A", 1, 1, "0", 1)}),
              "the spill file is full");
}

}  // namespace
}  // namespace history
