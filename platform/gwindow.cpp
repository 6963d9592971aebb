#include "gwindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "renderer.h"
#include "resources.h"
#include "translated.h"

namespace platform {

namespace {
bool drawLogsKept = false;
}  // namespace

class TGWindow::Canvas final : public QWidget {
  public:
    explicit Canvas(TGWindow& window)
        : QWidget(&window), window_(window), accessible_(*this, window.stage_) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    AccessibleItems& Accessible() { return accessible_; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        window_.PaintCanvas(painter, event->region());
    }
    void resizeEvent(QResizeEvent*) override {
        window_.stage_.Fit(size());
        window_.backingValid_ = false;
    }

  private:
    TGWindow& window_;
    AccessibleItems accessible_;  // lives as long as the canvas it describes
};

TGWindow::TGWindow(TGWindow* parent, std::string_view title)
    : QMainWindow(parent), keepLog_(drawLogsKept) {
    InstallAccessibleCanvas();
    setWindowFlag(Qt::Window, true);
    // Made as a child first, a window would keep a child's tiny size as its normal one: the one
    // the title bar's restore button brings back.
    resize(Stage::Width, Stage::Height);
    canvas_ = new Canvas(*this);
    // Smaller than half the stage, buttons and texts are too small to use; the window manager
    // (a drag, the restore button) stops there.
    canvas_->setMinimumSize(Stage::Width / 2, Stage::Height / 2);
    setCentralWidget(canvas_);
    SetTitle(title);
    canvas_->setFocus();
}

TGWindow::~TGWindow() = default;

void TGWindow::SetTitle(std::string_view title) {
    setWindowTitle(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
}

void TGWindow::SetBackground(const TBrush& brush) {
    background_ = brush;
    backingValid_ = false;
    MarkDirty(canvas_->rect());
}

void TGWindow::AssignMenu(const std::string& name) {
    const std::vector<MenuItem>* items = Resources::Instance().Menu(name);
    if (items == nullptr) {
        return;
    }
    QMenuBar* bar = menuBar();
    bar->clear();
    for (const MenuItem& item : *items) {
        QAction* action = bar->addAction(Translated("Resources", item.text));
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, this, [this, command] { Command(command); });
    }
}

void TGWindow::RequestPlace(QPoint position, QSize size) {
    move(position);
    resize(size.width() > 0 ? size.width() : width(), size.height() > 0 ? size.height() : height());
}

void TGWindow::Create() {
    if (maximized_) {
        showMaximized();
    } else {
        show();
    }
}

void TGWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!setupDone_) {
        setupDone_ = true;
        stage_.Fit(canvas_->size());
        SetupWindow();
    }
}

void TGWindow::AddGraphic(TGraphic* graphic) {
    picture_.Add(graphic);
    backingValid_ = false;
    MarkDirty(canvas_->rect());
}

void TGWindow::InvalidateAll() {
    record_.clear();
    log_.clear();
    backingValid_ = false;
    MarkDirty(canvas_->rect());
}

void TGWindow::Flush() {
    if (canvas_->isVisible() && !dirty_.isEmpty()) {
        canvas_->repaint(dirty_);
    }
}

void TGWindow::MarkDirty(const QRect& rect) {
    dirty_ += rect;
    canvas_->update(rect);
}

namespace {

// An opaque label or a filled rectangle paints its whole box: drawn again at the same place, it
// covers what the same graphic drew there before.
bool PaintsItsBox(const DrawItem& item) {
    switch (item.kind) {
        case GraphicKind::Label:
            return item.textPen.opaque;
        case GraphicKind::Rectangle:
            return !item.brush.null;
        default:
            return false;
    }
}

bool Supersedes(const DrawItem& later, const DrawItem& earlier) {
    return later.source == earlier.source && later.kind == earlier.kind &&
           later.first == earlier.first && later.second == earlier.second &&
           later.textPen == earlier.textPen && later.pen == earlier.pen && PaintsItsBox(later) &&
           PaintsItsBox(earlier);
}

}  // namespace

void TGWindow::KeepDrawLogs(bool on) {
    drawLogsKept = on;
}

