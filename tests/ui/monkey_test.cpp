// A seeded random run through both programs: keys of the key table in force, clicks, mouse
// moves, window-system closes and reopening, the options and table dialogs, the helps and the
// paperwork, with the drill's invariants checked after every event. A failure names its seed;
// ZOTAL_MONKEY_SEED replays it, ZOTAL_MONKEY_TRACE=1 prints every event as it runs (for a
// crash), ZOTAL_MONKEY_EVENTS sets the events per program and mode.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "kit/modal_dialog.h"
#include "platform/help_engine.h"
#include "ui/commands.h"
#include "work_window_fixture.h"

namespace {

using namespace ui_test;
namespace cmd = ui::commands;

// Caps the event lines kept for the failure report: once more than 200 are logged, the oldest is
// dropped first.
constexpr std::size_t LogLength = 200;

// Returns nullopt for an unset or empty variable. Text that strtol cannot read gives 0, so
// ZOTAL_MONKEY_TRACE=abc leaves tracing off.
std::optional<long> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::strtol(text, nullptr, 10);
}

// A file that cannot be opened gives no bytes and reads as an empty string. Restart relies on this
// for a problem file that does not exist.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole file. The temporary stream flushes and closes at the end of the statement, so
// a ReadBytes that follows sees the bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What the window system sends for the title bar's close button.
void PostWindowSystemClose(QWidget* window) {
    // A widget with no native window handle yet gets no close. The event is posted, not sent, so
    // it takes effect in the next Settle's processEvents.
    if (window->windowHandle() != nullptr) {
        QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent());
    }
}

// The drill's state the invariants compare from one event to the next.
struct Snapshot {
    int16_t right = 0;
    int16_t wrong = 0;
    int16_t remaining = 0;
    bool solvedOnScreen = false;  // the problem at Current was answered right before
};

// What an event did that the invariants must allow for.
struct EventEffects {
    bool newSet = false;  // generated or read a set: the counters start again
    bool saved = false;   // SAVE in the options dialog
    bool printed = false;
};

// One seeded run over one program and starting mode. The constructor builds the settings record,
// opens the work window and takes the file baseline. Run then repeats Step, Settle and Check.
class MonkeyRun {
  public:
    MonkeyRun(const zotal::Variant& variant, char mode, unsigned seed)
        : variant_(variant), mode_(mode), seed_(seed), random_(seed) {
        // random_ is initialised before this body, so the five switches and the level (Pick(7), 0
        // to 6) are the seed's first draws. A replay therefore starts from the same record.
        record_ = SettingsRecord(RandomSwitches(), mode, Pick(7), "monkey");
        w_.emplace(variant_, record_);
        w_->Open();
        // Taken after Open, so files written while opening are the starting point rather than a
        // change.
        TakeBaseline();
    }

    // Runs `events` events; false after the first broken invariant (reported as a failure).
    bool Run(long events) {
        trace_ = EnvNumber("ZOTAL_MONKEY_TRACE").value_or(0) != 0;
        for (count_ = 0; count_ < events; ++count_) {
            // Taken before the event, so Check can compare the counters and Remaining with their
            // values from just before it.
            const Snapshot before = Take();
            EventEffects effects;
            const auto start = std::chrono::steady_clock::now();
            Step(effects);
            // Settle runs before Check, so posted closes and deletions have landed. A program
            // whose title window is gone is restarted before the invariants are read.
            Settle();
            if (trace_) {
                const auto took = std::chrono::steady_clock::now() - start;
                std::cerr << "monkey:   "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                          << " ms, " << turns_ << " turns of waits so far" << std::endl;
            }
            if (!Check(before, effects)) {
                return false;
            }
        }
        return true;
    }

  private:
    // Uniform in 0 to bound-1; bound must be at least 1. For example, Chance(30) is true for the
    // 30 rolls 0 to 29 of 100.
    int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    std::string RandomSwitches() {
        std::string switches;
        for (int i = 0; i < 5; ++i) {
            // Each switch is Y or N with even odds, for example "YNNYN".
            switches += Chance(50) ? 'Y' : 'N';
        }
        return switches;
    }

    zotal::Program& Program() { return w_->f.program; }
    std::filesystem::path SettingsPath() const { return w_->f.Folder() / "zotal.$$$"; }
    std::filesystem::path ProblemPath() const {
        return w_->f.Folder() / std::string(variant_.ProblemFile);
    }

