#include "printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "application.h"
#include "graphic.h"
#include "gwindow.h"
#include "message_box.h"
#include "module_loader.h"
#include "print_abort_box.h"
#include "print_service.h"
#include "renderer.h"

namespace platform {

namespace {

// A page is as many logical units across its printable area as the screen's stage, so paper
// and screen share proportions; a short or turned page fits this many down instead.
constexpr double PageWidth = 640;
constexpr double PageHeight = 800;
// Printers that report no margins of their own still lose the edge of the sheet.
constexpr double MinimumMargin = 12;  // millimetres
constexpr int PdfResolution = 600;

struct KeptDraw {
    DrawItem item;
    TGraphSpace space;
};

// The printable area in device units, the painter's origin being the sheet's corner.
QRectF PrintableArea(QPageLayout layout, int dpi) {
    layout.setMode(QPageLayout::StandardMode);
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF set = layout.margins();
    const QMarginsF least = layout.minimumMargins();
    auto side = [](double a, double b) { return std::max({a, b, MinimumMargin}); };
    const QMarginsF margins(side(set.left(), least.left()), side(set.top(), least.top()),
                            side(set.right(), least.right()), side(set.bottom(), least.bottom()));
    const QRectF area = layout.fullRect(QPageLayout::Millimeter).marginsRemoved(margins);
    const double perMillimetre = dpi / 25.4;
    return {area.left() * perMillimetre, area.top() * perMillimetre, area.width() * perMillimetre,
            area.height() * perMillimetre};
}

QPageSize LocalPaper() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

// The print module's service; null when the module cannot be loaded.
PrintService* LoadPrintService() {
    const auto entry = reinterpret_cast<PrintServiceFunction>(
        ModuleEntry(QString::fromLatin1(PrintModuleFile), PrintServiceEntry));
    return entry == nullptr ? nullptr : entry();
}

// Writes the whole of `bytes` to `path`, replacing it; 0 or the errno of the failure.
int WriteFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return errno;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            return error;
        }
        data += written;
        left -= written;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

int jobsRunning = 0;

}  // namespace

QString PrinterErrorText(PrinterError error) {
    switch (error) {
        case PrinterError::LoadLibrary:
            return QStringLiteral("Unable to Load Library");
        case PrinterError::Configure:
            return QStringLiteral("Unable to Configure");
        case PrinterError::OutOfMemory:
            return QStringLiteral("Out of Memory");
        case PrinterError::DiskFull:
            return QStringLiteral("Disk Full");
        case PrinterError::Aborted:
            return QStringLiteral("Print Job Aborted");
        case PrinterError::General:
            break;
    }
    return QStringLiteral("General Error");
}

struct TGPrinter::Job {
    explicit Job(QWidget* parent) : box(parent) {
        ++jobsRunning;
        if (auto* app = TApplication::Instance()) {
            app->HoldKeys(true);  // the title window's keys must not start a second job
        }
    }
    ~Job() {
        --jobsRunning;
        if (auto* app = TApplication::Instance()) {
            app->HoldKeys(false);
        }
    }

    QString name;
    PrintService* service = nullptr;
    PrintDestination destination;  // no name: the page goes to the fallback file
    QPageLayout layout;
    int dpi = PdfResolution;
    QRectF area;
    std::vector<KeptDraw> draws;
    bool outOfMemory = false;
    TPrintAbortBox box;
};

bool TGPrinter::AnyJobRunning() {
    return jobsRunning > 0;
}

TGPrinter::TGPrinter(TGWindow* parent) : parent_(parent) {}

TGPrinter::~TGPrinter() = default;

bool TGPrinter::Stopped() const {
    return job_ == nullptr || job_->box.Cancelled() || (parent_ != nullptr && parent_->IsClosing());
}

int TGPrinter::Fail(PrinterError error) {
    job_.reset();
    if (parent_ != nullptr && parent_->IsClosing()) {
        return 0;
    }
    MessageBox(parent_, PrinterErrorText(error), QStringLiteral("Printer Error"));
    return 0;
}

