#pragma once

// For the length of a blocking step (a wait, an animation) the screen must stay alive while the
// child's input waits, as it would in a message queue. Paint and expose events go through. Keys
// and mouse button presses, releases and double-clicks are held and, when the step ends, posted
// in the one order they arrived, each to what it was aimed at: a click on a button during a help
// presses that button once the help is over. Mouse moves, wheel turns, entering, leaving and
// hovering are dropped. When its turn comes, nothing held goes to a widget that is gone or
// hidden, whose window has closed or is closing, or that a modal dialog keeps from its input;
// a release goes where its press went, or nowhere.
//
// A step that watches the mouse (the picture break) ends on it instead: the first move, or a
// press, release or double-click of the left, right or middle button, ends the step. No mouse
// event of such a step is ever delivered: not the one that ends it, nor the rest of that click
// (the release that follows before the step has wound up), nor a wheel turn or side button.
// Keys are held in it as in any other step.

#include <QObject>
#include <QPointer>
#include <vector>

class QEvent;
class QWidget;

namespace platform {

class InputHold final : public QObject {
    Q_OBJECT

  public:
    // `watchMouse`: the step ends on the mouse (see above); mouse tracking of `window` and its
    // children is turned on for its length, so that moves count too.
    explicit InputHold(QWidget* window, bool watchMouse = false);
    // Posts what was held.
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Lets pending paints and other non-input events through.
    void Pump();
    // In a step that watches the mouse: true once if a mouse move or a click of the left, right
    // or middle button arrived since the last call (the event itself is gone). Always false in
    // any other step.
    bool TakeMouse();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Held;  // one key or mouse button event, and where it goes
    void Hold(QObject* receiver, const QEvent& event);

    bool watchMouse_;
    std::vector<Held> held_;
    std::vector<std::pair<QPointer<QWidget>, bool>> tracking_;
    bool mouseSeen_ = false;
};

}  // namespace platform
