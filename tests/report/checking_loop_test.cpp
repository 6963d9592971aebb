// The checking loop as the report runs it: drill answers make a procedure suspected, a checking
// worksheet made from them is written as the program's problem file with its side file, and its
// answers typed in confirm the procedure or not; the states in --summary and its JSON, the
// teacher's note, the note for parents and the class at a glance.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QLocale>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/checking_sheet.h"
#include "core/checking_sheet_file.h"
#include "core/engine.h"
#include "core/file_bytes.h"
#include "core/worksheet_correction.h"
#include "kit/temp_folder.h"
#include "platform/language.h"
#include "report/checking_sheet_command.h"
#include "report/checking_sheet_page.h"
#include "report/class_page.h"
#include "report/json_summary.h"
#include "report/parents_note.h"
#include "report/report_pdf.h"
#include "report/report_text.h"
#include "report/report_window.h"
#include "report/what_to_do.h"
#include "report_fixture.h"

namespace {

namespace fs = std::filesystem;
using report::testing::Typed;
using zotal::AnswerRecord;
using zotal::Procedure;

// Gives at most the first 1 << 20 = 1048576 bytes of the file. When ReadFilePrefix gives no value,
// the result is the empty string, so a missing sheet or problem file shows up as a failed parse or
// comparison rather than an exception.
std::string Read(const fs::path& path) {
    return zotal::ReadFilePrefix(path, 1 << 20).value_or("");
}

// Opens in binary mode so the bytes land without newline translation. The temporary stream is
// closed at the end of the statement, so the file is complete before the next line reads it.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The sheet's problems answered as `procedure` gives them, or right without one; each record as
// a correction of that sheet writes it.
std::vector<AnswerRecord> SheetAnswers(const std::string& child,
                                       const std::vector<zotal::ColumnProblem>& problems,
                                       std::optional<Procedure> procedure, const std::string& id,
                                       int64_t start) {
    // One record per sheet problem, in the sheet's order.
    std::vector<AnswerRecord> records;
    // Each record's time is 20 after the previous one: with start 5000 the records are timed 5020,
    // 5040, 5060 and so on.
    int64_t time = start;
    for (const zotal::ColumnProblem& p : problems) {
        // The sheet is subtraction, so the right answer is Top minus Bottom.
        const int64_t right = p.Top - p.Bottom;
        // With a procedure, the answer is the one ProcedureAnswer gives for the problem, or the
        // right one when it gives none for that problem. Without a procedure, every answer is
        // right.
        const int64_t typed =
            procedure ? zotal::ProcedureAnswer(*procedure, p).value_or(right) : right;
        AnswerRecord r =
            Typed(child, "ZOSUBH", start, time += 20,
                  {static_cast<int>(p.Top), static_cast<int>(p.Bottom), std::to_string(typed)});
        // Mode, source and sheet id together tie the record to this sheet; BuildReports is
        // expected to count such records as the sheet's evidence (sheetProblems 12 in the tests).
        r.mode = 'P';
        r.source = zotal::ProblemSource::CheckingWorksheet;
        r.sheetId = id;
        records.push_back(r);
    }
    return records;
}

// The child, her checking sheet made by the report, and the sheet answered as `procedure`
// gives (or right): the records a real correction would leave.
struct Loop {
    // The order of steps matters. The first reports come from the drill alone, so the sheet is
    // made from the suspected state. The sheet is then read back from the side file, and the
    // reports are built again with its answers added.
    explicit Loop(std::optional<Procedure> procedure) {
        // Six drill answers, four of them wrong, which leave ZOSUBH suspected (see the first
        // test's state line).
        records = report::testing::SmallerFromLargerChild("Ann", 1000);
        const auto before = report::BuildReports(records);
        report::CheckingSheetRequest request;
        request.child = "Ann";
        request.to = folder.path();
        // A fixed seed fixes which problems the sheet holds; the command test shows that the same
        // seed chooses the same twelve problems.
        request.seed = 7;
        request.pdf = QString::fromStdString((folder.path() / "sheet.pdf").string());
        made = report::MakeCheckingSheet(before, request);
        // The side file written by MakeCheckingSheet, holding the sheet's id and problems.
        sheet = zotal::ParseCheckingSheetFile(Read(folder.path() / "subprob.chk"));
        // If the side file does not parse, only the drill records remain and `sheet` stays empty;
        // every test asserts `sheet` before relying on it.
        if (sheet) {
            const auto answers = SheetAnswers("Ann", sheet->problems, procedure, sheet->id, 5000);
            records.insert(records.end(), answers.begin(), answers.end());
        }
        // Rebuilt after the sheet answers are appended, so these reports carry the confirmed or
        // not confirmed state.
        reports = report::BuildReports(records);
    }

