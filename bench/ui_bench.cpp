// What a key press costs on screen: PaintEntry (a digit typed) and PaintAll (a full repaint on
// top of what is shown, and after the window was erased for a new problem) of a full work
// window at 1920 x 1080 on Qt's offscreen platform. Each figure includes showing the result:
// the canvas is repainted before the clock stops. A child must never see a key lag:
// PaintEntry <= 2 ms, PaintAll <= 8 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "core/engine.h"
#include "platform/application.h"
#include "ui/tutor_window.h"
#include "zosubh_resources.h"

namespace {

// A window of the largest level with everything on it: three penguins, a borrow over every
// column, and the buttons of Tutorial mode or the five choices of a Standard Test.
class FullWindow {
  public:
    explicit FullWindow(char mode) : program_(zotal::Subtraction) {
        zotal::Settings& s = program_.settings;
        s.Level = 5;
        s.Mode = mode;
        zotal::SetText(s.Name, "Ann");
        zotal::BuildCaption(program_);
        zotal::GenerateProblemSet(program_);
        program_.drill.RightCount = 25;

        window_ = std::make_unique<ui::TTutorWindow>(context_, nullptr);
        const char* marks[] = {"", "9", "-1", "4"};
        for (std::size_t k = 1; k <= 3; ++k) {
            zotal::SetText(program_.drill.MarkText[k], marks[k]);
        }
        window_->resize(1920, 1080);
        window_->show();  // its set-up paints everything once
        QApplication::processEvents();
    }

    ui::TTutorWindow& Window() { return *window_; }

  private:
    zotal::Program program_;
    ui::DrawingResources drawing_;
    ui::AppContext context_{program_, drawing_};
    std::unique_ptr<ui::TTutorWindow> window_;
};

// Made after, and gone before, the application object.
std::unique_ptr<FullWindow> tutorial;
std::unique_ptr<FullWindow> standard;

ui::TTutorWindow& Window(char mode) {
    return (mode == 'S' ? standard : tutorial)->Window();
}

void Erase(ui::TTutorWindow& w) {
    w.InvalidateAll();
    w.PaintAll();
    w.Flush();
}

// Keeps the draw record from growing over many thousands of paints, outside the clock.
void EraseNow(benchmark::State& state, ui::TTutorWindow& w) {
    state.PauseTiming();
    Erase(w);
    state.ResumeTiming();
}

void Report(benchmark::State& state, const ui::TTutorWindow& w) {
    state.counters["width"] = w.Client()->width();
    state.counters["height"] = w.Client()->height();
}

void PaintEntry(benchmark::State& state, char mode) {
    ui::TTutorWindow& w = Window(mode);
    Erase(w);
    int n = 0;
    for (auto _ : state) {
        w.PaintEntry();
        w.Flush();
        if (++n % 500 == 0) {
            EraseNow(state, w);
        }
    }
    Report(state, w);
}
BENCHMARK_CAPTURE(PaintEntry, Tutorial, 'T')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PaintEntry, StandardTest, 'S')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void PaintAllOnTop(benchmark::State& state, char mode) {
    ui::TTutorWindow& w = Window(mode);
    Erase(w);
    int n = 0;
    for (auto _ : state) {
        w.PaintAll();
        w.Flush();
        if (++n % 200 == 0) {
            EraseNow(state, w);
        }
    }
    Report(state, w);
}
BENCHMARK_CAPTURE(PaintAllOnTop, Tutorial, 'T')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PaintAllOnTop, StandardTest, 'S')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A new problem: the window is erased and everything is drawn again from the display list.
void PaintAllAfterErase(benchmark::State& state, char mode) {
    ui::TTutorWindow& w = Window(mode);
    for (auto _ : state) {
        Erase(w);
    }
    Report(state, w);
}
BENCHMARK_CAPTURE(PaintAllAfterErase, Tutorial, 'T')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(PaintAllAfterErase, StandardTest, 'S')
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The kit keeps what it renders once in the application object, as in the programs.
    class BenchApp final : public platform::TApplication {
      public:
        BenchApp() : TApplication("bench") {}

      protected:
        void InitMainWindow() override {}
    } kit;
    programs::RegisterZosubhResources();
    benchmark::Initialize(&argc, argv);
    tutorial = std::make_unique<FullWindow>('T');
    standard = std::make_unique<FullWindow>('S');
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    standard.reset();
    tutorial.reset();
    return 0;
}
