#include "screen_faults.h"

#include <QAbstractButton>
#include <QLineF>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/control_name.h"
#include "platform/renderer.h"
#include "platform/text_metrics.h"
#include "ui/commands.h"

namespace ui_test {

namespace cmd = ui::commands;
using platform::DrawItem;
using platform::GraphicKind;

// What a thing on screen is, for the overlaps that are meant.
enum class Role {
    Problem,       // the top, bottom and third numbers
    Sign,          // the minus or plus
    Entry,         // the answer row
    AnswerBar,     // the red bar under the answer row
    Counter,       // name, right, wrong, time, score and the entry direction
    Choice,        // a Standard Test choice
    Grade,         // a reward penguin
    Mark,          // a borrow or carry mark over the problem
    One,           // the small "1" before a digit that has borrowed
    Strike,        // the slash through a digit of the problem that has lent
    PictureLine,   // the picture's slash through its own digit
    PictureText,   // the picture's heading, working numbers and captions
    PictureDigit,  // a large digit of the picture
    Pictures,      // a banana, peel or apple
    Button,
    ChoiceFrame,
    Radio,
};

// One thing on screen, in the stage's logical units: what it paints, its background included,
// and its ink glyph by glyph, which is what a child reads. A line is read by nobody; it only
// must not cross what others show.
struct OnScreen {
    std::string name;
    Role role = Role::Button;
    const void* source = nullptr;
    platform::TPoint place;
    std::size_t drawn = 0;       // its place in the draw record
    QRectF area;                 // all it may paint
    std::vector<QRectF> paints;  // what hides what lies under it: a background, glyphs, a picture
    std::vector<QRectF> ink;
    std::optional<QLineF> line;
    double lineWidth = 0;
};

namespace {

// Overlaps the screen is drawn with on purpose: a taken banana over its banana, the answer bar
// under the answer, the borrow's strike and "1" and the marks over the problem's columns, the
// picture's slash through its own digit, the choices in their frame.
bool Meant(const OnScreen& a, const OnScreen& b) {
    const auto pair = [&](Role x, Role y) {
        return (a.role == x && b.role == y) || (a.role == y && b.role == x);
    };
    if (a.role == Role::Pictures && b.role == Role::Pictures) {
        return a.area == b.area;  // a taken banana over its banana
    }
    return pair(Role::AnswerBar, Role::Entry) || pair(Role::Strike, Role::Problem) ||
           pair(Role::One, Role::Problem) || pair(Role::Mark, Role::Problem) ||
           pair(Role::PictureLine, Role::PictureDigit) || pair(Role::Radio, Role::ChoiceFrame);
}

// Whether a line `width` wide crosses `rect` (Liang and Barsky's clipping).
bool LineCrosses(const QLineF& line, double width, const QRectF& rect) {
    const QRectF r = rect.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    const double p[4] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
    const double q[4] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                         r.bottom() - line.y1()};
    double from = 0;
    double to = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        if (from >= to) {
            return false;
        }
    }
    return true;
}

bool AnyMeet(const std::vector<QRectF>& a, const std::vector<QRectF>& b) {
    for (const QRectF& x : a) {
        for (const QRectF& y : b) {
            if (x.intersects(y)) {
                return true;
            }
        }
    }
    return false;
}

// Whether `later`, drawn after `earlier`, hides some of its ink.
bool Covers(const OnScreen& later, const OnScreen& earlier) {
    if (earlier.line) {
        return false;
    }
    if (later.line) {
        return std::any_of(earlier.ink.begin(), earlier.ink.end(), [&](const QRectF& glyph) {
            return LineCrosses(*later.line, later.lineWidth, glyph);
        });
    }
    return AnyMeet(later.paints, earlier.ink);
}

// The problem and the picture's large digits stand a column's gap apart, or "6593" beside its
// worked "6593" reads "65936593".
constexpr double ColumnGap = 20;

bool ReadAsOne(const OnScreen& a, const OnScreen& b) {
    if (!((a.role == Role::Problem && b.role == Role::PictureDigit) ||
          (a.role == Role::PictureDigit && b.role == Role::Problem))) {
        return false;
    }
    return a.area.adjusted(-ColumnGap / 2, 0, ColumnGap / 2, 0)
        .intersects(b.area.adjusted(-ColumnGap / 2, 0, ColumnGap / 2, 0));
}

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

