/*
 * Tests the checking-sheet side file and how it changes the source given to a worksheet
 * correction's answers. A sheet (id, variant, level, twelve problems) is formatted to CRLF text
 * and parsed back, and anything but a whole, well-formed sheet parses to nothing. ProblemFileHolds
 * compares the problem file's records with the sheet's operands. The CorrectionSource fixture
 * shows answers get the sheet's id only while the problem file holds the sheet and the side file
 * names the same program. StoredSource and SourceFromStored turn that source into text and back.
 */
#include "core/checking_sheet_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/worksheet_correction.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TypeNumber;
using testing::WriteBytes;

// Tops 503 to 514 over bottoms 78 to 89, so each top is above its bottom, and twelve is the count
// a parsed sheet must have.
std::vector<ColumnProblem> TwelveSubtractions() {
    std::vector<ColumnProblem> problems;
    for (int i = 0; i < 12; ++i) {
        problems.push_back({Operation::Subtraction, 503 + i, 78 + i, 0});
    }
    return problems;
}

CheckingSheetFile SubtractionSheet() {
    // Level 3 of Subtraction; the round trip, the expected head text and the fixture's answer
    // records all rely on this exact id.
    return {"c65f0a3b1-9c2e", &Subtraction, 3, TwelveSubtractions()};
}

// The problem file as Paperwork Print writes it for these problems.
std::string ProblemFileOf(const Variant& variant, const std::vector<ColumnProblem>& problems) {
    // Result is top minus bottom, or the three-row sum; the casts to int32_t keep the values,
    // since every operand passed in here is below a thousand.
    std::string file;
    for (const ColumnProblem& c : problems) {
        Problem p;
        p.Top = static_cast<int32_t>(c.Top);
        p.Bottom = static_cast<int32_t>(c.Bottom);
        p.Third = static_cast<int32_t>(c.Third);
        p.Result = static_cast<int32_t>(variant.Subtracts() ? c.Top - c.Bottom
                                                            : c.Top + c.Bottom + c.Third);
        // Records are joined with nothing between them; for Subtraction each is 15 bytes, which
        // the byte offsets in the ProblemFileHolds test count on.
        file += ProblemRecord(variant, p);
    }
    return file;
}

TEST(CheckingSheetFile, NamesSitBesideTheProblemFiles) {
    EXPECT_EQ(CheckingSheetFileName(Subtraction), "subprob.chk");
    EXPECT_EQ(CheckingSheetFileName(Addition), "addprob.chk");
}

TEST(CheckingSheetFile, ReadsBackWhatItWrites) {
    // A three-row addition at level 4, filled with 48+i, 27 and 19 so that a non-zero Third must
    // survive the round trip.
    CheckingSheetFile addition{"c1-0001", &Addition, 4, {}};
    for (int i = 0; i < 12; ++i) {
        addition.problems.push_back({Operation::Addition, 48 + i, 27, 19});
    }
    for (const CheckingSheetFile& sheet : {SubtractionSheet(), addition}) {
        SCOPED_TRACE(sheet.variant->ProgramName);
        const std::string text = FormatCheckingSheetFile(sheet);
        const auto back = ParseCheckingSheetFile(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->id, sheet.id);
        EXPECT_EQ(back->variant, sheet.variant);
        EXPECT_EQ(back->level, sheet.level);
        ASSERT_EQ(back->problems.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            // Problem lines carry no operation of their own, so each parsed problem must take it
            // from the sheet's program.
            EXPECT_EQ(back->problems[i].operation, sheet.variant->operation);
            EXPECT_EQ(back->problems[i].Top, sheet.problems[i].Top);
            EXPECT_EQ(back->problems[i].Bottom, sheet.problems[i].Bottom);
            EXPECT_EQ(back->problems[i].Third, sheet.problems[i].Third);
        }
    }
    // The text starts with a format word and version, then the id, the program name and the level,
    // then one "problem top bottom third" line per problem, each ending in CRLF; this pins the
    // layout, not just the round trip.
    const std::string head =
        "zotal-checking-sheet 1\r\nid c65f0a3b1-9c2e\r\nprogram ZOSUBH\r\nlevel 3\r\n"
        "problem 503 78 0\r\n";
    EXPECT_EQ(FormatCheckingSheetFile(SubtractionSheet()).substr(0, head.size()), head);
}

