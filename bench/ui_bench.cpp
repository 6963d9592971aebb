// What a key press costs on screen: PaintEntry (a digit typed) and PaintAll (a full repaint on
// top of what is shown, and after the window was erased for a new problem) of a full work
// window at 1920 x 1080 on Qt's offscreen platform. Each figure includes showing the result:
// the canvas is repainted before the clock stops. A child must never see a key lag:
// PaintEntry <= 2 ms, PaintAll <= 8 ms.
//
// The Answer help, worked whole with its pauses at zero: every step must reach the screen
// within one 60 Hz frame (16.7 ms); step_time is the mean time of one step, drawing and showing
// included.

#include <benchmark/benchmark.h>

#include <unistd.h>  // sysconf
#include <QApplication>
#include <fstream>
#include <memory>

#include "bench_app.h"
#include "core/engine.h"
#include "ui/commands.h"
#include "ui/place_value.h"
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

// A full-screen work window on one problem whose waits all end at once; counts the pauses.
class HelpWindow {
  public:
    HelpWindow(const zotal::Variant& variant, int16_t level, zotal::Problem problem)
        : program_(variant) {
        zotal::Settings& s = program_.settings;
        s.Level = level;
        s.Mode = 'T';
        zotal::BuildCaption(program_);
        zotal::GenerateProblemSet(program_);
        for (int i = 0; i < program_.drill.ProblemCount; ++i) {
            program_.drill.Problems[static_cast<std::size_t>(i)] = problem;
        }
        window_ = std::make_unique<ui::TTutorWindow>(context_, nullptr);
        window_->resize(1920, 1080);
        window_->show();
        QApplication::processEvents();
        program_.WaitHook = [this] {
            ++pauses_;
            return false;
        };
    }

    ui::TTutorWindow& Window() { return *window_; }
    zotal::Program& Program() { return program_; }
    long Pauses() const { return pauses_; }

  private:
    zotal::Program program_;
    ui::DrawingResources drawing_;
    ui::AppContext context_{program_, drawing_};
    std::unique_ptr<ui::TTutorWindow> window_;
    long pauses_ = 0;
};

std::unique_ptr<HelpWindow> subtractionHelp;
std::unique_ptr<HelpWindow> additionHelp;

void AnswerHelp(benchmark::State& state, bool subtraction) {
    HelpWindow& h = subtraction ? *subtractionHelp : *additionHelp;
    ui::TTutorWindow& w = h.Window();
    Erase(w);
    const long before = h.Pauses();
    for (auto _ : state) {
        ui::ShowPlaceValue(w, true);  // flushes before every pause and at its end
        EraseNow(state, w);
    }
    const double steps = static_cast<double>(h.Pauses() - before);
    state.counters["steps"] = steps / static_cast<double>(state.iterations());
    // Seconds per step: the time of all helps over all their steps.
    state.counters["step_time"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Report(state, w);
}
// 1000 - 999: four columns, every one lending, all three borrow marks.
BENCHMARK_CAPTURE(AnswerHelp, SubtractionLevel5, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
// 999 + 999 + 999: three columns of three rows, carries of two.
BENCHMARK_CAPTURE(AnswerHelp, AdditionLevel6, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A long session: digit keys on one open window, as a child types for an hour. What the window
// keeps to paint again must not grow with them: resident memory after 20,000 keys against after
// 1,000, and a full repaint (the whole record drawn again, as an expose does) after them.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void LongSession(benchmark::State& state) {
    FullWindow full('T');
    ui::TTutorWindow& w = full.Window();
    Erase(w);
    const auto type = [&w](int keys) {
        for (int i = 0; i < keys; ++i) {
            w.OnCommand(ui::commands::DigitCommand(i % 10));
            if (i % 100 == 0) {
                w.Flush();
            }
        }
        w.Flush();
    };
    type(1000);
    const long after1000 = ResidentKilobytes();
    type(19000);
    const long after20000 = ResidentKilobytes();
    for (auto _ : state) {
        w.SetBackground(w.Background());  // the backing goes: everything is painted anew
        w.Flush();
    }
    state.counters["rss_growth_kb"] = static_cast<double>(after20000 - after1000);
    state.counters["kept_draws"] = static_cast<double>(w.PaintRecord().size());
    Report(state, w);
}
BENCHMARK(LongSession)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const bench::BenchApp kit;
    programs::RegisterZosubhResources();
    benchmark::Initialize(&argc, argv);
    tutorial = std::make_unique<FullWindow>('T');
    standard = std::make_unique<FullWindow>('S');
    subtractionHelp =
        std::make_unique<HelpWindow>(zotal::Subtraction, 5, zotal::Problem{1000, 999, 0, 1, 'x'});
    additionHelp =
        std::make_unique<HelpWindow>(zotal::Addition, 6, zotal::Problem{999, 999, 999, 2997, 'x'});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    additionHelp.reset();
    subtractionHelp.reset();
    standard.reset();
    tutorial.reset();
    return 0;
}
