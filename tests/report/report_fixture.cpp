/*
 * Builds answer records the way the programs store them, so report tests start from known data.
 * Typed fills one record and derives its correct result and outcome; SmallerFromLargerChild and
 * LongChild chain Typed calls into sessions. WriteHistory stamps copies of the records with a
 * machine and UUIDs and writes them through AnswerStore. PdfText runs pdftotext to read a saved
 * PDF back as text.
 */
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "history/answer_store.h"
#include "history/history_files.h"
#include "history/uuid.h"

namespace report::testing {

zotal::AnswerRecord Typed(const std::string& child, const std::string& program, int64_t session,
                          int64_t time, const Answer& answer) {
    zotal::AnswerRecord r;
    r.time = time;
    r.sessionStart = session;
    r.program = program;
    r.child = child;
    r.level = 3;
    r.mode = 'T';
    r.top = answer.top;
    r.bottom = answer.bottom;
    r.third = answer.third;
    // ZOSUBH subtracts bottom from top and ignores third; any other program adds all three, so 48
    // + 27 with third 0 gives 75.
    r.result = program == "ZOSUBH" ? answer.top - answer.bottom
                                   : answer.top + answer.bottom + answer.third;
    r.answer = answer.typed;
    r.marks = " | | ";
    // The typed text must equal the result's decimal text exactly, so "45" typed for 52 − 17 = 35
    // is Wrong.
    r.outcome = std::to_string(r.result) == answer.typed ? zotal::AnswerOutcome::Right
                                                         : zotal::AnswerOutcome::Wrong;
    r.seconds = 9;
    return r;
}

std::vector<zotal::AnswerRecord> SmallerFromLargerChild(const std::string& child, int64_t session) {
    // Times run from session + 20 up to session + 120. Only 64 − 23 → 41 and 77 − 35 → 42 are
    // right; the other four are wrong.
    const std::vector<Answer> answers{{52, 17, "45"}, {64, 23, "41"}, {61, 25, "44"},
                                      {85, 47, "42"}, {77, 35, "42"}, {92, 56, "44"}};
    std::vector<zotal::AnswerRecord> records;
    int64_t time = session;
    for (const Answer& a : answers) {
        records.push_back(Typed(child, "ZOSUBH", session, time += 20, a));
    }
    return records;
}

std::vector<zotal::AnswerRecord> LongChild(const std::string& child, int sessions) {
    std::vector<zotal::AnswerRecord> records;
    for (int day = 0; day < sessions; ++day) {
        // Each session starts one day (86,400 s) after the one before. Both answers are right: 52
        // − 17 = 35 and 61 − 25 = 36.
        const int64_t start = 1'800'000'000 + 86'400 * int64_t{day};
        records.push_back(Typed(child, "ZOSUBH", start, start + 10, {52, 17, "35"}));
        records.push_back(Typed(child, "ZOSUBH", start, start + 20, {61, 25, "36"}));
    }
    return records;
}

bool HavePdfText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::string PdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // A run still going after 60 seconds, or one ending with a non-zero exit code, gives an empty
    // string rather than partial output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

void WriteHistory(const std::filesystem::path& folder, const std::string& machine,
                  const std::vector<zotal::AnswerRecord>& records) {
    history::AnswerStore store(folder / history::LiveHistoryFile(machine));
    // ASSERT_TRUE only returns from this helper. A failed Open therefore skips the Write, while
    // the calling test goes on.
    ASSERT_TRUE(store.Open().done());
    std::vector<zotal::AnswerRecord> own = records;
    for (zotal::AnswerRecord& r : own) {
        r.uuid = r.uuid.empty() ? history::NewUuid() : r.uuid;
        r.machine = machine;
    }
    ASSERT_TRUE(store.Write(own).done());
}

}  // namespace report::testing