void TGWindow::RecordDraw(const DrawItem& item) {
    if (keepLog_) {
        log_.push_back(item);
    }
    // The record would grow with every key of a long session. A draw covers the same pixels
    // as an earlier draw that it repeats, and an opaque label or filled rectangle covers what
    // the same graphic drew at the same place before: those earlier draws can go. Only the
    // soft edges of a repeated picture or line differ, which no longer blend twice.
    const std::size_t painted = onBacking_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < record_.size(); ++i) {
        if (record_[i] == item || Supersedes(item, record_[i])) {
            if (i < painted) {
                --onBacking_;  // its pixels stay on the backing, under the new draw
            }
            continue;
        }
        if (kept != i) {
            record_[kept] = std::move(record_[i]);
        }
        ++kept;
    }
    record_.resize(kept);
    // Drawn on the backing at the next paint, all pending draws with one painter.
    record_.push_back(item);
    MarkDirty(backingValid_ ? DirtyRect(item) : canvas_->rect());
}

QRect TGWindow::DirtyRect(const DrawItem& item) const {
    QRectF corners =
        QRectF(QPointF(item.first.x, item.first.y), QPointF(item.second.x, item.second.y))
            .normalized();
    if (item.kind == GraphicKind::Label) {
        corners = LabelArea(item, 1.0);
    }
    // Room for a line's width and a text's overhang, then a pixel of antialiasing.
    const double margin = std::max<double>(item.pen.width, 0.3 * item.textPen.size);
    return stage_.ToDevice(corners.adjusted(-margin, -margin, margin, margin))
        .toAlignedRect()
        .adjusted(-2, -2, 2, 2);
}

AccessibleItems& TGWindow::Accessible() {
    return canvas_->Accessible();
}

QWidget* TGWindow::Client() const {
    return canvas_;
}

void TGWindow::Command(int id) {
    if (IsClosing()) {
        return;
    }
    ++commandDepth_;
    HandleCommand(id);
    if (--commandDepth_ == 0 && deletePending_) {
        deletePending_ = false;
        deleteLater();  // taken up by the event loop this command was called from
    }
}

void TGWindow::CloseWindow() {
    close();
}

bool TGWindow::IsClosing() const {
    for (const QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        const auto* window = qobject_cast<const TGWindow*>(w);
        if (window != nullptr && window->closing_) {
            return true;
        }
    }
    return false;
}

bool TGWindow::event(QEvent* event) {
    // A step that pumps events may carry out a delete posted by a close inside the very
    // command still using the window: postpone it until the outermost command has returned.
    if (event->type() == QEvent::DeferredDelete && commandDepth_ > 0) {
        deletePending_ = true;
        return true;
    }
    return QMainWindow::event(event);
}

void TGWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        closing_ = true;
    }
}

namespace {

void ToStage(QPainter& painter, const Stage& stage) {
    painter.translate(stage.Offset());
    painter.scale(stage.Scale(), stage.Scale());
    painter.setClipRect(QRectF(0, 0, Stage::Width, Stage::Height));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace

void TGWindow::RebuildBacking() {
    const QSize size = canvas_->size();
    if (backing_.size() != size) {
        backing_ = QImage(size, QImage::Format_RGB32);  // opaque: shown by plain copy
    }
    backing_.fill(background_.color.ToQColor());
    QPainter painter(&backing_);
    ToStage(painter, stage_);
    for (const TGraphic* graphic : picture_.Graphics()) {
        Render(painter, graphic->Snapshot());
    }
    for (const DrawItem& item : record_) {
        Render(painter, item);
    }
    onBacking_ = record_.size();
    backingValid_ = true;
}

void TGWindow::PaintCanvas(QPainter& painter, const QRegion& exposed) {
    // A window that has only its display list (the title window) paints it directly: no
    // backing image to make, fill and keep.
    if (record_.empty()) {
        backing_ = QImage();
        backingValid_ = false;
        painter.setClipRegion(exposed);
        painter.fillRect(canvas_->rect(), background_.color.ToQColor());
        ToStage(painter, stage_);
        for (const TGraphic* graphic : picture_.Graphics()) {
            Render(painter, graphic->Snapshot());
        }
        dirty_ -= exposed;
        return;
    }
    if (!backingValid_ || backing_.size() != canvas_->size()) {
        RebuildBacking();
    } else if (onBacking_ < record_.size()) {
        QPainter backing(&backing_);
        ToStage(backing, stage_);
        for (; onBacking_ < record_.size(); ++onBacking_) {
            Render(backing, record_[onBacking_]);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : exposed) {
        DrawImageInBands(painter, rect.topLeft(), backing_, rect);
    }
    dirty_ -= exposed;
}

}  // namespace platform