    // The folder the sheet's PDF, side file and problem file are written to. It lives as long as
    // the Loop does.
    zotal::testing::TempFolder folder;
    std::vector<AnswerRecord> records;
    // Status 0 means the sheet was made; `error` holds the reason otherwise.
    report::CommandResult made;
    std::optional<zotal::CheckingSheetFile> sheet;
    std::vector<report::ChildReport> reports;
};

TEST(CheckingLoop, TheSheetAnsweredAsTheProcedureGivesConfirmsItAndAnsweredRightDoesNot) {
    // The drill alone, before any sheet, as the baseline state.
    const auto suspected =
        report::BuildReports(report::testing::SmallerFromLargerChild("Ann", 1000));
    ASSERT_EQ(suspected[0].programs.size(), 1u);
    // Before a sheet exists, every sheet count is zero while the drill counts are already set.
    EXPECT_EQ(report::StateLine(suspected[0].programs[0]),
              "state: ZOSUBH suspected smaller-from-larger answers=6 wrong=4 reproduced=4 "
              "contradicted=0 sheet-problems=0 sheet-telling=0 sheet-following=0");

    // The same sheet is answered two ways: as the procedure gives, which must confirm it, and all
    // right, which must leave it not confirmed.
    const struct {
        const char* name;
        std::optional<Procedure> answered;
        zotal::DiagnosisState state;
    } cases[] = {
        {"as the procedure gives", Procedure::SmallerFromLarger, zotal::DiagnosisState::Confirmed},
        {"right", std::nullopt, zotal::DiagnosisState::NotConfirmed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loop loop(c.answered);
        ASSERT_EQ(loop.made.status, 0) << loop.made.error;
        ASSERT_TRUE(loop.sheet);
        // StateFor gives null when the report has no state for the program.
        const report::ProgramState* state = report::StateFor(loop.reports[0], "ZOSUBH");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->diagnosis.state, c.state);
        EXPECT_EQ(state->diagnosis.procedure, Procedure::SmallerFromLarger);
        EXPECT_EQ(state->diagnosis.sheetId, loop.sheet->id);
        // All twelve sheet answers count as sheet problems, whichever way they were answered.
        EXPECT_EQ(state->diagnosis.evidence.sheetProblems, 12);
        const auto& e = state->diagnosis.evidence;
        EXPECT_GE(e.sheetTelling, 3);
        // Answered as the procedure gives, every telling problem is followed; answered right, none
        // is.
        EXPECT_EQ(e.sheetFollowing, c.answered ? e.sheetTelling : 0);
    }
}

TEST(CheckingLoop, SummaryJsonHasOneObjectPerChildAndProgramWithTheStateAndItsEvidence) {
    const Loop loop(Procedure::SmallerFromLarger);
    // A copy, so that the other child's records can be added without changing the Loop.
    std::vector<AnswerRecord> records = loop.records;
    // A child of another class in both programs, with a name JSON must escape.
    AnswerRecord quoted = Typed("Zo\xC3\xAB \"Z\"\n", "ZOADDH", 9000, 9010, {48, 27, "75"});
    quoted.className = "4b";
    records.push_back(quoted);
    // The same child's second record moves to ZOSUBH with 52 - 17 = 35, answered right, ten
    // seconds after the first.
    quoted.program = "ZOSUBH";
    quoted.top = 52;
    quoted.bottom = 17;
    quoted.answer = "35";
    quoted.result = 35;
    quoted.time = 9020;
    records.push_back(quoted);
    const auto reports = report::BuildReports(records);
    // Ann's counts are taken from the report, so the expected JSON fixes only the sheet's twelve
    // problems and the contradicted count as literals.
    const auto& e = report::StateFor(reports[0], "ZOSUBH")->diagnosis.evidence;
    // The expected JSON has one line per child and program: Ann first, then the other child with
    // ZOSUBH before ZOADDH. In the escaped name, the quotes become \" and the newline \n, while
    // the non-ASCII bytes pass as they are. A child without a procedure gets null and the state
    // "none".
    EXPECT_EQ(report::SummaryJson(reports),
              "[\n"
              "  {\"child\": \"Ann\", \"class\": \"\", \"program\": \"ZOSUBH\", \"procedure\": "
              "\"smaller-from-larger\", \"state\": \"confirmed\", \"evidence\": {\"answers\": " +
                  std::to_string(e.answers) + ", \"wrong\": " + std::to_string(e.wrong) +
                  ", \"reproduced\": " + std::to_string(e.reproduced) +
                  ", \"contradicted\": 0, \"sheetProblems\": 12, \"sheetTelling\": " +
                  std::to_string(e.sheetTelling) +
                  ", \"sheetFollowing\": " + std::to_string(e.sheetFollowing) +
                  "}},\n"
                  "  {\"child\": \"Zo\xC3\xAB \\\"Z\\\"\\n\", \"class\": \"4b\", \"program\": "
                  "\"ZOSUBH\", \"procedure\": null, \"state\": \"none\", \"evidence\": "
                  "{\"answers\": 1, \"wrong\": 0, \"reproduced\": 0, \"contradicted\": 0, "
                  "\"sheetProblems\": 0, \"sheetTelling\": 0, \"sheetFollowing\": 0}},\n"
                  "  {\"child\": \"Zo\xC3\xAB \\\"Z\\\"\\n\", \"class\": \"4b\", \"program\": "
                  "\"ZOADDH\", \"procedure\": null, \"state\": \"none\", \"evidence\": "
                  "{\"answers\": 1, \"wrong\": 0, \"reproduced\": 0, \"contradicted\": 0, "
                  "\"sheetProblems\": 0, \"sheetTelling\": 0, \"sheetFollowing\": 0}}\n"
                  "]\n");
    // 18 = the six drill answers + the twelve sheet answers.
    EXPECT_EQ(e.answers, 18);
    // No reports give an empty array, still ending in a newline.
    EXPECT_EQ(report::SummaryJson({}), "[]\n");
    EXPECT_EQ(report::JsonString(std::string("a\x01\tb\\", 5)), "\"a\\u0001\\tb\\\\\"");
}

TEST(CheckingSheetCommand, WritesTheProblemFileKeepingThePreviousAndTheSideFile) {
    zotal::testing::TempFolder folder;
    // The 180 x's stand where the records go; "tail" stands after them.
    const std::string previous(180, 'x');
    Write(folder.path() / "subprob.$$$", previous + "tail");
    const auto reports = report::BuildReports(report::testing::SmallerFromLargerChild("Ann", 1000));
    report::CheckingSheetRequest request;
    request.child = "Ann";
    request.to = folder.path();
    request.seed = 11;
    request.pdf = QString::fromStdString((folder.path() / "sheet.pdf").string());
    const report::CommandResult made = report::MakeCheckingSheet(reports, request);
    ASSERT_EQ(made.status, 0) << made.error;

    // The problem file as it was before the command is kept byte for byte beside it.
    EXPECT_EQ(Read(folder.path() / "subprob.$$$.previous"), previous + "tail");
    const auto sheet = zotal::ParseCheckingSheetFile(Read(folder.path() / "subprob.chk"));
    ASSERT_TRUE(sheet);
    // No variant is set in the request, so the program is taken from the child's answers.
    EXPECT_EQ(sheet->variant, &zotal::Subtraction);
    EXPECT_EQ(sheet->level, 3) << "the child's last level";
    const std::string problemFile = Read(folder.path() / "subprob.$$$");
    // Only the first 180 bytes are rewritten, so the file keeps its length and its trailing bytes.
    EXPECT_EQ(problemFile.substr(180), "tail") << "what follows the records is kept";
    EXPECT_TRUE(zotal::ProblemFileHolds(zotal::Subtraction, problemFile, sheet->problems));

    // The command's lines joined with newlines, so each expected phrase can be searched in one
    // string.
    std::string said;
    for (const std::string& line : made.said) {
        said += line + "\n";
    }
    EXPECT_NE(said.find("11-99 (level 3)"), std::string::npos) << said;
    EXPECT_NE(said.find("smaller-from-larger"), std::string::npos) << said;
    EXPECT_NE(said.find("kept as " + (folder.path() / "subprob.$$$.previous").string()),
              std::string::npos)
        << said;

    // The program reads it back as twelve problems of the sheet, and takes the answers as the
    // sheet's.
    zotal::Program program(zotal::Subtraction);
    // The program is pointed at the folder holding the sheet's files, at the sheet's level 3,
    // before generating and starting the correction.
    program.dataFolder = folder.path();
    program.settings.Level = 3;
    zotal::GenerateProblemSet(program);
    zotal::StartWorksheetCorrection(program);
    EXPECT_EQ(program.checkingSheetId, sheet->id);
    // The drill's problems count from 1, so sheet problem i is drill problem i + 1.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(program.drill.Problems[i + 1].Top, sheet->problems[i].Top);
        EXPECT_EQ(program.drill.Problems[i + 1].Bottom, sheet->problems[i].Bottom);
    }

