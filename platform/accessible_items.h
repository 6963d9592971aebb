#pragma once

// What a screen reader is told of a kit window's drawn content. Labels and pictures drawn on
// the stage have no widgets of their own, so the window describes what it shows as items: a
// role, a name and a place on the stage ("the problem": "52 minus 17"). Through Qt's
// accessibility they stand beside the window's controls as children of its canvas, and a
// changed name is told as it happens (AT-SPI's accessible-name property change), which is how
// a window announces: one status item whose name is the news. Nothing is built before an
// assistive technology asks.

#include <QAccessible>
#include <QRectF>
#include <QString>
#include <vector>

class QWidget;

namespace platform {

class Stage;

struct AccessibleItem {
    QString key;  // the window's own name for it; never shown
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QRectF place;  // on the stage; empty: the whole canvas
};

class AccessibleItems {
  public:
    AccessibleItems(QWidget& canvas, const Stage& stage);
    ~AccessibleItems();
    AccessibleItems(const AccessibleItems&) = delete;
    AccessibleItems& operator=(const AccessibleItems&) = delete;

    // Sets the item `key` (a new key is added after the others); a changed name is told.
    void Set(const QString& key, QAccessible::Role role, const QString& name,
             const QRectF& place = {});
    // Sets the item's name and tells it even when it is the same again: news said twice.
    void Announce(const QString& key, const QString& name);

    const std::vector<AccessibleItem>& Items() const { return items_; }
    const AccessibleItem* Find(const QString& key) const;

    // For the canvas's accessible interface.
    QAccessibleInterface* Interface(int index);
    int IndexOf(const QAccessibleInterface* item) const;
    QRect ScreenRect(int index) const;
    QWidget& Canvas() const { return canvas_; }

  private:
    void Tell(int index);

    QWidget& canvas_;
    const Stage& stage_;
    std::vector<AccessibleItem> items_;
    std::vector<QAccessible::Id> ids_;  // 0: no interface asked for yet
};

// Lets Qt's accessibility find the canvas of every kit window; once, before the first window.
void InstallAccessibleCanvas();

}  // namespace platform