TEST(CheckingSheetFile, AnythingButAWholeSideFileIsNone) {
    const std::string good = FormatCheckingSheetFile(SubtractionSheet());
    // Only the first match is replaced, so "problem 503" and "503 78 0" hit the first problem
    // line.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each case breaks one rule. "Eleven problems" is cut at the start of the last problem line.
    // The forging id holds a colon, the separator StoredSource puts between source and sheet id.
    // 10503 is the only five-digit operand.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"eleven problems", good.substr(0, good.rfind("problem"))},
        {"thirteen problems", good + "problem 1 1 0\r\n"},
        {"another version", replaced("sheet 1", "sheet 2")},
        {"unknown program", replaced("ZOSUBH", "ZOMULH")},
        {"level beyond the program's", replaced("level 3", "level 6")},
        {"id that could forge a source", replaced("c65f0a3b1-9c2e", "c65:drill")},
        {"negative operand", replaced("problem 503", "problem -503")},
        {"top below bottom", replaced("problem 503 78", "problem 50 78")},
        {"operand too wide for the record", replaced("problem 503", "problem 10503")},
        {"third row in subtraction", replaced("503 78 0", "503 78 1")},
        {"missing number", replaced("503 78 0", "503 78")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseCheckingSheetFile(c.text));
    }
    // Dropping every '\r' leaves LF-only lines, which must still parse.
    std::string lineFeeds;
    for (const char ch : good) {
        if (ch != '\r') {
            lineFeeds += ch;
        }
    }
    EXPECT_TRUE(ParseCheckingSheetFile(lineFeeds)) << "a side file copied through an editor";
}

TEST(CheckingSheetFile, IdsAreShortAndSafe) {
    // An id made from the two numbers passes IsCheckingSheetId, and changing either number changes
    // the id.
    EXPECT_TRUE(IsCheckingSheetId(NewCheckingSheetId(1710150000, 0x9c2e)));
    EXPECT_NE(NewCheckingSheetId(1710150000, 1), NewCheckingSheetId(1710150000, 2));
    EXPECT_NE(NewCheckingSheetId(1710150000, 1), NewCheckingSheetId(1710150001, 1));
    // The empty id, one with a space or a colon, and one of 33 characters are all refused.
    EXPECT_FALSE(IsCheckingSheetId(""));
    EXPECT_FALSE(IsCheckingSheetId("a b"));
    EXPECT_FALSE(IsCheckingSheetId("a:b"));
    EXPECT_FALSE(IsCheckingSheetId(std::string(33, 'a')));
}

TEST(CheckingSheetFile, TheProblemFileHoldsTheSheetOperandForOperand) {
    const std::vector<ColumnProblem> problems = TwelveSubtractions();
    // Bytes after the twelve records must not stop ProblemFileHolds from matching.
    std::string file = ProblemFileOf(Subtraction, problems) + "kept bytes";
    EXPECT_TRUE(ProblemFileHolds(Subtraction, file, problems));
    std::string otherResult = file;
    // Byte 13 lies in the first record's result, after its operands, and changing it must not
    // matter.
    otherResult[13] = '9';  // the difference is written, never read
    EXPECT_TRUE(ProblemFileHolds(Subtraction, otherResult, problems));
    std::string otherBottom = file;
    // 11 * 15 + 7 = 172 is byte 7 of the twelfth 15-byte record, inside its bottom.
    otherBottom[11 * 15 + 7] = '0';  // the twelfth problem's bottom
    EXPECT_FALSE(ProblemFileHolds(Subtraction, otherBottom, problems));
    // Twelve records take 180 bytes, so 179 leaves the last one a byte short.
    EXPECT_FALSE(ProblemFileHolds(Subtraction, file.substr(0, 179), problems));
}

// A correction records the answers as the checking sheet's only while the problem file is the
// sheet: a worksheet printed since is an ordinary worksheet again.
class CorrectionSource : public ::testing::Test {
  protected:
    // The data folder is a fresh temporary one. The problem set is generated at level 3, every
    // answer record is collected through AnswerSink, and subprob.chk is written for the sheet.
    // Each test writes subprob.$$$ itself, as the problem file the correction reads.
    CorrectionSource() {
        h.program.dataFolder = folder.path();
        h.program.settings.Level = 3;
        SetText(h.program.settings.Name, "Ann");
        GenerateProblemSet(h.program);
        h.program.AnswerSink = [this](const AnswerRecord& r) { records.push_back(r); };
        WriteBytes(folder.path() / "subprob.chk", FormatCheckingSheetFile(SubtractionSheet()));
    }

