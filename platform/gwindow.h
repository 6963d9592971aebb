#pragma once

// A window of the graphics kit: an ordered display list drawn on a 640 x 480 stage scaled to
// the window, plus the record of every draw made through a port since the window was last
// erased. Both are painted again on every expose, so what was drawn survives being covered and
// a resize redraws it sharp. Commands from the menu, the key table in force and the window's
// controls all arrive at Command().
//
// A window outlives every command that runs in it. A command may pump events (a wait, an
// animation, a modal dialog), and the window manager's close can arrive meanwhile: the window
// then counts as closing at once (steps that pump ask IsClosing() and end), takes no further
// command, and is destroyed only after the outermost command has returned.

#include <QImage>
#include <QMainWindow>
#include <QRegion>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accessible_items.h"
#include "control_host.h"
#include "graphic.h"
#include "pens.h"
#include "picture.h"
#include "stage.h"

namespace platform {

class TGWindow : public QMainWindow, public ControlHost {
    Q_OBJECT

  public:
    TGWindow(TGWindow* parent, std::string_view title);
    ~TGWindow() override;

    void SetTitle(std::string_view title);
    void SetBackground(const TBrush& brush);
    const TBrush& Background() const { return background_; }
    // Assigns the menu bar of resource `name`; its commands go to Command().
    void AssignMenu(const std::string& name);
    void SetMaximized(bool on) { maximized_ = on; }
    void RequestPlace(QPoint position, QSize size);
    // Creates the window on screen (maximised when asked) and runs SetupWindow once.
    void Create();

    // Makes a graphic owned by this window, destroyed with it.
    template <typename Graphic, typename... Args>
    Graphic* Make(Args&&... args) {
        auto graphic = std::make_unique<Graphic>(std::forward<Args>(args)...);
        Graphic* raw = graphic.get();
        owned_.push_back(std::move(graphic));
        return raw;
    }

    TPicture& Picture() { return picture_; }
    void AddGraphic(TGraphic* graphic);

    // Erases the window: the draw record is emptied and the display list alone is painted.
    void InvalidateAll();
    // Paints what is pending now, without waiting for the event loop.
    void Flush();

    // Called by an open port for each draw.
    void RecordDraw(const DrawItem& item);
    // Every draw since the window was last erased, in order, while draw logs are kept (tests
    // keep them to see what was drawn); else the same as PaintRecord().
    const std::vector<DrawItem>& DrawRecord() const { return keepLog_ ? log_ : record_; }
    // What an expose paints again: the draws since the last erase, less those that a later
    // opaque draw of the same graphic at the same place covers, or that repeat one still on top.
    // It stays small however long a window is used.
    const std::vector<DrawItem>& PaintRecord() const { return record_; }
    // Windows made from now on keep a log of every draw.
    static void KeepDrawLogs(bool on);

    // What a screen reader is told of the drawn content (accessible_items.h).
    AccessibleItems& Accessible();

    // The window's client area, parent of its run-time controls, and their placement.
    QWidget* Client() const override;
    Stage& ClientStage() override { return stage_; }

    // Runs HandleCommand(id) unless the window is closing, and keeps the window alive until it
    // has returned.
    void Command(int id) final;
    // Asks the window to close; the framework's close.
    void CloseWindow();
    // True from the moment the window (or the window that owns it) has accepted a close.
    bool IsClosing() const;

  protected:
    // Runs once the window exists on screen.
    virtual void SetupWindow() {}
    // One command of the menu, the key table or a control.
    virtual void HandleCommand(int) {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    class Canvas;
    friend class Canvas;
    void PaintCanvas(QPainter& painter, const QRegion& exposed);
    void RebuildBacking();
    // The part of the canvas a recorded draw may touch.
    QRect DirtyRect(const DrawItem& item) const;
    // To be painted again, at the next Flush or event loop pass.
    void MarkDirty(const QRect& rect);

    Canvas* canvas_ = nullptr;
    std::vector<std::unique_ptr<TGraphic>> owned_;
    TPicture picture_;
    TBrush background_;
    std::vector<DrawItem> record_;
    std::vector<DrawItem> log_;
    bool keepLog_ = false;
    std::size_t onBacking_ = 0;  // draws of the record already painted on the backing
    QRegion dirty_;
    Stage stage_;
    QImage backing_;
    bool backingValid_ = false;
    bool maximized_ = false;
    bool setupDone_ = false;
    bool closing_ = false;
    int commandDepth_ = 0;        // commands running, nested ones included
    bool deletePending_ = false;  // a deferred delete came while a command ran
};

}  // namespace platform
