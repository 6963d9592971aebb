#pragma once

// Driving a modal dialog from a test: the dialog runs its own event loop inside the command that
// opens it, so the test's hands must already be waiting in that loop.

#include <functional>

class QWidget;

namespace zotal::testing {

// Runs `action`. If it opens a modal dialog, `drive` works it from inside the dialog's loop;
// whatever `drive` leaves open is closed with Escape, so no test hangs in exec(). Answers
// whether a modal dialog opened.
bool WithModal(const std::function<void()>& action,
               const std::function<void(QWidget&)>& drive = {});

}  // namespace zotal::testing
