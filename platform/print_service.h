#pragma once

// What the kit's printer asks of the print module, which holds the print service's client: the
// default printer's paper, and the hand-over of one page drawn as PDF. The module is loaded on
// the first print; a program that never prints maps none of it.
//
// A print service can accept a connection and then never answer. Both calls therefore run on a
// thread of their own while the window goes on (the kit waits with the "Printing in Progress"
// box up), use no GUI object, and give up soon after `abandon` turns true.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <atomic>
#include <optional>

#include "printer_error.h"

namespace platform {

struct PrintDestination {
    QString name;  // as the print service knows it; empty when no printer is the default
    std::optional<PrinterError> error;  // the default printer could not be set up
    QPageLayout layout;  // its paper, portrait, with its margins; invalid when it names none
    QByteArray media;    // the service's name for that paper, for the job's options
    int dpi = 0;
};

class PrintService {
  public:
    virtual ~PrintService() = default;

    virtual PrintDestination DefaultDestination(const std::atomic<bool>& abandon) = 0;
    // Hands `pdf` over as one job named `jobName`: nothing when the service took it, else the
    // error of this hand-over (never one left over from an earlier call).
    virtual std::optional<PrinterError> HandOver(const PrintDestination& destination,
                                                 const QByteArray& pdf, const QString& jobName,
                                                 const std::atomic<bool>& abandon) = 0;
};

// The module's file and its one entry, which answers the service (alive as long as the program).
inline constexpr const char* PrintModuleFile = "zotal-print.so";
inline constexpr const char* PrintServiceEntry = "ZotalPrintService";
using PrintServiceFunction = PrintService* (*)();

}  // namespace platform
