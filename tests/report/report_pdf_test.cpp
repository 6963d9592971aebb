// The report saved as PDF: drawn page by page, and only ever in place as a whole file.

#include "report/report_pdf.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <csignal>
#include <fstream>
#include <iterator>

#include "kit/temp_folder.h"
#include "report/session_chart.h"
#include "report_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PDF's pages as text, one string each.
std::vector<std::string> Pages(const fs::path& pdf) {
    std::vector<std::string> pages;
    std::string text = report::testing::PdfText(pdf);
    // Splits the text at form feeds. The loop stops when at reaches the end, so a trailing form
    // feed adds no empty page: "a\fb\f" gives two pages. Empty text from PdfText gives no pages at
    // all.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\f', at), text.size());
        pages.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pages;
}

// Builds three children of very different length. Ann has six subtraction answers with four wrong.
// Ben has 80 daily sessions of two right answers, which makes 160 problems. Cy has a single right
// addition, 48 + 27 = 75.
std::vector<report::ChildReport> Children() {
    std::vector<zotal::AnswerRecord> records =
        report::testing::SmallerFromLargerChild("Ann", 1'800'000'000);
    const auto ben = report::testing::LongChild("Ben", 80);  // a table over several pages
    records.insert(records.end(), ben.begin(), ben.end());
    records.push_back(
        report::testing::Typed("Cy", "ZOADDH", 1'800'000'100, 1'800'000'110, {48, 27, "75"}));
    return report::BuildReports(records);
}

TEST(SaveReportPdf, DrawsEachChildFromANewPageWithItsChartAndAllItsText) {
    if (!report::testing::HavePdfText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    zotal::testing::TempFolder folder;
    const fs::path file = folder.path() / "report.pdf";
    std::vector<int> heard;
    // The callback records each count it is given and always lets the save go on. With three
    // children, the calls expected are 0 through 3.
    const report::PdfOutcome saved =
        report::SaveReportPdf(QString::fromStdString(file.string()), Children(),
                              {QStringLiteral("class 3")}, [&heard](int done) {
                                  heard.push_back(done);
                                  return true;
                              });
    ASSERT_EQ(saved.result, report::PdfResult::Saved) << saved.why.toStdString();
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3}));

    const std::vector<std::string> pages = Pages(file);
    ASSERT_EQ(static_cast<int>(pages.size()), saved.pages);
    EXPECT_NE(pages[0].find("Answer history\nclass 3"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("3 children, one to a page."), std::string::npos) << pages[0];
    // Each child from the top of a page of its own, its chart first.
    std::vector<std::size_t> starts;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const char* name : {"Ann\n", "Ben\n", "Cy\n"}) {
            if (pages[p].starts_with(name)) {
                starts.push_back(p);
                EXPECT_NE(pages[p].find("Sessions "), std::string::npos) << pages[p];
            }
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    // The title takes page 0 and the class summary takes page 1, so the first child must start on
    // page 2.
    EXPECT_EQ(starts[0], 2u) << "after the title and the class at a glance";
    EXPECT_NE(pages[1].find("The class at a glance"), std::string::npos) << pages[1];
    EXPECT_GT(starts[2] - starts[1], 1u) << "Ben's sessions run on over pages";
    // Nothing of a long part is lost between its pages.
    std::string ben;
    for (std::size_t p = starts[1]; p < starts[2]; ++p) {
        ben += pages[p];
    }
    // Days 0, 40 and 79 check the first, a middle and the last of Ben's 80 sessions. Each uses the
    // same SessionTime formatting the report uses.
    for (const int64_t day : {0, 40, 79}) {
        const std::string time = report::SessionTime(1'800'000'000 + 86'400 * day).toStdString();
        EXPECT_NE(ben.find(time), std::string::npos) << time;
    }
    EXPECT_NE(ben.find("No help was used on any of the 160 problems."), std::string::npos) << ben;
    EXPECT_NE(pages[starts[0]].find("Subtraction: 4 wrong answers of 6 typed."), std::string::npos)
        << pages[starts[0]];
}

