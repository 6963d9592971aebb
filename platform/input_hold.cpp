#include "input_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "application.h"

namespace platform {

namespace {

bool IsMouse(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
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

}  // namespace

InputHold::InputHold(QWidget* window, bool watchMouse) : window_(window) {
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
    // The keys typed meanwhile arrive now, in the order they were typed.
    for (HeldKey& held : keys_) {
        if (held.receiver) {
            QCoreApplication::postEvent(held.receiver, held.event.release());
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

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsMouse(type)) {
        mouseSeen_ = mouseSeen_ || EndsStep(*event);
        return true;
    }
    if (IsKey(type)) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            keys_.push_back({watched, std::make_unique<QKeyEvent>(
                                          key.type(), key.key(), key.modifiers(), key.text(),
                                          key.isAutoRepeat(), static_cast<quint16>(key.count()))});
        }
        return true;
    }
    return false;
}

}  // namespace platform
