#include "module_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace platform {

QFunctionPointer ModuleEntry(const QString& file, const char* entry) {
    // Never unloaded: what the module made lives until the program ends.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/modules/") + file);
    const QFunctionPointer function = module.resolve(entry);
    if (function == nullptr) {
        std::fprintf(stderr, "zotal: %s\n", qPrintable(module.errorString()));
    }
    return function;
}

}  // namespace platform
