#pragma once

// The work window: the problem in large digits, the answer being typed, the counters, time,
// score and reward pictures, the keypad and the help buttons of the mode. Every button, radio
// button and key of "TUTWIND" ends in OnCommand, which hands the command to the engine
// (zotal::RunCommand) and carries out its answer: a help view, the picture break, the table
// dialog, the completion message, closing, repainting. Which commands a mode allows and what
// they do to the drill are the engine's; the window keeps no rule of the drill.

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app_context.h"
#include "platform/controls.h"
#include "platform/gwindow.h"
#include "platform/port.h"

class QCloseEvent;

namespace platform {
class InputHold;
}

namespace zotal {
struct CommandResult;
}

namespace ui {

// The window's graphic objects (owned by the window) and controls. Objects one program does
// not have stay null in the other. Arrays count from 1, as the columns and choices do.
struct TutorObjects {
    platform::TLabel* KeyLabel = nullptr;
    std::array<platform::TLabel*, 6> ChoiceLabel{};
    platform::TLabel* TopLabel = nullptr;
    platform::TLabel* BottomLabel = nullptr;
    platform::TLabel* ThirdLabel = nullptr;  // addition only
    platform::TLabel* AnswerLabel = nullptr;
    platform::TLabel* NameLabel = nullptr;
    platform::TLabel* SignLabel = nullptr;
    platform::TRectangle* AnswerBar = nullptr;
    platform::TLabel* RightLabel = nullptr;
    platform::TLabel* WrongLabel = nullptr;
    platform::TLabel* TimeLabel = nullptr;
    platform::TLabel* ScoreLabel = nullptr;

    // Drawn on demand only: marks over the tens, hundreds and thousands, and the borrow drawing
    // of the subtraction program.
    std::array<platform::TLabel*, 4> MarkLabel{};
    std::array<platform::TLabel*, 4> OneLabel{};
    std::array<platform::TLine*, 4> StrikeLine{};
    platform::TLine* PictureLine = nullptr;
    platform::TLabel* PictureMarkLabel = nullptr;
    platform::TLabel* BorrowedLabel = nullptr;
    platform::TRectangle* EraseRect = nullptr;

    std::array<platform::TBitmap*, 4> GradeBitmap{};
    platform::TBitmap* BananaBitmap = nullptr;
    platform::TBitmap* PeelBitmap = nullptr;
    platform::TBitmap* RedBananaBitmap = nullptr;
    platform::TBitmap* AppleBitmap = nullptr;
    platform::TBitmap* KoalaBitmap = nullptr;
    platform::TBitmap* BlueKoalaBitmap = nullptr;
};

// How the frames of the picture break are paced: each lasts at least `frame`. Tests set it to
// zero and may look at the window after each frame.
struct BreakPacing {
    std::chrono::milliseconds frame{25};
    std::function<void(int frame)> afterFrame;
};

class TTutorWindow final : public platform::TGWindow {
    Q_OBJECT

  public:
    TTutorWindow(AppContext& context, platform::TGWindow* parent);
    ~TTutorWindow() override;

    // Every key, button and radio button of the window ends here (through Command(), which
    // takes none once the window is closing).
    void OnCommand(int id);

    // Redraws the whole content on top of what is shown.
    void PaintAll();
    // Redraws the answer row, time, score, Standard Test choices and marks.
    void PaintEntry();

    AppContext& Context() { return context_; }
    // The level's places as this window draws them (tutor_places.h).
    const zotal::LevelLayout& Places() const { return places_; }
    TutorObjects& Objects() { return objects_; }
    platform::TPort& Port() { return port_; }
    BreakPacing& Pacing() { return pacing_; }

  protected:
    void SetupWindow() override;
    void HandleCommand(int id) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void MakeControls();

    void DrawMarks(bool strikeFirst);
    void DrawChoices();

    // Tells a screen reader what the window shows (tutor_readers.cpp): the problem in words,
    // the answer so far, the marks and the counters; a check's result and a new problem as news.
    void TellReaders();
    struct BeforeCommand {
        int16_t right;
        int16_t wrong;
        int32_t answer;  // the right answer of the problem on screen
        bool pending;    // its right answer is shown: any command moves on
    };
    BeforeCommand Before() const;
    void AnnounceCheck(const BeforeCommand& before, const zotal::CommandResult& result);
    // After command `id`: the next problem, when the command moved on to one.
    void AnnounceProblem(const BeforeCommand& before, int id);

    // Carries out what the engine answered to a command: help, break, end of the set, repaint.
    void Show(const zotal::CommandResult& result);
    void ShowTable();
    void FinishSet();
    // Gives the title window its keys back and closes.
    void Leave();

    // While the engine waits, the screen stays alive and the child's keys and clicks wait for the
    // end of the command; a window that is closing ends the wait at once.
    struct WaitHook {
        TTutorWindow* window;
        bool operator()() const { return window->KeepAlive(); }
    };
    bool KeepAlive();
    void EndWait();

    AppContext& context_;
    zotal::LevelLayout places_;
    TutorObjects objects_;
    platform::TPort port_;
    BreakPacing pacing_;

    std::vector<std::unique_ptr<platform::TButton>> buttons_;
    std::unique_ptr<platform::TGroupBox> ChoiceGroup;
    std::array<std::unique_ptr<platform::TRadioButton>, 6> ChoiceButton;  // after the group

    std::unique_ptr<platform::InputHold> waitHold_;
};

// Brings the work window open in front of `titleWindow` to the front; false when none is open.
bool RaiseTutorWindow(platform::TGWindow& titleWindow);

// Puts "TUTWIND" in force and opens a work window in front of `titleWindow`, maximised; it is
// destroyed when it closes.
TTutorWindow* OpenTutorWindow(AppContext& context, platform::TGWindow& titleWindow);

}  // namespace ui