    // The same seed chooses the same problems; the sheet gets an id of its own.
    const report::CommandResult again = report::MakeCheckingSheet(reports, request);
    ASSERT_EQ(again.status, 0) << again.error;
    const auto second = zotal::ParseCheckingSheetFile(Read(folder.path() / "subprob.chk"));
    ASSERT_TRUE(second);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(second->problems[i].Top, sheet->problems[i].Top);
        EXPECT_EQ(second->problems[i].Bottom, sheet->problems[i].Bottom);
    }
    // The kept copy now holds the first sheet's problem file, so each run replaces it with what
    // stood before that run.
    EXPECT_EQ(Read(folder.path() / "subprob.$$$.previous"), problemFile);
    EXPECT_NE(second->id, sheet->id);

    // The PDF checks come last, so a machine without pdftotext still runs every check above.
    if (!report::testing::HavePdfText()) {
        GTEST_SKIP() << "no pdftotext";
    }
    const std::string text = report::testing::PdfText(folder.path() / "sheet.pdf");
    EXPECT_NE(text.find("Checking worksheet"), std::string::npos) << text;
    EXPECT_NE(text.find("Ann"), std::string::npos) << text;
    EXPECT_NE(text.find("11-99 (level 3)"), std::string::npos) << text;
    // The sheet's first problem's top number appears in the PDF's text.
    EXPECT_NE(text.find(std::to_string(sheet->problems[0].Top)), std::string::npos) << text;
}

