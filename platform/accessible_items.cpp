/*
 * Exposes a kit window's described items to Qt accessibility as children of its canvas.
 * CanvasFactory gives the window's client widget a CanvasInterface that lists the canvas's child
 * widgets first and the items after them; an item's ItemInterface is registered only when
 * Interface is first asked for it, and its id is kept in ids_, which runs parallel to items_. An
 * ItemInterface keeps just its index and reads name, role and place back from AccessibleItems on
 * every query, so later Set calls show without rebuilding it; items are only ever appended here,
 * so that index stays valid. The destructor makes every registered interface Forget its owner
 * before deleting it, so it reports itself invalid and answers empty instead of reading the
 * destroyed items.
 */
#include "accessible_items.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "gwindow.h"
#include "stage.h"

namespace platform {

namespace {

// One item of a window's drawn content.
class ItemInterface final : public QAccessibleInterface {
  public:
    ItemInterface(AccessibleItems& items, int index) : items_(&items), index_(index) {}

    // Called by ~AccessibleItems; from then on isValid is false and every query gives the empty
    // answer.
    void Forget() { items_ = nullptr; }

    bool isValid() const override { return items_ != nullptr; }
    // An item has no QObject of its own; its window and parent are taken from the canvas instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return items_ == nullptr ? nullptr : items_->Canvas().window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return items_ == nullptr ? nullptr
                                 : QAccessible::queryAccessibleInterface(&items_->Canvas());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (items_ == nullptr || t != QAccessible::Name) {
            return {};
        }
        return items_->Items()[static_cast<std::size_t>(index_)].name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return items_ == nullptr ? QRect() : items_->ScreenRect(index_); }
    QAccessible::Role role() const override {
        return items_ == nullptr ? QAccessible::NoRole
                                 : items_->Items()[static_cast<std::size_t>(index_)].role;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // Every item is read-only; a hidden canvas marks its items invisible too.
        if (items_ == nullptr || !items_->Canvas().isVisible()) {
            state.invisible = true;
        }
        return state;
    }

  private:
    AccessibleItems* items_;
    int index_;
};

// A kit window's canvas: its controls (child widgets) first, then the items it describes.
class CanvasInterface final : public QAccessibleWidget {
  public:
    CanvasInterface(QWidget* canvas, AccessibleItems& items)
        : QAccessibleWidget(canvas, QAccessible::Client), items_(items) {}

    // Widget children come first: with 2 controls and 3 items, index 3 is item 1.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(items_.Items().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        return items_.Interface(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Items are tried first; IndexOf only matches interfaces already registered, so anything
        // else falls to the widget lookup.
        const int item = items_.IndexOf(child);
        if (item >= 0) {
            return QAccessibleWidget::childCount() + item;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // The canvas is named after its window's title; other texts come from the widget.
            return widget()->window()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }

  private:
    AccessibleItems& items_;
};

// Answers only for the client widget of a TGWindow; every other object gets null here and is left
// to Qt's other factories and defaults.
QAccessibleInterface* CanvasFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    auto* window = qobject_cast<TGWindow*>(widget->parentWidget());
    if (window == nullptr || window->Client() != widget) {
        return nullptr;
    }
    return new CanvasInterface(widget, window->Accessible());  // Qt's cache owns it
}

}  // namespace

AccessibleItems::AccessibleItems(QWidget& canvas, const Stage& stage)
    : canvas_(canvas), stage_(stage) {}

AccessibleItems::~AccessibleItems() {
    // An id of 0 was never registered, so there is nothing to forget or delete.
    for (const QAccessible::Id id : ids_) {
        if (id != 0) {
            // The cast holds because only Interface puts ids into ids_, and it registers
            // ItemInterface alone.
            static_cast<ItemInterface*>(QAccessible::accessibleInterface(id))->Forget();
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

const AccessibleItem* AccessibleItems::Find(const QString& key) const {
    for (const AccessibleItem& item : items_) {
        if (item.key == key) {
            return &item;
        }
    }
    return nullptr;
}

void AccessibleItems::Set(const QString& key, QAccessible::Role role, const QString& name,
                          const QRectF& place) {
    // Keys are matched in order and the first match wins; an updated item keeps its position among
    // the children.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        AccessibleItem& item = items_[i];
        if (item.key != key) {
            continue;
        }
        const bool renamed = item.name != name;
        item.role = role;
        item.name = name;
        item.place = place;
        // Only a changed name is told; a new role or place alone raises no event.
        if (renamed) {
            Tell(static_cast<int>(i));
        }
        return;
    }
    // A new item is added without being told, and ids_ gets a matching 0 so both vectors keep the
    // same length.
    items_.push_back({key, role, name, place});
    ids_.push_back(0);
}

void AccessibleItems::Announce(const QString& key, const QString& name) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].key == key) {
            items_[i].name = name;
            Tell(static_cast<int>(i));
            return;
        }
    }
    // An unknown key becomes a status item over the whole canvas; as Set adds it silently, the
    // first announcement under a new key is not told.
    Set(key, QAccessible::StatusBar, name);
}

QAccessibleInterface* AccessibleItems::Interface(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    // Taken by reference so the registration below is stored in ids_ and reused on the next call.
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new ItemInterface(*this, index));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleItems::IndexOf(const QAccessibleInterface* item) const {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QRect AccessibleItems::ScreenRect(int index) const {
    const QRectF place = items_[static_cast<std::size_t>(index)].place;
    // An empty place stands for the whole canvas; otherwise the stage's ToDevice mapping turns the
    // place into canvas coordinates, which are then moved to global screen coordinates.
    const QRect local = place.isEmpty() ? canvas_.rect() : stage_.ToDevice(place).toAlignedRect();
    return QRect(canvas_.mapToGlobal(local.topLeft()), local.size());
}

void AccessibleItems::Tell(int index) {
    // Only an assistive technology that listens makes the interface worth building.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(Interface(index), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void InstallAccessibleCanvas() {
    // A function-local static is initialised once, so a second call installs nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(CanvasFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace platform
