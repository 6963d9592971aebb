#pragma once

// What the three place-value layouts draw and type with, and how the view picks the layout a
// problem is shown in. One Steps lives for one help: it holds the window's port open, types
// through the engine's EnterKey, and makes every pause show what was drawn before it begins.

#include <cstddef>
#include <cstdint>

#include "core/column_work.h"
#include "core/program.h"
#include "platform/graphic.h"

namespace ui {

class TTutorWindow;
struct TutorObjects;

namespace place_value {

enum class Layout { CountingRows, TensChart, ColumnWork };

// The problem as the view works it and the layout that shows it.
struct Plan {
    Layout layout = Layout::ColumnWork;
    int scale = 0;    // side of one picture: counting rows and chart
    int columns = 0;  // column work: the places worked, from the ones leftward
    int rows = 2;     // column work of the addition program: 3 when the level adds Third
    int top = 0;
    int bottom = 0;
    int third = 0;  // 0 unless the level counts it
};

// The level's own layout while the problem fits it; otherwise the smallest one that holds the
// operands on the stage, so a worksheet of another level neither runs off the window nor
// counts pictures for minutes.
Plan ChoosePlan(const zotal::Program& program);

class Steps {
  public:
    Steps(TTutorWindow& window, bool answerMode);
    ~Steps();
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    bool Answering() const { return answering_; }
    bool Subtracts() const;
    zotal::Program& Program();
    const zotal::LevelLayout& Places() const;
    TutorObjects& Objects();
    const platform::TTextPen& DigitPen() const;
    const platform::TTextPen& MarkPen() const;

    // The plan's problem worked right on `places` columns: what the layouts draw and type.
    zotal::ColumnWork Work(const Plan& plan, int places) const;

    void Draw(const platform::TGraphic& graphic);
    // A bitmap stretched to the square of side `side` at (x, y).
    void Picture(platform::TBitmap* bitmap, int x, int y, int side);

    void Type(int16_t code);
    void Clear();
    void Mark();
    void Digit(int digit);
    // Clear, then the ones digit, then the tens digit when there is one.
    void Count(int count);
    // The entry as typed so far, in the answer row.
    void ShowEntry();
    // Mark label k with the mark the engine holds for that column.
    void ShowMark(std::size_t k);

    // Shows what was drawn, then waits; a closing window waits no more.
    void Wait(int16_t seconds);

  private:
    TTutorWindow& window_;
    bool answering_;
    char direction_;
};

void CountingRows(Steps& steps, const Plan& plan);
void TensChart(Steps& steps, const Plan& plan);
void ColumnWork(Steps& steps, const Plan& plan);

}  // namespace place_value
}  // namespace ui