    // Starts a correction and answers its first problem with 425, which is 503 - 78. It returns
    // the newest record, or an empty one after EXPECT_FALSE has already flagged that none arrived.
    AnswerRecord AnswerFirstProblem() {
        StartWorksheetCorrection(h.program);
        NextProblem(h.program);
        TypeNumber(h.program, 425);
        CheckAnswer(h.program);
        EXPECT_FALSE(records.empty());
        return records.empty() ? AnswerRecord{} : records.back();
    }

    TempFolder folder;
    Harness h{Subtraction};
    std::vector<AnswerRecord> records;
};

// The problem file holds the sheet operand for operand, so the answer is labelled as the checking
// worksheet with its id, stored as source and id joined by a colon.
TEST_F(CorrectionSource, TheSheetsAnswersNameTheSheet) {
    WriteBytes(folder.path() / "subprob.$$$", ProblemFileOf(Subtraction, TwelveSubtractions()));
    const AnswerRecord record = AnswerFirstProblem();
    EXPECT_EQ(record.top, 503);
    EXPECT_EQ(record.source, ProblemSource::CheckingWorksheet);
    EXPECT_EQ(record.sheetId, "c65f0a3b1-9c2e");
    EXPECT_EQ(StoredSource(record), "checking-worksheet:c65f0a3b1-9c2e");
}

TEST_F(CorrectionSource, AnotherWorksheetOrAnotherProgramsSheetIsAnOrdinaryCorrection) {
    // Changing one top (the sixth problem's 508 to 611) is enough for the problem file to stop
    // holding the sheet.
    std::vector<ColumnProblem> printedSince = TwelveSubtractions();
    printedSince[5].Top = 611;
    WriteBytes(folder.path() / "subprob.$$$", ProblemFileOf(Subtraction, printedSince));
    AnswerRecord record = AnswerFirstProblem();
    EXPECT_EQ(record.source, ProblemSource::WorksheetCorrection);
    EXPECT_EQ(record.sheetId, "");

    // The sheet again, but its side file says ZOADDH.
    WriteBytes(folder.path() / "subprob.$$$", ProblemFileOf(Subtraction, TwelveSubtractions()));
    // Same problem file, but the side file names the addition program, so it is not this program's
    // sheet.
    CheckingSheetFile addition = SubtractionSheet();
    addition.variant = &Addition;
    WriteBytes(folder.path() / "subprob.chk", FormatCheckingSheetFile(addition));
    record = AnswerFirstProblem();
    EXPECT_EQ(record.source, ProblemSource::WorksheetCorrection);

    // The drill after the correction is the drill, whatever the files say.
    WriteBytes(folder.path() / "subprob.chk", FormatCheckingSheetFile(SubtractionSheet()));
    // Mode 'T' after a correction gives drill records with no sheet id, even though both files
    // hold the sheet again.
    StartWorksheetCorrection(h.program);
    h.program.settings.Mode = 'T';
    NextProblem(h.program);
    TypeNumber(h.program, 1);
    CheckAnswer(h.program);
    EXPECT_EQ(records.back().source, ProblemSource::Drill);
    EXPECT_EQ(records.back().sheetId, "");
}

TEST(StoredSource, CarriesTheSheetIdAndRefusesWhatNoProgramWrites) {
    // Each stored text either reads back into a source and sheet id and is rebuilt exactly by
    // StoredSource, or is refused. Only checking-worksheet takes an id, and the id after the colon
    // must be non-empty and valid.
    const struct {
        const char* stored;
        bool read;
        ProblemSource source;
        const char* sheetId;
    } cases[] = {
        {"drill", true, ProblemSource::Drill, ""},
        {"worksheet-correction", true, ProblemSource::WorksheetCorrection, ""},
        {"checking-worksheet", true, ProblemSource::CheckingWorksheet, ""},
        {"checking-worksheet:c1-2", true, ProblemSource::CheckingWorksheet, "c1-2"},
        {"drill:c1-2", false, ProblemSource::Drill, ""},
        {"checking-worksheet:", false, ProblemSource::Drill, ""},
        {"checking-worksheet:a b", false, ProblemSource::Drill, ""},
        {"sheet", false, ProblemSource::Drill, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        AnswerRecord record;
        ASSERT_EQ(SourceFromStored(c.stored, record), c.read);
        // A refused text leaves the record unchecked; only texts that read are compared and
        // rebuilt.
        if (c.read) {
            EXPECT_EQ(record.source, c.source);
            EXPECT_EQ(record.sheetId, c.sheetId);
            EXPECT_EQ(StoredSource(record), c.stored);
        }
    }
}

}  // namespace
}  // namespace zotal
