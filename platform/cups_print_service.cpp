// The print module (zotal-print.so): the default printer and its paper, and the hand-over of a
// page to the system print service (CUPS) as a job of its own, so that the service's answer
// read afterwards is this job's and no other call's. Every call goes over a connection of its
// own whose waits end once the kit abandons the call: a service that accepts and never answers
// costs the program nothing but the thread that waits on it.

#include <cups/cups.h>

#include <QPageSize>
#include <QSizeF>
#include <memory>

#include "print_service.h"

namespace platform {

namespace {

// The page is a PDF of vector drawing; this is only the resolution it is laid out at.
constexpr int PageResolution = 600;
// How often a wait for the service looks whether it was abandoned (the client itself waits
// about a second between looks).
constexpr double AbandonPollSeconds = 0.1;
constexpr int ConnectMilliseconds = 10000;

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

// Keeps waiting until the call is abandoned.
int KeepWaiting(http_t* /*connection*/, void* abandon) {
    return static_cast<const std::atomic<bool>*>(abandon)->load() ? 0 : 1;
}

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, ConnectionClose>;

// A connection to the service the client is set up for; null when none takes it.
Connection Connect(const std::atomic<bool>& abandon) {
    Connection connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                       cupsEncryption(), 1, ConnectMilliseconds, nullptr));
    if (connection != nullptr) {
        httpSetTimeout(connection.get(), AbandonPollSeconds, KeepWaiting,
                       const_cast<std::atomic<bool>*>(&abandon));
    }
    return connection;
}

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;

struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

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
    PrintDestination DefaultDestination(const std::atomic<bool>& abandon) override {
        PrintDestination destination;
        const Connection connection = Connect(abandon);
        if (connection == nullptr) {
            return destination;  // no service: no printer
        }
        const Destination found(cupsGetNamedDest(connection.get(), nullptr, nullptr));
        if (found == nullptr) {
            return destination;
        }
        destination.name = QString::fromLocal8Bit(found->name);
        if (found->instance != nullptr) {
            destination.name += QLatin1Char('/') + QString::fromLocal8Bit(found->instance);
        }
        destination.dpi = PageResolution;
        const std::unique_ptr<cups_dinfo_t, InfoFree> info(
            cupsCopyDestInfo(connection.get(), found.get()));
        cups_size_t paper{};
        if (info != nullptr &&
            cupsGetDestMediaDefault(connection.get(), found.get(), info.get(),
                                    CUPS_MEDIA_FLAGS_DEFAULT, &paper) != 0 &&
            paper.width > 0 && paper.length > 0) {
            // Hundredths of millimetres.
            const QPageSize size(QSizeF(paper.width / 100.0, paper.length / 100.0),
                                 QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
            destination.layout = QPageLayout(size, QPageLayout::Portrait,
                                             QMarginsF(paper.left / 100.0, paper.top / 100.0,
                                                       paper.right / 100.0, paper.bottom / 100.0),
                                             QPageLayout::Millimeter);
            destination.media = QByteArray(paper.media);
        }
        return destination;
    }

    std::optional<PrinterError> HandOver(const PrintDestination& destination, const QByteArray& pdf,
                                         const QString& jobName,
                                         const std::atomic<bool>& abandon) override {
        const Connection connection = Connect(abandon);
        if (connection == nullptr) {
            return PrinterError::General;  // the service went away since it was asked
        }
        http_t* http = connection.get();
        // "queue/instance": the service knows the queue; an instance only adds its options.
        const QByteArray name = destination.name.toLocal8Bit();
        const qsizetype slash = name.indexOf('/');
        const QByteArray queue = slash < 0 ? name : name.left(slash);
        const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1);
        const Destination found(cupsGetNamedDest(
            http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
        if (found == nullptr) {
            return PrinterError::General;  // gone since it was asked for, or the service with it
        }
        const JobOptions options(*found, destination.media);

        const QByteArray title = jobName.toLocal8Bit();
        const int job = cupsCreateJob(http, queue.constData(), title.constData(), options.Count(),
                                      options.Options());
        if (job == 0) {
            return HandOverError(cupsLastError());
        }
        http_status_t sending =
            cupsStartDocument(http, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1);
        if (sending == HTTP_STATUS_CONTINUE) {
            sending = cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size()));
        }
        ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
        if (sending == HTTP_STATUS_CONTINUE) {
            status = cupsFinishDocument(http, queue.constData());
            if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
                return std::nullopt;
            }
        } else if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            status = cupsLastError();
        }
        // The cancel answers for itself: the status was read first.
        cupsCancelJob2(http, queue.constData(), job, 0);
        return HandOverError(status);
    }
};

}  // namespace

}  // namespace platform

extern "C" platform::PrintService* ZotalPrintService() {
    static platform::CupsPrintService service;
    return &service;
}
