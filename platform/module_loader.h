#pragma once

// Parts of a program that only some commands need (printing, the answer history) are built as
// modules of their own, installed in the folder "modules" beside the program and loaded the
// first time they are used, so that start-up maps none of them nor the libraries they bring.

#include <QFunctionPointer>
#include <QString>

namespace platform {

// The function `entry` of the module `file` in the program's "modules" folder, loaded on the
// first call; null when the module or its entry cannot be found (one line on stderr says why).
QFunctionPointer ModuleEntry(const QString& file, const char* entry);

}  // namespace platform