TEST(CheckingSheetCommand, SaysWhyThereIsNoSheet) {
    zotal::testing::TempFolder folder;
    std::vector<AnswerRecord> records = report::testing::SmallerFromLargerChild("Ann", 1000);
    // Al has a single right answer, so there is nothing for a sheet to check.
    records.push_back(Typed("Al", "ZOSUBH", 3000, 3010, {52, 17, "35"}));
    const auto reports = report::BuildReports(records);
    const struct {
        const char* name;
        std::string child;
        const zotal::Variant* variant;
        fs::path to;
        std::optional<int> level;
        int status;
        const char* error;
    } cases[] = {
        {"nothing to check", "Al", &zotal::Subtraction, folder.path(), {}, 1, "nothing to check"},
        {"no answers in the program", "Ann", &zotal::Addition, folder.path(), {}, 1, "no answers"},
        {"no such child", "Eve", &zotal::Subtraction, folder.path(), {}, 1, "no answers"},
        {"missing folder",
         "Ann",
         &zotal::Subtraction,
         folder.path() / "typo",
         {},
         2,
         "no such folder"},
        {"level beyond the program's", "Ann", &zotal::Subtraction, folder.path(), 6, 2,
         "levels 0 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report::CheckingSheetRequest request;
        request.child = c.child;
        request.variant = c.variant;
        request.to = c.to;
        request.level = c.level;
        request.pdf = QString::fromStdString((folder.path() / "sheet.pdf").string());
        const report::CommandResult made = report::MakeCheckingSheet(reports, request);
        EXPECT_EQ(made.status, c.status);
        EXPECT_NE(made.error.find(c.error), std::string::npos) << made.error;
        // No failing case leaves a file behind, not even the PDF named in the request.
        EXPECT_TRUE(fs::is_empty(folder.path())) << "nothing written";
    }
    // Program names are matched regardless of letter case; an unknown name gives null.
    EXPECT_EQ(report::ProgramNamed("zoaddh"), &zotal::Addition);
    EXPECT_EQ(report::ProgramNamed("ZOSUBH"), &zotal::Subtraction);
    EXPECT_EQ(report::ProgramNamed("zomulh"), nullptr);
}

TEST(WhatToDo, TheTeachersNoteGoesWithAProcedureToActOn) {
    const Loop confirmed(Procedure::SmallerFromLarger);
    const QString html = report::StandingHtml(confirmed.reports[0]);
    // The note's toSay text must appear in the standing as it is.
    const auto note = zotal::NoteFor(Procedure::SmallerFromLarger, zotal::Operation::Subtraction);
    ASSERT_TRUE(note);
    EXPECT_TRUE(html.contains(QStringLiteral("Confirmed"))) << html.toStdString();
    // The size is passed along, so the text is converted without relying on a terminating zero.
    EXPECT_TRUE(html.contains(
        QString::fromUtf8(note->toSay.data(), static_cast<qsizetype>(note->toSay.size()))))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Picture help"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Practise at level 3 (11-99)"))) << html.toStdString();

    // When the sheet was answered all right, the standing says so and gives no words to say to the
    // child.
    const Loop notConfirmed(std::nullopt);
    const QString slips = report::StandingHtml(notConfirmed.reports[0]);
    EXPECT_TRUE(slips.contains(QStringLiteral("Not confirmed"))) << slips.toStdString();
    EXPECT_FALSE(slips.contains(QStringLiteral("Say to the child"))) << slips.toStdString();
}

