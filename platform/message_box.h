#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// A modal message with one OK button.
void MessageBox(QWidget* owner, const QString& text, const QString& caption);

// Tests answer message boxes themselves: while set, the handler is called instead.
using MessageBoxHandler = std::function<void(const QString& text, const QString& caption)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace platform
