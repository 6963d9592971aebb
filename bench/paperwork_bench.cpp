// What Paperwork Print costs where no print service answers: twelve problems chosen and
// stored, and the page rendered to the PDF in the working folder, the progress box shown and
// gone. Budget: one worksheet page in at most 200 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "bench_app.h"
#include "core/engine.h"
#include "paperwork/print_worksheet.h"
#include "platform/gwindow.h"
#include "platform/message_box.h"
#include "zoaddh_resources.h"
#include "zosubh_resources.h"

namespace {

QTemporaryDir* folder = nullptr;

void PrintWorksheet(benchmark::State& state, const zotal::Variant* variant, int level) {
    zotal::Program program(*variant);
    program.dataFolder = folder->path().toStdString();
    std::ofstream(program.dataFolder / variant->ProblemFile, std::ios::binary)
        << std::string(180, ' ');
    program.settings.Level = static_cast<int16_t>(level);
    program.settings.Mode = 'T';
    zotal::BuildCaption(program);
    zotal::GenerateProblemSet(program);
    platform::TTextPen pen;
    platform::TGWindow title(nullptr, "bench");
    for (auto _ : state) {
        paperwork::PrintWorksheet(title, program, pen);
    }
    if (!QFile::exists(paperwork::WorksheetPdfPath(program))) {
        state.SkipWithError("no page was written");
    }
}
BENCHMARK_CAPTURE(PrintWorksheet, SubtractionFourDigits, &zotal::Subtraction, 5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PrintWorksheet, AdditionThreeRows, &zotal::Addition, 6)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never a printer of this machine: no print service answers here.
    QTemporaryDir dir;
    folder = &dir;
    qputenv("CUPS_SERVER", (dir.path() + "/no-print-service.sock").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    QApplication app(argc, argv);
    const bench::BenchApp kit;
    programs::RegisterZosubhResources();
    programs::RegisterZoaddhResources();
    platform::SetMessageBoxHandler([](const QString&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
