#pragma once

#include <QString>

namespace platform {

// The six texts of the "Printer Error" box.
enum class PrinterError { LoadLibrary, Configure, OutOfMemory, DiskFull, Aborted, General };
QString PrinterErrorText(PrinterError error);

}  // namespace platform