TEST(ClassPage, ConfirmedFirstThenSuspectedThenTheRestByRightShareLowFirst) {
    // Ann's drill and sheet answers are kept, with her answers starting at time 1000.
    const Loop loop(Procedure::SmallerFromLarger);  // Ann: confirmed
    std::vector<AnswerRecord> records = loop.records;
    // Bea has the same drill pattern from time 20000 but no sheet, so she stays suspected.
    for (const AnswerRecord& r : report::testing::SmallerFromLargerChild("Bea", 20000)) {
        records.push_back(r);  // suspected
    }
    records.push_back(Typed("Cid", "ZOSUBH", 30000, 30010, {52, 17, "35"}));  // all right
    records.push_back(Typed("Dan", "ZOSUBH", 31000, 31010, {52, 17, "35"}));
    // Dan's second answer, 30 for 61 - 25 = 36, is wrong: one right out of two is the 50 % the
    // page shows.
    records.push_back(Typed("Dan", "ZOSUBH", 31000, 31020, {61, 25, "30"}));  // half right
    const auto reports = report::BuildReports(records);
    std::vector<std::string> order;
    for (const report::ClassRow& row : report::ClassRows(reports)) {
        order.push_back(row.child);
    }
    // Confirmed comes before suspected, then the rest by right share from low to high: Dan at 50 %
    // before Cid at 100 %.
    EXPECT_EQ(order, (std::vector<std::string>{"Ann", "Bea", "Dan", "Cid"}));
    const QString html = report::ClassPageHtml(reports);
    EXPECT_LT(html.indexOf(QStringLiteral("Dan")), html.indexOf(QStringLiteral("Cid")));
    EXPECT_TRUE(html.contains(QStringLiteral("50 %")));

    zotal::testing::TempFolder folder;
    // The records are written as a history file so the window reads them from the folder as it
    // would in use.
    report::testing::WriteHistory(folder.path(), "pc", records);
    report::ReportWindow window({folder.path()});
    window.show();
    const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    const auto* page = window.findChild<QTextBrowser*>(QStringLiteral("classPage"));
    ASSERT_NE(page, nullptr);
    const QString shown = page->toPlainText();
    EXPECT_LT(shown.indexOf(QStringLiteral("Ann")), shown.indexOf(QStringLiteral("Bea")));
    EXPECT_LT(shown.indexOf(QStringLiteral("Dan")), shown.indexOf(QStringLiteral("Cid")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Confirmed")));
    const auto* details = window.findChild<QTextBrowser*>(QStringLiteral("details"));
    // The details pane shows the selected child's standing.
    EXPECT_TRUE(details->toPlainText().contains(QStringLiteral("Where the child stands")));
    // The window's note for parents is the selected child's.
    const fs::path note = folder.path() / "note.pdf";
    // The note is for the selected child, Ann, who has answers in ZOSUBH.
    EXPECT_TRUE(window.SaveParentsNote(QString::fromStdString(note.string()), "ZOSUBH"));
    EXPECT_TRUE(fs::exists(note));
    EXPECT_FALSE(window.SaveParentsNote(
        QString::fromStdString((folder.path() / "other.pdf").string()), "ZOADDH"))
        << "no answers in ZOADDH";

    if (!report::testing::HavePdfText()) {
        GTEST_SKIP() << "no pdftotext";
    }
    const fs::path pdf = folder.path() / "report.pdf";
    ASSERT_TRUE(window.SavePdf(QString::fromStdString(pdf.string())));
    const std::string text = report::testing::PdfText(pdf);
    // In the saved report, the class overview comes before any child's standing.
    const std::size_t glance = text.find("The class at a glance");
    ASSERT_NE(glance, std::string::npos);
    EXPECT_LT(glance, text.find("Where the child stands"));
}

TEST(ParentsNote, PlainWordsAboutOneChildOnOnePage) {
    const Loop loop(Procedure::SmallerFromLarger);
    std::vector<AnswerRecord> records = loop.records;
    for (const AnswerRecord& r : report::testing::SmallerFromLargerChild("Bea", 20000)) {
        records.push_back(r);
    }
    const auto reports = report::BuildReports(records);
    // The empty date is passed as {}; the later German test passes a date and finds it in the
    // note.
    const QString html =
        report::ParentsNoteHtml(reports[0], *report::StateFor(reports[0], "ZOSUBH"), {});
    EXPECT_TRUE(html.contains(QStringLiteral("parents of")));
    EXPECT_FALSE(html.contains(QStringLiteral("smaller-from-larger"))) << "no jargon";
    EXPECT_FALSE(html.contains(QStringLiteral("Bea"))) << "no other child";

    zotal::testing::TempFolder folder;
    const fs::path pdf = folder.path() / "note.pdf";
    // The same note written as a PDF; a program in which the child has no answers gives status 1
    // and no note.
    const report::CommandResult written = report::WriteParentsNote(
        reports, "Ann", zotal::Subtraction, QString::fromStdString(pdf.string()));
    ASSERT_EQ(written.status, 0) << written.error;
    EXPECT_EQ(report::WriteParentsNote(reports, "Ann", zotal::Addition,
                                       QString::fromStdString(pdf.string()))
                  .status,
              1);
    if (!report::testing::HavePdfText()) {
        GTEST_SKIP() << "no pdftotext";
    }
    const std::string text = report::testing::PdfText(pdf);
    // pdftotext ends each page with a form feed, so a single one means a single page.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
    EXPECT_NE(text.find("Ann"), std::string::npos) << text;
    EXPECT_NE(text.find("take a ten"), std::string::npos) << text;
    EXPECT_EQ(text.find("Bea"), std::string::npos) << text;
}

// The report speaks German while this lives, dates included.
class InGerman {
  public:
    // The translation is installed and the default locale set even when loading fails; Loaded
    // reports whether it succeeded, so the test can assert it.
    InGerman() {
        loaded_ = translator_.load(platform::TranslationFile(QStringLiteral("de")));
        QCoreApplication::installTranslator(&translator_);
        QLocale::setDefault(QLocale(QStringLiteral("de")));
    }
    // Resets the default locale to C and removes the translator, so later tests see the
    // untranslated report.
    ~InGerman() {
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&translator_);
    }
    bool Loaded() const { return loaded_; }

  private:
    // Installed by address, so it must stay alive as long as the InGerman object does.
    QTranslator translator_;
    bool loaded_ = false;
};

TEST(ReportInGerman, TheClassPageTheStandingTheParentsNoteAndTheSheetSpeakIt) {
    const Loop loop(Procedure::SmallerFromLarger);  // Ann: confirmed
    ASSERT_TRUE(loop.sheet);
    // Created after the Loop, so the data is built without the translator and only the HTML made
    // afterwards is German.
    const InGerman german;
    ASSERT_TRUE(german.Loaded());
    const report::ChildReport& ann = loop.reports[0];

    const QString glance = report::ClassPageHtml(loop.reports);
    EXPECT_TRUE(glance.contains(QStringLiteral("Die Klasse auf einen Blick")))
        << glance.toStdString();
    EXPECT_TRUE(glance.contains(QStringLiteral("<td nowrap>Bestätigt</td>")))
        << glance.toStdString();

    const QString standing = report::StandingHtml(ann);
    // The procedure's name stays as it is in the German standing.
    for (const char* german_text :
         {"Vom Prüfblatt bestätigt: nimmt in jeder Stelle", "smaller-from-larger",
          "Zum Kind sagen: „Wenn die obere Ziffer kleiner ist", "mit der Hilfe „Bild“",
          "Üben auf Stufe 3 (11-99)"}) {
        SCOPED_TRACE(german_text);
        EXPECT_TRUE(standing.contains(QString::fromUtf8(german_text))) << standing.toStdString();
    }
    EXPECT_FALSE(standing.contains(QStringLiteral("Confirmed"))) << standing.toStdString();

    const QString note =
        report::ParentsNoteHtml(ann, *report::StateFor(ann, "ZOSUBH"), QDate(2024, 3, 12));
    for (const char* german_text :
         {"Eine Nachricht für die Eltern von", "12. März 2024",
          "die schriftliche Subtraktion (Abziehen) mit dem Programm ZOSUBH",
          "denkt, in jeder Stelle nimmt man die kleinere Ziffer"}) {
        SCOPED_TRACE(german_text);
        EXPECT_TRUE(note.contains(QString::fromUtf8(german_text))) << note.toStdString();
    }

    const QString heading = report::SheetHeading({"Ann", QDate(2024, 3, 12), *loop.sheet});
    EXPECT_TRUE(heading.startsWith(QString::fromUtf8("Prüfblatt – "))) << heading.toStdString();
    EXPECT_TRUE(heading.endsWith(QString::fromUtf8(" – 11-99 (Stufe 3) – 12. März 2024")))
        << heading.toStdString();
    // The level text used in the command's lines stays English even while German is installed.
    EXPECT_EQ(report::SheetLevelText(*loop.sheet), "11-99 (level 3)") << "the command's lines";
}

}  // namespace