    void Log(const std::string& event) {
        std::ostringstream line;
        const zotal::DrillState& d = Program().drill;
        // A line reads as the event number, the event, then the mode, level, counters and Current
        // after the event so far.
        line << count_ << ' ' << event << " [mode " << Program().settings.Mode << " level "
             << Program().settings.Level << ", right " << d.RightCount << " wrong " << d.WrongCount
             << " remaining " << d.Remaining << " current " << d.Current << ']';
        if (trace_) {
            std::cerr << "monkey: " << line.str() << std::endl;
        }
        log_.push_back(line.str());
        if (log_.size() > LogLength) {
            log_.pop_front();
        }
    }

    // The work window in front of the title window, with the clock moving in its waits and its
    // break frames unpaced; null when none is open.
    ui::TTutorWindow* Window() {
        if (title_.isNull()) {
            return nullptr;
        }
        // Asked for again at each event, because the work window can close or reopen between
        // events. The answer is also stored in the fixture's window field.
        ui::TTutorWindow* window = w_->OpenWindow();
        w_->window = window;
        if (window != nullptr) {
            window->Pacing().frame = std::chrono::milliseconds(0);
        }
        // Each turn of a wait sleeps a little: ten seconds a turn keep the run short.
        w_->onWait = [this] {
            w_->f.now += 9;
            ++turns_;
        };
        return window;
    }

    void TakeBaseline() {
        // title_ is a QPointer, so it turns null once the title window is deleted. Settle uses
        // that to detect a quit.
        title_ = w_->title;
        settingsFile_ = ReadBytes(SettingsPath());
        problemFile_ = ReadBytes(ProblemPath());
    }

    Snapshot Take() {
        const zotal::DrillState& d = Program().drill;
        // Current is clamped into the array before indexing, so an out-of-range Current still
        // gives a snapshot. Check then reports it instead of reading outside Problems.
        const int index = std::clamp<int>(d.Current, 0, zotal::ProblemCapacity - 1);
        return {d.RightCount, d.WrongCount, d.Remaining,
                d.Problems[static_cast<std::size_t>(index)].Status == zotal::Solved};
    }

