#pragma once

// For the length of a blocking step (a wait, an animation) the screen must stay alive while
// the child's input waits: paint and expose events go through, keys are held and delivered in
// order when the step ends, and mouse events are swallowed, remembered only as "the mouse was
// used" for the one step that ends on it.

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;

namespace platform {

class InputHold final : public QObject {
    Q_OBJECT

  public:
    // `watchMouse` turns on mouse tracking of `window` so that moves count too.
    explicit InputHold(QWidget* window, bool watchMouse = false);
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Lets pending paints and other non-input events through.
    void Pump();
    // True once if a mouse move or a click of the left, right or middle button arrived since
    // the last call (the event itself is gone).
    bool TakeMouse();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct HeldKey {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };
    QPointer<QWidget> window_;
    std::vector<HeldKey> keys_;
    std::vector<std::pair<QPointer<QWidget>, bool>> tracking_;
    bool mouseSeen_ = false;
};

}  // namespace platform
