#include "input_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "application.h"
#include "gwindow.h"

namespace platform {

namespace {

bool IsButton(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// Mouse events that carry no click: the pointer's way across the screen and the wheel.
bool IsPointerOnly(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            return true;
        default:
            return false;
    }
}

// What ends a step that watches the mouse: a move, or the left, right or middle button going
// down, up or double-clicking. A wheel turn or a side button is swallowed all the same.
bool EndsStep(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseMove:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
            return button == Qt::LeftButton || button == Qt::RightButton ||
                   button == Qt::MiddleButton;
        }
        default:
            return false;
    }
}

bool IsKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride;
}

QWidget* WidgetShownIn(const QWindow& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == &window) {
            return top;
        }
    }
    return nullptr;
}

// The widget an event sent to `receiver` is for. Input from the window system goes to the
// window first, which passes a click on to the widget under it and a key to its focus; input
// sent straight to a widget is for that widget.
QWidget* AimedAt(QObject* receiver, const QEvent& event) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget;
    }
    const auto* window = qobject_cast<QWindow*>(receiver);
    QWidget* top = window != nullptr ? WidgetShownIn(*window) : nullptr;
    if (top == nullptr || !IsButton(event.type())) {
        return top;
    }
    QWidget* under = top->childAt(static_cast<const QMouseEvent&>(event).position().toPoint());
    return under != nullptr ? under : top;
}

bool IsWithin(const QWidget* window, const QWidget* outer) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (w == outer) {
            return true;
        }
    }
    return false;
}

// Whether input may still go to `widget`: it exists and is shown, its window is not closing, and
// no modal dialog stands in its way (as the window system would not let a click through to it).
bool TakesInput(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QWidget* window = widget->window();
    const auto* kitWindow = qobject_cast<const TGWindow*>(window);
    if (kitWindow != nullptr && kitWindow->IsClosing()) {
        return false;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || IsWithin(window, modal);
}

// A mouse button event as it came. Kept as values and made into an event again only when it is
// delivered: an event from the window system shares its point with the device, which the
// events that follow move on.
struct ButtonEvent {
    QEvent::Type type = QEvent::None;
    QPointF position;
    QPointF scenePosition;
    QPointF globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPointer<const QPointingDevice> device;
    quint64 timestamp = 0;
    // A press that made a double-click: the window passes on the double-click in its place.
    bool madeDoubleClick = false;

    static ButtonEvent Of(const QMouseEvent& event) {
        return {event.type(),          event.position(),
                event.scenePosition(), event.globalPosition(),
                event.button(),        event.buttons(),
                event.modifiers(),     event.pointingDevice(),
                event.timestamp(),     event.flags().testFlag(Qt::MouseEventCreatedDoubleClick)};
    }
};

class ReplayedMouseEvent final : public QMouseEvent {
  public:
    explicit ReplayedMouseEvent(const ButtonEvent& e)
        : QMouseEvent(e.type, e.position, e.scenePosition, e.globalPosition, e.button, e.buttons,
                      e.modifiers,
                      e.device ? e.device.get() : QPointingDevice::primaryPointingDevice()) {
        setTimestamp(e.timestamp);
        m_doubleClick = e.madeDoubleClick;
    }
};

}  // namespace

struct InputHold::Held {
    QPointer<QObject> receiver;  // where it was sent: a window of the window system, or a widget
    QPointer<QWidget> aimedAt;   // the widget it was for: under the press, or the key's window
    std::shared_ptr<QKeyEvent> key;  // a key, or else
    ButtonEvent mouse;               // a press, release or double-click of a mouse button

    // Queued behind whatever is waiting already; a widget that has gone or closed by then gets
    // nothing.
    void Post() const {
        QMetaObject::invokeMethod(
            receiver,
            [receiver = receiver, aimedAt = aimedAt, key = key, mouse = mouse] {
                if (!receiver || !TakesInput(aimedAt)) {
                    return;
                }
                if (key) {
                    QCoreApplication::sendEvent(receiver, key.get());
                } else {
                    ReplayedMouseEvent event(mouse);
                    QCoreApplication::sendEvent(receiver, &event);
                }
            },
            Qt::QueuedConnection);
    }
};

InputHold::InputHold(QWidget* window, bool watchMouse) : watchMouse_(watchMouse) {
    qApp->installEventFilter(this);
    if (auto* app = TApplication::Instance()) {
        app->HoldKeys(true);
    }
    if (watchMouse && window != nullptr) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.push_back(window);
        for (QWidget* w : widgets) {
            tracking_.emplace_back(w, w->hasMouseTracking());
            w->setMouseTracking(true);
        }
    }
}

InputHold::~InputHold() {
    qApp->removeEventFilter(this);
    for (auto& [widget, was] : tracking_) {
        if (widget) {
            widget->setMouseTracking(was);
        }
    }
    if (auto* app = TApplication::Instance()) {
        app->HoldKeys(false);
    }
    // Posted, not sent: they arrive after the command that ran the step has returned.
    for (const Held& held : held_) {
        if (held.receiver) {
            held.Post();
        }
    }
}

void InputHold::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool InputHold::TakeMouse() {
    Pump();
    const bool seen = mouseSeen_;
    mouseSeen_ = false;
    return seen;
}

void InputHold::Hold(QObject* receiver, const QEvent& event) {
    QWidget* aimedAt = AimedAt(receiver, event);
    if (IsKey(event.type())) {
        held_.push_back({receiver,
                         aimedAt,
                         std::shared_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event.clone())),
                         {}});
        return;
    }
    held_.push_back(
        {receiver, aimedAt, nullptr, ButtonEvent::Of(static_cast<const QMouseEvent&>(event))});
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsButton(type) || IsPointerOnly(type)) {
        if (watchMouse_) {
            mouseSeen_ = mouseSeen_ || EndsStep(*event);
        } else if (IsButton(type)) {
            Hold(watched, *event);
        }
        return true;
    }
    if (IsKey(type)) {
        if (type != QEvent::ShortcutOverride) {
            Hold(watched, *event);
        }
        return true;
    }
    return false;
}

}  // namespace platform