    void Settle() {
        QApplication::processEvents();
        // Runs deleteLater deletions that processEvents leaves pending, so a closed title window
        // really goes and title_ reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (title_.isNull() || !title_->isVisible()) {
            Restart();
        }
    }

    // Quit, or the title window closed: the program starts again on the files it left.
    void Restart() {
        Log("restart");
        // Both files are read before the old fixture is destroyed and written into the new one, so
        // the restarted program starts on what the old one left.
        const std::string settings = ReadBytes(SettingsPath());
        const std::string problems = ReadBytes(ProblemPath());
        w_.reset();
        w_.emplace(variant_, record_);
        WriteBytes(SettingsPath(), settings);
        // An empty read means the problem file was absent or empty. It is not written back, so no
        // empty file is created.
        if (!problems.empty()) {
            WriteBytes(ProblemPath(), problems);
        }
        // StartUp and Start rather than Open, so the program comes back at its title window
        // without a work window.
        w_->f.StartUp();
        w_->f.app->Start();
        w_->title = qobject_cast<ui::TMainWindow*>(w_->f.app->MainWindow());
        restarted_ = true;
        // The files carry over unchanged, so the event that ended the program is still checked
        // against the bytes from before it.
        title_ = w_->title;
    }

    void Step(EventEffects& effects) {
        ui::TTutorWindow* window = Window();
        // The roll is drawn after Window(), and one roll serves either table of events.
        const int roll = Pick(100);
        if (window == nullptr) {
            TitleEvent(roll, effects);
        } else {
            WorkEvent(*window, roll, effects);
        }
    }

    void TitleEvent(int roll, EventEffects& effects) {
        // Roll ranges: reopen 35, table key 25, options 10, print 8, correct 8, help 6, mouse move
        // 4, quit 2, window-system close 2. For example, a roll of 90 opens help.
        if (roll < 35) {
            Log("reopen");
            w_->Open();
        } else if (roll < 60) {
            KeyOfTable(*title_, effects);
        } else if (roll < 70) {
            Options(effects);
        } else if (roll < 78) {
            Log("print");
            title_->Command(cmd::PaperworkPrint);
            effects.printed = true;
        } else if (roll < 86) {
            Log("correct");
            title_->Command(cmd::PaperworkCorrect);
            // Correct starts a fresh set, so the counters may legitimately fall on this event.
            effects.newSet = true;
        } else if (roll < 92) {
            Help(*title_);
        } else if (roll < 96) {
            MouseMove(*title_);
        } else if (roll < 98) {
            Log("quit");
            title_->Command(cmd::Quit);
        } else {
            Log("window-system close of the title window");
            PostWindowSystemClose(title_);
        }
    }

    void WorkEvent(ui::TTutorWindow& window, int roll, EventEffects& effects) {
        // A streak drawn here overrides the roll until it is used up. Chance is only drawn when no
        // streak runs, which shifts the random sequence that later events see.
        if (streak_ == 0 && Chance(4)) {
            StartStreak();
        }
        if (streak_ > 0) {
            --streak_;
            AnswerRight(window);
        } else if (roll < 20) {
            AnswerRight(window);
        } else if (roll < 52) {
            KeyOfTable(window, effects);
        } else if (roll < 78) {
            ClickButton(window);
        } else if (roll < 86) {
            MouseMove(window);
        } else if (roll < 92) {
            Log("window-system close of the work window");
            PostWindowSystemClose(&window);
        } else if (roll < 94) {
            Help(window);
        } else {
            // The title window's menu while the work window is open: it only raises it.
            static constexpr std::array<int, 4> menu{cmd::Tutorial, cmd::PaperworkPrint,
                                                     cmd::PaperworkCorrect, cmd::Options};
            const int id = menu[static_cast<std::size_t>(Pick(4))];
            Log("title menu " + std::to_string(id) + " under the work window");
            // Wrapped in Modal so that any dialog the command opens is driven rather than blocking
            // the run.
            Modal([&] { title_->Command(id); }, effects);
        }
    }

    // Right answers one after the other to the end of a small set and one past it, so sets
    // get finished (and a solved problem may be checked again).
    void StartStreak() {
        const zotal::Program& program = Program();
        // Mode 'P' counts as 12 left. Over 30 left starts no streak. For example, a drill with 5
        // remaining gets a streak of 7, and mode 'S' always gets 10.
        const int remaining = program.settings.Mode == 'P' ? 12 : program.drill.Remaining;
        if (remaining > 30) {
            return;
        }
        streak_ = program.settings.Mode == 'S' ? 10 : remaining + 2;
        Log("streak of " + std::to_string(streak_));
    }

    // The right answer, so sets advance: typed in the direction in force, or the right choice.
    void AnswerRight(ui::TTutorWindow& window) {
        zotal::Program& program = Program();
        // Mode 'S' answers by clicking the choice control named by CorrectChoice. Other modes type
        // the digits of the current problem's Result.
        if (program.settings.Mode == 'S') {
            const int choice = program.drill.CorrectChoice;
            Log("right choice " + std::to_string(choice));
            ClickControl(window, cmd::ChoiceCommand(choice));
            return;
        }
        const std::string digits = std::to_string(zotal::CurrentProblem(program).Result);
        Log("right answer " + digits);
        // Digits go in reversed unless Direction is 'r'. For example, Result 427 is typed 7, 2, 4
        // and then Return.
        const std::string keys =
            program.drill.Direction == 'r' ? digits : std::string(digits.rbegin(), digits.rend());
        for (char c : keys) {
            QTest::keyClick(window.Client(), c);
        }
        QTest::keyClick(window.Client(), Qt::Key_Return);
    }

    void KeyOfTable(platform::TGWindow& target, EventEffects& effects) {
        // Picks one binding of the table in force with equal odds. With no table or an empty one,
        // the event only logs.
        const platform::KeyTable* table = w_->f.app->KeyTableInForce();
        if (table == nullptr || table->empty()) {
            Log("no key table");
            return;
        }
        const platform::KeyBinding& binding =
            (*table)[static_cast<std::size_t>(Pick(static_cast<int>(table->size())))];
        Log("key " + binding.key + " (command " + std::to_string(binding.command) + ')');
        if (binding.command == cmd::PaperworkPrint) {
            effects.printed = true;
        }
        // Correct is counted as a new set only from the title window, matching TitleEvent. With a
        // work window open, the command only raises the title window.
        if (binding.command == cmd::PaperworkCorrect && Window() == nullptr) {
            effects.newSet = true;
        }
        QWidget* receiver = target.Client();
        Modal(
            [&] {
                // Named keys map to their Qt keys. Any other name sends its first character, so a
                // binding named "Q" types q.
                if (binding.key == "Enter") {
                    QTest::keyClick(receiver, Qt::Key_Return);
                } else if (binding.key == "Backspace") {
                    QTest::keyClick(receiver, Qt::Key_Backspace);
                } else if (binding.key == "Escape") {
                    QTest::keyClick(receiver, Qt::Key_Escape);
                } else if (binding.key == "Tab") {
                    QTest::keyClick(receiver, Qt::Key_Tab);
                } else {
                    QTest::keyClick(receiver, binding.key[0]);
                }
            },
            effects);
    }

    void ClickControl(ui::TTutorWindow& window, int id) {
        auto* button = window.Client()->findChild<QAbstractButton*>(platform::ControlName(id));
        // An absent or hidden control is skipped without a log line, so a right-choice event may
        // change nothing.
        if (button != nullptr && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void ClickButton(ui::TTutorWindow& window) {
        std::vector<QAbstractButton*> buttons;
        // Only visible buttons can be picked, so hidden controls of other modes are never clicked.
        for (QAbstractButton* button : window.Client()->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                buttons.push_back(button);
            }
        }
        if (buttons.empty()) {
            Log("no button");
            return;
        }
        QAbstractButton* button =
            buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
        Log("click " + button->objectName().toStdString() + " \"" + button->text().toStdString() +
            '"');
        // Effects from a dialog this click opens are collected here and not passed to Check.
        EventEffects ignored;
        Modal([&] { QTest::mouseClick(button, Qt::LeftButton); }, ignored);
    }

    void MouseMove(platform::TGWindow& target) {
        QWidget* client = target.Client();
        // max(1, ...) keeps Pick's bound at least 1, so a zero-sized client gives the point 0 on
        // that axis.
        const QPoint at(Pick(std::max(1, client->width())), Pick(std::max(1, client->height())));
        Log("mouse move " + std::to_string(at.x()) + ',' + std::to_string(at.y()));
        QTest::mouseMove(client, at);
    }

    // The help window of `owner`, closed again now and then the way a child closes it.
    void Help(platform::TGWindow& owner) {
        QTextBrowser* help = platform::HelpEngine::Instance().Window();
        // Chance is only drawn when help is visible. Otherwise the help command goes to the owner.
        if (help != nullptr && help->isVisible() && Chance(60)) {
            Log("window-system close of the help window");
            PostWindowSystemClose(help);
            return;
        }
        Log("help");
        owner.Command(cmd::Help);
    }

    void Options(EventEffects& effects) {
        Log("options");
        Modal([&] { title_->Command(cmd::Options); }, effects);
    }

    // Runs `action`; a dialog it opens gets random choices: the options dialog ends with SAVE,
    // EXIT or Escape, the table dialog with a row and OK or Escape.
    void Modal(const std::function<void()>& action, EventEffects& effects) {
        // WithModal passes each modal dialog the action opens to this lambda. The dialog kind is
        // told by which control it holds: Save means options, TableOk means the table. A dialog
        // with neither is not touched here.
        zotal::testing::WithModal(action, [&](QWidget& modal) {
            auto find = [&](int id) {
                return modal.findChild<QAbstractButton*>(platform::ControlName(id));
            };
            if (find(cmd::Save) != nullptr) {
                DriveOptions(modal, find, effects);
            } else if (find(cmd::TableOk) != nullptr) {
                DriveTable(modal, find);
            } else {
                Log("  unknown dialog, left to Escape");
            }
        });
    }

    template <typename Find>
    void DriveOptions(QWidget& modal, Find find, EventEffects& effects) {
        static constexpr std::array<int, 4> modes{cmd::ModeTutorial, cmd::ModeDrill, cmd::ModeTest,
                                                  cmd::ModeStandard};
        static constexpr std::array<int, 6> switches{cmd::SubtractWrong, cmd::DivideByTime,
                                                     cmd::DeductLookup,  cmd::DeductPicture,
                                                     cmd::DeductAnswer,  cmd::NoBreak};
        std::ostringstream choices;
        // Only ids whose button exists are clicked and listed, so the log shows what actually
        // happened.
        auto click = [&](int id) {
            if (QAbstractButton* button = find(id); button != nullptr) {
                QTest::mouseClick(button, Qt::LeftButton);
                choices << ' ' << id;
            }
        };
        // 30 in 100 runs retype the name as 0 to 23 copies of one random lower-case letter. For
        // example, 3 copies of 'c' give "ccc", and 0 leaves the field empty.
        if (auto* name = modal.findChild<QLineEdit*>(platform::ControlName(cmd::NameEdit));
            name != nullptr && Chance(30)) {
            name->clear();
            const std::string typed(static_cast<std::size_t>(Pick(24)),
                                    static_cast<char>('a' + Pick(26)));
            QTest::keyClicks(name, QString::fromStdString(typed));
            choices << " name \"" << typed << '"';
        }
        // One level of the seven from FirstLevel, and one of the four modes. Each of the six
        // switches is toggled in 30 of 100 runs.
        click(cmd::FirstLevel + Pick(7));
        click(modes[static_cast<std::size_t>(Pick(4))]);
        for (int id : switches) {
            if (Chance(30)) {
                click(id);
            }
        }
        // 0 to 3 ends with SAVE, which counts as a save and a new set. 4 to 7 ends with EXIT, a
        // new set only. 8 to 9 clicks nothing.
        const int end = Pick(10);
        if (end < 4) {
            Log("  options:" + choices.str() + " SAVE");
            effects.saved = true;
            effects.newSet = true;
            click(cmd::Save);
        } else if (end < 8) {
            Log("  options:" + choices.str() + " EXIT");
            effects.newSet = true;
            click(cmd::ExitDialog);
        } else {
            Log("  options:" + choices.str() + " Escape");
        }
    }

    template <typename Find>
    void DriveTable(QWidget& modal, Find find) {
        if (auto* list = modal.findChild<QListWidget*>(); list != nullptr && list->count() > 0) {
            const int row = Pick(list->count());
            list->setCurrentRow(row);
            Log("  table row " + std::to_string(row));
        }
        if (Chance(70)) {
            Log("  table OK");
            // find(TableOk) is known to be non-null here, because Modal chose this path on finding
            // it.
            QTest::mouseClick(find(cmd::TableOk), Qt::LeftButton);
        } else {
            Log("  table Escape");
        }
    }

    bool Check(const Snapshot& before, const EventEffects& effects) {
        const zotal::DrillState& d = Program().drill;
        // A restart excuses exactly one event, because the flag is cleared on every check.
        const bool sameSet = !effects.newSet && !restarted_;
        restarted_ = false;
        std::ostringstream broken;
        if (sameSet && (d.RightCount < before.right || d.WrongCount < before.wrong)) {
            broken << "counters fell within one set: right " << before.right << " -> "
                   << d.RightCount << ", wrong " << before.wrong << " -> " << d.WrongCount;
        }
        // Current is only judged while a work window is open.
        if (Window() != nullptr && !CurrentNamesAnEntry()) {
            broken << "Current " << d.Current << " names no entry of the set (count "
                   << d.ProblemCount << ", mode " << Program().settings.Mode << ")";
        }
        // The one way below 0: a solved problem still on screen is checked right again.
        if (d.Remaining < 0 && d.Remaining < before.remaining && !before.solvedOnScreen) {
            broken << "Remaining fell to " << d.Remaining << " from " << before.remaining
                   << " on a pending problem";
        }
        CheckFiles(effects, broken);
        if (broken.str().empty()) {
            return true;
        }
        std::ostringstream report;
        report << "monkey: " << broken.str() << "\n  program " << variant_.OperationWord
               << ", starting mode " << mode_ << ", seed " << seed_ << ", event " << count_
               << "\n  replay: ZOTAL_MONKEY_SEED=" << seed_ << " ui_tests --gtest_filter='*"
               << ::testing::UnitTest::GetInstance()->current_test_info()->name()
               << "'\n  last events:\n";
        for (const std::string& event : log_) {
            report << "    " << event << '\n';
        }
        // ADD_FAILURE does not abort the test; Run stops by this false return instead.
        ADD_FAILURE() << report.str();
        return false;
    }

    bool CurrentNamesAnEntry() {
        const zotal::DrillState& d = Program().drill;
        if (Program().settings.Mode == 'P') {
            // Mode 'P' accepts 13 entries, 0 to 12. Other modes accept 0 up to ProblemCount-1, and
            // 0 even when the set is empty.
            return d.Current >= 0 && d.Current <= 12;
        }
        return d.Current >= 0 && d.Current < std::max<int>(d.ProblemCount, 1);
    }

    void CheckFiles(const EventEffects& effects, std::ostringstream& broken) {
        const std::string settings = ReadBytes(SettingsPath());
        if (settings != settingsFile_) {
            const auto own = static_cast<std::size_t>(variant_.SettingsOffset);
            auto outside = [own](std::string bytes) {
                // Cuts this program's 101 bytes from SettingsOffset; erase stops at the end of the
                // string. For example, offset 200 in a 500-byte file compares bytes 0 to 199 and
                // 301 to 499. A file shorter than the offset is compared whole.
                return bytes.size() < own ? bytes : bytes.erase(own, 101);
            };
            if (!effects.saved) {
                broken << "the settings file changed without SAVE; ";
            } else if (settings.size() != settingsFile_.size() ||
                       outside(settings) != outside(settingsFile_)) {
                broken << "SAVE changed the settings file outside this program's record; ";
            }
            // The baseline moves with each change, so one change is reported once and not on every
            // later event.
            settingsFile_ = settings;
        }
        const std::string problems = ReadBytes(ProblemPath());
        if (problems != problemFile_) {
            // The problem file may only change on an event marked as a print.
            if (!effects.printed) {
                broken << "the problem file changed without Print; ";
            }
            problemFile_ = problems;
        }
    }

    // A reference: the Variant must outlive the run. The cases pass program-wide objects.
    const zotal::Variant& variant_;
    const char mode_;
    const unsigned seed_;
    std::mt19937 random_;
    std::string record_;
    // Optional, so Restart can destroy one fixture and build another in its place.
    std::optional<WorkWindowFixture> w_;
    QPointer<ui::TMainWindow> title_;
    std::string settingsFile_;
    std::string problemFile_;
    std::deque<std::string> log_;
    long count_ = 0;
    bool restarted_ = false;
    bool trace_ = false;
    // Wait turns across the whole run, printed in the trace line.
    long turns_ = 0;
    int streak_ = 0;  // right answers still to give in a row
};