std::string At(platform::TPoint p) {
    return " at (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// Each glyph's ink, as the kit measures it, where the label writes it.
std::vector<QRectF> GlyphInk(const DrawItem& item) {
    std::vector<QRectF> glyphs;
    for (qsizetype i = 0; i < item.text.size(); ++i) {
        const QRectF ink = platform::InkRect(item.textPen, item.text.mid(i, 1));
        if (ink.isEmpty()) {
            continue;
        }
        const double x = platform::TextWidth(item.textPen, item.text.left(i)) + ink.left();
        glyphs.emplace_back(item.first.x + item.squeeze * x, item.first.y + ink.top(),
                            item.squeeze * ink.width(), ink.height());
    }
    return glyphs;
}

}  // namespace

// What the window shows now: every draw since it was last erased, less those that a later
// draw of the same object repeats in their place, and its buttons, which stand over all. From
// the draw `fresh` on, the window shows a new problem: what was drawn for the last one must
// have been painted over whole.
Screen::Screen(const WorkWindowFixture& w, std::size_t fresh) : fresh_(fresh) {
    const ui::TutorObjects& o = w.window->Objects();
    std::map<const void*, std::pair<std::string, Role>> named{
        {o.KeyLabel, {"KeyLabel", Role::Counter}},
        {o.TopLabel, {"TopLabel", Role::Problem}},
        {o.BottomLabel, {"BottomLabel", Role::Problem}},
        {o.ThirdLabel, {"ThirdLabel", Role::Problem}},
        {o.AnswerLabel, {"AnswerLabel", Role::Entry}},
        {o.NameLabel, {"NameLabel", Role::Counter}},
        {o.SignLabel, {"SignLabel", Role::Sign}},
        {o.AnswerBar, {"AnswerBar", Role::AnswerBar}},
        {o.RightLabel, {"RightLabel", Role::Counter}},
        {o.WrongLabel, {"WrongLabel", Role::Counter}},
        {o.TimeLabel, {"TimeLabel", Role::Counter}},
        {o.ScoreLabel, {"ScoreLabel", Role::Counter}},
        {o.PictureLine, {"PictureLine", Role::PictureLine}},
        {o.PictureMarkLabel, {"PictureMarkLabel", Role::PictureText}},
        {o.BorrowedLabel, {"BorrowedLabel", Role::PictureText}},
        {o.BananaBitmap, {"banana", Role::Pictures}},
        {o.PeelBitmap, {"peel", Role::Pictures}},
        {o.RedBananaBitmap, {"taken banana", Role::Pictures}},
        {o.AppleBitmap, {"apple", Role::Pictures}},
    };
    for (std::size_t k = 1; k <= 5; ++k) {
        named[o.ChoiceLabel[k]] = {"ChoiceLabel " + std::to_string(k), Role::Choice};
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        named[o.MarkLabel[k]] = {"MarkLabel " + std::to_string(k), Role::Mark};
        named[o.OneLabel[k]] = {"OneLabel " + std::to_string(k), Role::One};
        named[o.StrikeLine[k]] = {"StrikeLine " + std::to_string(k), Role::Strike};
        named[o.GradeBitmap[k]] = {"GradeBitmap " + std::to_string(k), Role::Grade};
    }
    named.erase(nullptr);
    const std::set<const void*> breakOnly{o.EraseRect, o.KoalaBitmap, o.BlueKoalaBitmap};
    const platform::TTextPen& digitPen = w.f.drawing.DigitPen;

    const std::vector<DrawItem>& record = w.window->DrawRecord();
    std::vector<OnScreen> drawn;
    std::vector<bool> paintsOver;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const DrawItem& item = record[i];
        if (breakOnly.count(item.source) != 0 ||
            (item.kind == GraphicKind::Bitmap && item.bitmap == 0)) {
            continue;
        }
        OnScreen thing;
        thing.source = item.source;
        thing.place = item.first;
        thing.drawn = i;
        const auto found = named.find(item.source);
        if (found != named.end()) {
            thing.name = found->second.first;
            thing.role = found->second.second;
        } else {  // the picture's own labels live for one help
            const bool digit = item.textPen.size == digitPen.size;
            thing.name = digit ? "picture digit" : "picture text";
            thing.role = digit ? Role::PictureDigit : Role::PictureText;
        }
        const QRectF corners =
            QRectF(QPointF(item.first.x, item.first.y), QPointF(item.second.x, item.second.y))
                .normalized();
        switch (item.kind) {
            case GraphicKind::Label:
                thing.name += " " + Quoted(item.text);
                thing.ink = GlyphInk(item);
                if (item.textPen.opaque) {
                    thing.area = platform::LabelArea(item, 0);
                    thing.paints = {thing.area};
                } else {
                    thing.area = item.ink;
                    thing.paints = thing.ink;
                }
                break;
            case GraphicKind::Line: {
                const double half = item.pen.width / 2.0;
                thing.line = QLineF(item.first.x, item.first.y, item.second.x, item.second.y);
                thing.lineWidth = item.pen.width;
                thing.area = corners.adjusted(-half, -half, half, half);
                break;
            }
            case GraphicKind::Rectangle:
            case GraphicKind::Bitmap:
                thing.area = corners;
                thing.paints = thing.ink = {corners};
                break;
        }
        thing.name += At(item.first);
        drawn.push_back(thing);
        paintsOver.push_back(item.kind == GraphicKind::Label ? item.textPen.opaque
                                                             : item.kind == GraphicKind::Rectangle);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        bool hidden = false;
        for (std::size_t j = i + 1; j < drawn.size() && !hidden; ++j) {
            hidden = (drawn[j].source == drawn[i].source && drawn[j].place == drawn[i].place) ||
                     (drawn[i].drawn < fresh && drawn[j].drawn >= fresh && paintsOver[j] &&
                      drawn[j].area.contains(drawn[i].area));
        }
        if (!hidden) {
            shown_.push_back(drawn[i]);
        }
    }

    const platform::Stage& stage = w.window->ClientStage();
    QWidget* client = w.window->Client();
    // Controls stand on whole device pixels: half a pixel of rounding either side.
    const auto logical = [&](const QWidget* widget) {
        const QRectF device = QRectF(widget->mapTo(client, QPoint(0, 0)), QSizeF(widget->size()))
                                  .adjusted(0.5, 0.5, -0.5, -0.5);
        return QRectF((device.topLeft() - stage.Offset()) / stage.Scale(),
                      device.size() / stage.Scale());
    };
    const auto addControl = [&](const QWidget* widget, Role role, const std::string& name) {
        OnScreen thing;
        thing.role = role;
        thing.name = name;
        thing.drawn = record.size();
        thing.area = logical(widget);
        thing.paints = thing.ink = {thing.area};
        shown_.push_back(thing);
    };
    for (const QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
        addControl(button, qobject_cast<const QRadioButton*>(button) ? Role::Radio : Role::Button,
                   "button " + Quoted(button->text()));
    }
    if (auto* frame = client->findChild<QWidget*>(platform::ControlName(cmd::ChoiceGroup))) {
        addControl(frame, Role::ChoiceFrame, "choice frame");
    }
}

Screen::~Screen() = default;

std::vector<std::string> Screen::Faults() const {
    std::vector<std::string> faults;
    const QRectF stage(0, 0, platform::Stage::Width, platform::Stage::Height);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const OnScreen& a = shown_[i];
        if (!stage.contains(a.area)) {
            faults.push_back(a.name + " is cut by the stage's edge");
        }
        if (a.drawn < fresh_) {
            faults.push_back(a.name + " is left over on screen");
        }
        for (std::size_t j = i + 1; j < shown_.size(); ++j) {
            const OnScreen& b = shown_[j];
            if (Meant(a, b)) {
                continue;
            }
            if (Covers(b, a)) {
                faults.push_back(b.name + " covers " + a.name);
            } else if (ReadAsOne(a, b)) {
                faults.push_back(a.name + " stands against " + b.name);
            }
        }
    }
    return faults;
}

}  // namespace ui_test
