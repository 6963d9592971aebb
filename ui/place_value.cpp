#include "place_value.h"

#include <algorithm>
#include <array>

#include "core/answer_entry.h"
#include "core/scoring.h"
#include "place_value_steps.h"
#include "platform/stage.h"
#include "tutor_window.h"

namespace ui {

namespace place_value {

namespace {

// Picture side of the counting rows (levels 0 and 1) and of the chart (level 2).
constexpr std::array<int, 3> StandardScale{50, 25, 10};
constexpr int RowStartX = 300;
// A row counts at most ten: more would be a tedious minute of pictures, not place value.
constexpr int MaxRowPictures = 10;
// The chart has room for two tens pictures.
constexpr int ChartLimit = 20;

int DigitCount(int value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// Pictures of side `side` that fit one row from x 300 to the stage's right edge.
int RowCapacity(int side) {
    if (side <= 0) {
        return 0;
    }
    const int pitch = side + side / 4;
    return std::min(MaxRowPictures, (platform::Stage::Width - RowStartX - side) / pitch + 1);
}

// The level's own picture size; a stored size larger than the level's would not fit its rows.
int OwnScale(const zotal::Program& program, int level) {
    const int standard = StandardScale[static_cast<std::size_t>(level)];
    const int stored = program.drill.PictureScale;
    return stored > 0 && stored <= standard ? stored : standard;
}

// Places the level's column work covers, from the ones leftward; 0 below the column levels.
int LevelColumns(const zotal::Variant& variant, int level) {
    if (level < 3) {
        return 0;
    }
    if (variant.Subtracts()) {
        return level - 1;  // 11-99, 11-999, 11-9999
    }
    return level <= 4 ? 2 : 3;
}

}  // namespace

Plan ChoosePlan(const zotal::Program& program) {
    const zotal::Variant& variant = *program.variant;
    const int level = zotal::TableLevel(program);
    const int index = std::clamp<int>(program.drill.Current, 0, zotal::ProblemCapacity - 1);
    const zotal::Problem& problem = program.drill.Problems[static_cast<std::size_t>(index)];

    // Neither the set nor the problem file holds anything else; this only keeps a broken entry
    // inside the columns the view can draw.
    const int largestOperand = variant.Subtracts() ? 9999 : 999;
    const auto operand = [largestOperand](int32_t value) {
        return std::clamp<int>(value, 0, largestOperand);
    };
    const bool threeRows = variant.ThreeRows[static_cast<std::size_t>(level)];

    Plan plan;
    plan.top = operand(problem.Top);
    plan.bottom = operand(problem.Bottom);
    plan.third = threeRows ? operand(problem.Third) : 0;
    plan.rows = threeRows ? 3 : 2;
    const int largest = std::max({plan.top, plan.bottom, plan.third});

    const auto rowsFit = [&plan](int side) {
        const int capacity = RowCapacity(side);
        return plan.top <= capacity && plan.bottom <= capacity;
    };
    if (level <= 1) {
        const int own = OwnScale(program, level);
        if (rowsFit(own)) {
            plan.layout = Layout::CountingRows;
            plan.scale = own;
            return plan;
        }
        if (level == 0 && rowsFit(StandardScale[1])) {
            plan.layout = Layout::CountingRows;
            plan.scale = StandardScale[1];
            return plan;
        }
    }
    if (level <= 2 && largest <= ChartLimit) {
        plan.layout = Layout::TensChart;
        plan.scale = level == 2 ? OwnScale(program, level) : StandardScale[2];
        return plan;
    }
    plan.layout = Layout::ColumnWork;
    plan.columns = std::max(LevelColumns(variant, level), DigitCount(largest));
    return plan;
}

Steps::Steps(TTutorWindow& window, bool answerMode)
    : window_(window), answering_(answerMode), direction_(Program().drill.Direction) {
    // Every layout writes the ones first, as on paper. Above level 0 the Answer command has
    // chosen that direction already; on level 0 the child's choice comes back at the end.
    if (answering_) {
        Program().drill.Direction = 'l';
    }
    window_.Port().Open(window_);
}

Steps::~Steps() {
    window_.Port().Close();
    window_.Flush();
    Program().drill.Direction = direction_;
}

bool Steps::Subtracts() const {
    return window_.Context().program.variant->Subtracts();
}

zotal::Program& Steps::Program() {
    return window_.Context().program;
}

const zotal::LevelLayout& Steps::Places() const {
    return window_.Places();
}

TutorObjects& Steps::Objects() {
    return window_.Objects();
}

const platform::TTextPen& Steps::DigitPen() const {
    return window_.Context().drawing.DigitPen;
}

const platform::TTextPen& Steps::MarkPen() const {
    return window_.Context().drawing.MarkPen;
}

zotal::ColumnWork Steps::Work(const Plan& plan, int places) const {
    const zotal::ColumnProblem problem{window_.Context().program.variant->operation, plan.top,
                                       plan.bottom, plan.third};
    return zotal::WorkColumns(problem, places);
}

void Steps::Draw(const platform::TGraphic& graphic) {
    window_.Port().Draw(graphic);
}

void Steps::Picture(platform::TBitmap* bitmap, int x, int y, int side) {
    if (bitmap == nullptr) {
        return;
    }
    bitmap->SetFirstCorner({x, y});
    bitmap->SetSecondCorner({x + side, y + side});
    Draw(*bitmap);
}

void Steps::Type(int16_t code) {
    zotal::EnterKey(Program(), code);
}

void Steps::Clear() {
    Type(zotal::KeyClear);
}

void Steps::Mark() {
    Type(zotal::KeyMark);
}

void Steps::Digit(int digit) {
    Type(static_cast<int16_t>(digit));
}

void Steps::Count(int count) {
    Clear();
    Digit(count % 10);
    if (count >= 10) {
        Digit(count / 10 % 10);
    }
}

void Steps::ShowEntry() {
    TutorObjects& o = Objects();
    o.AnswerLabel->SetText(zotal::Text(Program().drill.Entry));
    Draw(*o.AnswerLabel);
    Draw(*o.AnswerBar);  // the large digits overlap it
}

void Steps::ShowMark(std::size_t k) {
    platform::TLabel* label = Objects().MarkLabel[k];
    label->SetText(zotal::Text(Program().drill.MarkText[k]));
    Draw(*label);
}

void Steps::Wait(int16_t seconds) {
    // Once the window is closing the rest of the help is drawn and typed at once: the entry
    // still ends on the answer the caller shows, and nothing keeps the closing window waiting.
    if (window_.IsClosing()) {
        return;
    }
    window_.Flush();
    zotal::WaitSeconds(Program(), seconds);
}

}  // namespace place_value

void ShowPlaceValue(TTutorWindow& window, bool answerMode) {
    const place_value::Plan plan = place_value::ChoosePlan(window.Context().program);
    place_value::Steps steps(window, answerMode);
    switch (plan.layout) {
        case place_value::Layout::CountingRows:
            place_value::CountingRows(steps, plan);
            break;
        case place_value::Layout::TensChart:
            place_value::TensChart(steps, plan);
            break;
        case place_value::Layout::ColumnWork:
            place_value::ColumnWork(steps, plan);
            break;
    }
}

}  // namespace ui