struct MonkeyCase {
    const char* name;
    const zotal::Variant* variant;
    // The value passed as the mode to SettingsRecord.
    char mode;  // the stored mode the run starts in; Options and Correct change it on the way
    unsigned seed;
};

class Monkey : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(Monkey, RandomEventsKeepTheDrillSound) {
    const MonkeyCase& c = GetParam();
    // 250 events per case unless ZOTAL_MONKEY_EVENTS says otherwise. A ZOTAL_MONKEY_SEED replaces
    // the seed of every case that runs, not only the one filtered.
    const long events = EnvNumber("ZOTAL_MONKEY_EVENTS").value_or(250);
    const auto seed = static_cast<unsigned>(EnvNumber("ZOTAL_MONKEY_SEED").value_or(c.seed));
    std::cerr << "monkey: " << c.name << ", seed " << seed << ", " << events << " events"
              << std::endl;
    // The result is not needed here: a broken invariant is already recorded as a failure.
    MonkeyRun(*c.variant, c.mode, seed).Run(events);
}

// Two programs times four starting modes, seeded 1 to 8. Each test takes its case's name.
INSTANTIATE_TEST_SUITE_P(
    EveryProgramAndMode, Monkey,
    ::testing::Values(MonkeyCase{"SubtractionTutorial", &zotal::Subtraction, 'T', 1},
                      MonkeyCase{"SubtractionDrill", &zotal::Subtraction, 'D', 2},
                      MonkeyCase{"SubtractionTest", &zotal::Subtraction, 'X', 3},
                      MonkeyCase{"SubtractionStandardTest", &zotal::Subtraction, 'S', 4},
                      MonkeyCase{"AdditionTutorial", &zotal::Addition, 'T', 5},
                      MonkeyCase{"AdditionDrill", &zotal::Addition, 'D', 6},
                      MonkeyCase{"AdditionTest", &zotal::Addition, 'X', 7},
                      MonkeyCase{"AdditionStandardTest", &zotal::Addition, 'S', 8}),
    [](const ::testing::TestParamInfo<MonkeyCase>& param) { return param.param.name; });

}  // namespace