int TGPrinter::StartJob(std::string_view jobName) {
    if (job_ != nullptr || (parent_ != nullptr && parent_->IsClosing())) {
        return 0;
    }
    savedFile_.clear();
    try {
        job_ = std::make_unique<Job>(parent_);
        job_->name = QString::fromLatin1(jobName.data(), static_cast<qsizetype>(jobName.size()));
        job_->service = LoadPrintService();
        if (job_->service == nullptr) {
            return Fail(PrinterError::LoadLibrary);
        }
        job_->destination = job_->service->DefaultDestination();
        if (job_->destination.error) {
            return Fail(*job_->destination.error);
        }
        if (job_->destination.name.isEmpty()) {
            if (fallbackFile_.isEmpty()) {
                return Fail(PrinterError::General);
            }
            job_->layout = QPageLayout(LocalPaper(), QPageLayout::Portrait, QMarginsF());
        } else {
            job_->layout = job_->destination.layout;
            job_->dpi = job_->destination.dpi;
        }
        job_->area = PrintableArea(job_->layout, job_->dpi);
        if (job_->dpi <= 0 || job_->area.width() < 1 || job_->area.height() < 1) {
            return Fail(PrinterError::Configure);
        }
        SetGraphSpace(space_);
        job_->box.show();
        job_->box.raise();
        QCoreApplication::processEvents();
        if (Stopped()) {
            return EndJob();
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return Fail(PrinterError::OutOfMemory);
    }
}

void TGPrinter::PrintingOffset(TPoint& offset) const {
    if (job_ == nullptr) {
        offset = TPoint();
        return;
    }
    offset =
        TPoint(static_cast<int>(job_->area.left() + 0.5), static_cast<int>(job_->area.top() + 0.5));
}

void TGPrinter::SetGraphSpace(const TGraphSpace& space) {
    space_ = space;
    if (job_ != nullptr) {
        space_.SetDeviceUnits(
            std::min(job_->area.width() / PageWidth, job_->area.height() / PageHeight));
    }
}

void TGPrinter::Record(const DrawItem& item, const TGraphSpace& space) {
    if (Stopped()) {
        return;
    }
    try {
        job_->draws.push_back({item, space});
    } catch (const std::bad_alloc&) {
        job_->outOfMemory = true;
    }
    QCoreApplication::processEvents();
}

namespace {

void Replay(QPainter& painter, const std::vector<KeptDraw>& draws) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const KeptDraw& draw : draws) {
        const TGraphSpace& space = draw.space;
        painter.save();
        painter.scale(space.DeviceUnitsPerLogical() * space.XPercent() / 100.0,
                      space.DeviceUnitsPerLogical() * space.YPercent() / 100.0);
        painter.translate(space.Origin().x, space.Origin().y);
        Render(painter, draw.item);
        painter.restore();
    }
}

}  // namespace

// The page as the PDF that goes to the printer or the file; false when it cannot be drawn.
bool TGPrinter::RenderPage(const Job& job, QByteArray& pdf) {
    QBuffer page(&pdf);
    page.open(QIODevice::WriteOnly);
    QPdfWriter writer(&page);
    writer.setTitle(job.name);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(job.dpi);
    // Drawn from the sheet's corner; the printable area is the kit's to keep to.
    QPageLayout layout = job.layout;
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    Replay(painter, job.draws);
    return painter.end();
}

int TGPrinter::EndJob() {
    if (job_ == nullptr) {
        return 0;
    }
    QCoreApplication::processEvents();  // the last moment Cancel can stop the job
    if (parent_ != nullptr && parent_->IsClosing()) {
        job_.reset();
        return 0;
    }
    if (job_->box.Cancelled()) {
        return Fail(PrinterError::Aborted);
    }
    if (job_->outOfMemory) {
        return Fail(PrinterError::OutOfMemory);
    }
    try {
        QByteArray pdf;
        if (!RenderPage(*job_, pdf)) {
            return Fail(PrinterError::Configure);
        }
        if (!job_->destination.name.isEmpty()) {
            if (const auto error = job_->service->HandOver(job_->destination, pdf, job_->name)) {
                return Fail(*error);
            }
            job_.reset();
            return 1;
        }
        const int error = WriteFile(fallbackFile_, pdf);
        if (error != 0) {
            return Fail(error == ENOSPC || error == EDQUOT ? PrinterError::DiskFull
                                                           : PrinterError::General);
        }
        job_.reset();
        savedFile_ = fallbackFile_;
        return 1;
    } catch (const std::bad_alloc&) {
        return Fail(PrinterError::OutOfMemory);
    }
}

}  // namespace platform