// However a save ends short of a whole file, what was at the name before is still there, and
// no temporary file is left beside it.
TEST(SaveReportPdf, NeverLeavesAnEmptyOrPartialFile) {
    enum class Ending { MissingFolder, Folder, Link, DiskFull, Cancelled };
    // Each case ends the save a different way. Every case but Cancelled must report Failed with a
    // reason; Cancelled must report no reason.
    const struct {
        const char* name;
        Ending ending;
        report::PdfResult result;
    } cases[] = {
        {"MissingFolder", Ending::MissingFolder, report::PdfResult::Failed},
        {"AFolder", Ending::Folder, report::PdfResult::Failed},
        {"ALinkToAnotherFile", Ending::Link, report::PdfResult::Failed},
        {"DiskFull", Ending::DiskFull, report::PdfResult::Failed},
        {"Cancelled", Ending::Cancelled, report::PdfResult::Cancelled},
    };
    const std::vector<report::ChildReport> children = Children();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zotal::testing::TempFolder folder;
        fs::path file = folder.path() / "report.pdf";
        const fs::path grades = folder.path() / "grades.txt";
        // Both files are written before any case moves the target or lowers the size limit, so the
        // DiskFull limit cannot cut them short. grades.txt is what the Link case points at, and it
        // must stay unchanged.
        std::ofstream(grades) << "Ann A\nBen B\n";
        std::ofstream(file) << "%PDF an earlier report";
        report::PrintProgress progress;
        rlimit before{};
        switch (c.ending) {
            case Ending::MissingFolder:
                file = folder.path() / "gone" / "report.pdf";
                break;
            case Ending::Folder:
                fs::remove(file);
                fs::create_directory(file);
                break;
            case Ending::Link:
                fs::remove(file);
                // is_regular_file follows the link, so earlier holds the grades text. The checks
                // below then require both the link and the grades file to survive the save.
                fs::create_symlink(grades, file);
                break;
            case Ending::DiskFull:
                // As a full disk does: writes past 40 KB fail (and raise no signal).
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &before);
                {
                    rlimit small = before;
                    small.rlim_cur = 40'000;
                    // Only the soft limit is lowered, to 40,000 bytes. The old limits stay in
                    // before and are restored right after the save, before any file is read or
                    // removed.
                    setrlimit(RLIMIT_FSIZE, &small);
                }
                break;
            case Ending::Cancelled:
                // The callback returns true for 0 and 1 and false when told 2 children are done,
                // so the save stops partway through.
                progress = [](int done) { return done < 2; };
                break;
        }
        // The earlier contents are taken after the case's set-up. For Link they are the grades
        // text; for MissingFolder and Folder they are empty.
        const std::string earlier = fs::is_regular_file(file) ? Contents(file) : "";
        const report::PdfOutcome saved = report::SaveReportPdf(
            QString::fromStdString(file.string()), children, {QStringLiteral("class 3")}, progress);
        if (c.ending == Ending::DiskFull) {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, SIG_DFL);
        }

        EXPECT_EQ(saved.result, c.result);
        EXPECT_EQ(saved.why.isEmpty(), c.result == report::PdfResult::Cancelled)
            << saved.why.toStdString();
        EXPECT_EQ(Contents(grades), "Ann A\nBen B\n");
        // Bytes are compared only when a regular file still sits at the name; the missing-folder
        // and directory cases compare nothing.
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(Contents(file), earlier);
        }
        EXPECT_EQ(fs::is_symlink(file), c.ending == Ending::Link);
        // Only the temporary folder's top level is scanned for leftovers. In the MissingFolder
        // case, that is the parent of the folder that does not exist.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".zotal-report"))
                << entry.path();
        }
    }
}

}  // namespace
