// What saving the teacher's report as PDF costs for a whole school's class lists: 100, 1,000
// and 3,000 children, each with twelve sessions of eight answers. The figure that matters is
// memory: the save draws page by page, so its peak must not grow with the number of children
// (budget: at most 150 MB resident at 3,000 children). The time per child is shown beside it.
//
// The peak is the process's high-water mark (VmHWM), reset to the resident size just before
// the save; `added_MiB` is what the save itself took on top of the reports it was handed. Run
// each size in a process of its own (bench/run does), so that no size inherits another's heap.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "report/child_report.h"
#include "report/report_pdf.h"

namespace {

QTemporaryDir* folder = nullptr;

// The resident size and its high-water mark, in MiB.
struct Memory {
    double resident = 0;
    double peak = 0;
};

Memory ReadMemory() {
    std::ifstream status("/proc/self/status");
    Memory memory;
    for (std::string line; std::getline(status, line);) {
        const auto kib = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:")) {
            memory.resident = kib();
        } else if (line.starts_with("VmHWM:")) {
            memory.peak = kib();
        }
    }
    return memory;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Twelve sessions of eight answers per child: right answers and, in every other session, two
// answers of the smaller-from-larger kind, so that each child's page names a procedure.
std::vector<report::ChildReport> Children(int count) {
    std::vector<zotal::AnswerRecord> records;
    for (int child = 0; child < count; ++child) {
        const std::string name = "Child" + std::to_string(child);
        for (int session = 0; session < 12; ++session) {
            const int64_t start = 1'800'000'000 + 86'400 * session + 7 * child;
            for (int k = 0; k < 8; ++k) {
                zotal::AnswerRecord r;
                r.time = start + 30 * k;
                r.sessionStart = start;
                r.program = "ZOSUBH";
                r.child = name;
                r.level = 3;
                r.top = 52 + k;
                r.bottom = 17;
                r.result = r.top - r.bottom;
                const bool slip = session % 2 == 0 && k < 2;
                r.answer = std::to_string(slip ? r.top - 10 - 3 : r.result);
                r.outcome = slip ? zotal::AnswerOutcome::Wrong : zotal::AnswerOutcome::Right;
                records.push_back(r);
            }
        }
    }
    return report::BuildReports(records);
}

void SaveReportPdf(benchmark::State& state) {
    const std::vector<report::ChildReport> children = Children(static_cast<int>(state.range(0)));
    const QString file = folder->filePath(QStringLiteral("report.pdf"));
    Memory before;
    Memory after;
    report::PdfOutcome outcome;
    std::chrono::duration<double, std::milli> took{};
    for (auto _ : state) {
        before = ReadMemory();
        ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        outcome = report::SaveReportPdf(file, children, {QStringLiteral("bench")});
        took = std::chrono::steady_clock::now() - start;
        after = ReadMemory();
    }
    if (outcome.result != report::PdfResult::Saved) {
        state.SkipWithError(outcome.why.toStdString().c_str());
        return;
    }
    state.counters["peak_MiB"] = after.peak;
    state.counters["added_MiB"] = after.peak - before.resident;
    state.counters["pages"] = outcome.pages;
    state.counters["file_MiB"] = static_cast<double>(QFile(file).size()) / (1024 * 1024);
    state.counters["ms_per_child"] = took.count() / static_cast<double>(state.range(0));
}
BENCHMARK(SaveReportPdf)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
