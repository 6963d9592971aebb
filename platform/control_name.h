#pragma once

// The object name every control of the kit carries, made from its command number, so that a
// window's controls can be found by number (tests, accessibility tools) without a table.

#include <QString>

namespace platform {

inline QString ControlName(int id) {
    return QStringLiteral("control%1").arg(id);
}

}  // namespace platform
