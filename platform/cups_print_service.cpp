// The print module (zotal-print.so): the default printer through Qt's print support, and the
// hand-over of a page to the system print service (CUPS) as a job of its own, so that the
// service's answer read afterwards is this job's and no other call's.

#include <cups/cups.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <vector>

#include "print_service.h"

namespace platform {

namespace {

PrinterError HandOverError(ipp_status_t status) {
    switch (status) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        case IPP_STATUS_ERROR_JOB_CANCELED:
            return PrinterError::Aborted;
        // No room for the job at the service; a page too large for it comes back as the second.
        case IPP_STATUS_ERROR_REQUEST_ENTITY:
        case IPP_STATUS_ERROR_REQUEST_VALUE:
            return PrinterError::DiskFull;
        case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
            return PrinterError::Configure;
        default:
            return PrinterError::General;
    }
}

// The options a job gets: the destination's own (an instance's settings among them), and the
// paper the page was laid out on.
class JobOptions {
  public:
    JobOptions(const cups_dest_t& destination, const QByteArray& paper) {
        for (int i = 0; i < destination.num_options; ++i) {
            count_ = cupsAddOption(destination.options[i].name, destination.options[i].value,
                                   count_, &options_);
        }
        if (!paper.isEmpty()) {
            count_ = cupsAddOption("media", paper.constData(), count_, &options_);
        }
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int Count() const { return count_; }
    cups_option_t* Options() const { return options_; }

  private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

class CupsPrintService final : public PrintService {
  public:
    PrintDestination DefaultDestination() override {
        PrintDestination destination;
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) {
            return destination;
        }
        destination.name = target.printerName();
        QPrinter printer(target, QPrinter::HighResolution);
        if (!printer.isValid()) {
            destination.error = PrinterError::LoadLibrary;
            return destination;
        }
        printer.setFullPage(true);
        printer.setPageOrientation(QPageLayout::Portrait);
        destination.layout = printer.pageLayout();
        destination.dpi = printer.resolution();
        return destination;
    }

    std::optional<PrinterError> HandOver(const PrintDestination& destination, const QByteArray& pdf,
                                         const QString& jobName) override {
        // "queue/instance": the service knows the queue; an instance only adds its options.
        const QByteArray name = destination.name.toLocal8Bit();
        const qsizetype slash = name.indexOf('/');
        const QByteArray queue = slash < 0 ? name : name.left(slash);
        const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1);
        cups_dest_t* found = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                              instance.isEmpty() ? nullptr : instance.constData());
        if (found == nullptr) {
            return PrinterError::General;  // gone since it was asked for, or the service with it
        }
        const JobOptions options(*found, destination.layout.pageSize().key().toLocal8Bit());
        cupsFreeDests(1, found);

        const QByteArray title = jobName.toLocal8Bit();
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(),
                                      options.Count(), options.Options());
        if (job == 0) {
            return HandOverError(cupsLastError());
        }
        http_status_t sending = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job,
                                                  title.constData(), CUPS_FORMAT_PDF, 1);
        if (sending == HTTP_STATUS_CONTINUE) {
            sending = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                           static_cast<size_t>(pdf.size()));
        }
        ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
        if (sending == HTTP_STATUS_CONTINUE) {
            status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
            if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
                return std::nullopt;
            }
        } else if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            status = cupsLastError();
        }
        // The cancel answers for itself: the status was read first.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return HandOverError(status);
    }
};

}  // namespace

}  // namespace platform

extern "C" platform::PrintService* ZotalPrintService() {
    static platform::CupsPrintService service;
    return &service;
}
