#pragma once

// The kit's graphic objects: labels, lines, rectangles and bitmaps. Each keeps its own place,
// pen and text; drawing one through a port records a snapshot of it (a DrawItem), so what was
// drawn can be painted again later exactly as it was.

#include <QRectF>
#include <QString>
#include <string_view>

#include "pens.h"
#include "point.h"

namespace platform {

enum class GraphicKind { Label, Line, Rectangle, Bitmap };

// One draw as it was made: logical corners, and the text, pens and bitmap of that moment.
struct DrawItem {
    GraphicKind kind = GraphicKind::Label;
    const void* source = nullptr;  // the graphic object that was drawn
    TPoint first;
    TPoint second;  // labels: the far corner of the text's box
    QString text;
    TTextPen textPen;
    QRectF ink;            // labels: where the text puts ink, in logical units
    double squeeze = 1.0;  // labels: how much the text was narrowed to keep within its width
    TPen pen;
    TBrush brush;
    int bitmap = 0;  // 0: nothing loaded, nothing drawn

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

class TGraphic {
  public:
    virtual ~TGraphic() = default;

    void SetFirstCorner(TPoint p) { first_ = p; }
    void SetSecondCorner(TPoint p) { second_ = p; }
    TPoint FirstCorner() const { return first_; }
    TPoint SecondCorner() const { return second_; }

    virtual DrawItem Snapshot() const = 0;

  protected:
    TGraphic(TPoint first, TPoint second) : first_(first), second_(second) {}
    // What every snapshot holds: the kind, this object and its corners.
    DrawItem Drawn(GraphicKind kind) const {
        DrawItem item;
        item.kind = kind;
        item.source = this;
        item.first = first_;
        item.second = second_;
        return item;
    }

    TPoint first_;
    TPoint second_;
};

class TLabel final : public TGraphic {
  public:
    TLabel(int x, int y, std::string_view text);

    void SetText(std::string_view text);
    void SetText(const char* text) { SetText(std::string_view(text)); }
    void SetText(const QString& text);
    void SetTextPen(const TTextPen& pen);
    // A text whose ink would reach further than `width` to the right of the label's place is
    // drawn narrower, so it keeps clear of what stands beside it. 0: no limit.
    void SetMaxWidth(int width);
    const QString& Text() const { return text_; }
    const TTextPen& TextPen() const { return pen_; }

    DrawItem Snapshot() const override;

  private:
    void Resize();

    QString text_;
    TTextPen pen_;
    int maxWidth_ = 0;
    QRectF ink_;  // relative to the label's place, squeezed
    double squeeze_ = 1.0;
};

class TLine final : public TGraphic {
  public:
    TLine(int x1, int y1, int x2, int y2) : TGraphic({x1, y1}, {x2, y2}) {}

    void SetPen(const TPen& pen) { pen_ = pen; }
    const TPen& Pen() const { return pen_; }

    DrawItem Snapshot() const override;

  private:
    TPen pen_;
};

class TRectangle final : public TGraphic {
  public:
    TRectangle(TPoint first, TPoint second) : TGraphic(first, second) {}

    void SetPen(const TPen& pen) { pen_ = pen; }
    void SetBrush(const TBrush& brush) { brush_ = brush; }
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    TBrush& Brush() { return brush_; }

    DrawItem Snapshot() const override;

  private:
    TPen pen_;
    TBrush brush_;
};

// A picture stretched to the rectangle of its two corners.
class TBitmap final : public TGraphic {
  public:
    TBitmap(TPoint first, TPoint second) : TGraphic(first, second) {}

    // Loads picture `number` of the program's resources; false (and nothing to draw) when the
    // program has no such picture.
    bool Load(int number);
    int Number() const { return number_; }

    DrawItem Snapshot() const override;

  private:
    int number_ = 0;
};

}  // namespace platform
