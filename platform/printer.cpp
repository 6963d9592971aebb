/*
 * Runs a print job. StartJob shows the abort box, loads the print module, asks its service on a
 * worker thread for the default destination, and fixes the page layout, resolution and printable
 * area. Record keeps each draw along with its graph space. EndJob replays the draws into a single
 * PDF page and hands it to the service, or to the save callback when there is no printer or the
 * service stayed silent. Every failure goes through Fail, which drops the job and shows a message
 * unless the window is closing.
 */
#include "printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>
#include <new>
#include <thread>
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
// Device units per logical unit are the smaller of the two ratios: at 600 dpi on A4 with 12 mm
// margins, 4393.7 / 640 ≈ 6.87 against 6448.8 / 800 ≈ 8.06, so the width decides.
constexpr double PageHeight = 800;
// Printers that report no margins of their own still lose the edge of the sheet.
constexpr double MinimumMargin = 12;  // millimetres
// The resolution used when the page goes to the file with no destination, or when a printer's dpi
// replaces it.
constexpr int PdfResolution = 600;

// Each draw keeps the graph space in force when it was recorded, so a later SetGraphSpace leaves
// earlier draws unchanged.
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
    // Each side takes the largest of the set margin, the printer's minimum and 12 mm: a set margin
    // of 5 with a minimum of 3 gives 12, and a set margin of 20 gives 20.
    auto side = [](double a, double b) { return std::max({a, b, MinimumMargin}); };
    const QMarginsF margins(side(set.left(), least.left()), side(set.top(), least.top()),
                            side(set.right(), least.right()), side(set.bottom(), least.bottom()));
    const QRectF area = layout.fullRect(QPageLayout::Millimeter).marginsRemoved(margins);
    // Millimetres become device units at dpi / 25.4: 12 mm at 600 dpi is about 283.5 units.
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
    // The entry is looked up and called on each job; a missing module or entry gives a null
    // service.
    const auto entry = reinterpret_cast<PrintServiceFunction>(
        ModuleEntry(QString::fromLatin1(PrintModuleFile), PrintServiceEntry));
    return entry == nullptr ? nullptr : entry();
}

// How long the print service may stay silent before the job stops waiting for it.
std::chrono::milliseconds answerLimit{10000};

// Counts live Job objects through the Job constructor and destructor; it is shared by all
// printers, like the answer limit above.
int jobsRunning = 0;

}  // namespace

QString PrinterErrorText(PrinterError error) {
    switch (error) {
        case PrinterError::LoadLibrary:
            return QCoreApplication::translate("Kit", "Unable to Load Library");
        case PrinterError::Configure:
            return QCoreApplication::translate("Kit", "Unable to Configure");
        case PrinterError::OutOfMemory:
            return QCoreApplication::translate("Kit", "Out of Memory");
        case PrinterError::DiskFull:
            return QCoreApplication::translate("Kit", "Disk Full");
        case PrinterError::Aborted:
            return QCoreApplication::translate("Kit", "Print Job Aborted");
        case PrinterError::General:
            break;
    }
    // General, and any value the switch does not name, both end in "General Error".
    return QCoreApplication::translate("Kit", "General Error");
}

struct TGPrinter::Job {
    // Keys stay held for exactly as long as the Job lives, so resetting job_ also releases them.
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
    // True with no job, after Cancel, or while the parent window is closing; Record and StartJob
    // check it.
    return job_ == nullptr || job_->box.Cancelled() || (parent_ != nullptr && parent_->IsClosing());
}

int TGPrinter::Fail(PrinterError error) {
    // The job is dropped first, so the abort box is gone and keys are released before the message
    // box runs its own loop.
    job_.reset();
    if (parent_ != nullptr && parent_->IsClosing()) {
        return 0;
    }
    MessageBox(parent_, PrinterErrorText(error),
               QCoreApplication::translate("Kit", "Printer Error"));
    return 0;
}

void TGPrinter::SetAnswerLimit(std::chrono::milliseconds limit) {
    answerLimit = limit;
}

// Requires job_ to be set, since Cancel is read from its box.
TGPrinter::ServiceWait TGPrinter::AwaitService(std::function<void(const std::atomic<bool>&)> call) {
    struct Call {
        std::atomic<bool> abandon{false};
        std::atomic<bool> done{false};
    };
    // The state is shared with the worker so that a detached worker still has live flags after
    // this call returns.
    const auto state = std::make_shared<Call>();
    std::thread worker([state, call = std::move(call)] {
        call(state->abandon);
        state->done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + answerLimit;
    ServiceWait end = ServiceWait::Answered;
    // Each pass pumps events and checks done again before looking for an end. Cancel wins over
    // closing, and closing wins over the deadline. The loop then sleeps 10 ms.
    while (!state->done) {
        QCoreApplication::processEvents();
        if (state->done) {
            break;
        }
        if (job_->box.Cancelled()) {
            end = ServiceWait::Cancelled;
        } else if (parent_ != nullptr && parent_->IsClosing()) {
            end = ServiceWait::Closing;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            end = ServiceWait::Silent;
        }
        if (end != ServiceWait::Answered) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (end != ServiceWait::Answered) {
        // The service's client looks at the flag only about once a second: the call is left to
        // end on its own (it holds what it uses), and the window does not wait for it.
        state->abandon = true;
        // The worker gets up to five more 10 ms sleeps to notice abandon before being detached.
        for (int i = 0; i < 5 && !state->done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A finished worker is joined; an unfinished one is detached, keeping its own copy of the call
    // and of the shared state.
    if (state->done) {
        worker.join();
    } else {
        worker.detach();
    }
    return end;
}

int TGPrinter::StartJob(std::string_view jobName) {
    // Only one job runs per printer, and none starts while the window is closing.
    if (job_ != nullptr || (parent_ != nullptr && parent_->IsClosing())) {
        return 0;
    }
    // The saved file and the silent flag describe only the latest job.
    savedFile_.clear();
    serviceSilent_ = false;
    try {
        job_ = std::make_unique<Job>(parent_);
        job_->name = QString::fromLatin1(jobName.data(), static_cast<qsizetype>(jobName.size()));
        // Up before the print service is asked: it may be slow to answer, and Cancel must work.
        job_->box.show();
        job_->box.raise();
        job_->service = LoadPrintService();
        if (job_->service == nullptr) {
            return Fail(PrinterError::LoadLibrary);
        }
        // The answer goes into shared memory so that a detached worker writes into memory that
        // still lives; only an Answered wait copies it into the job.
        const auto found = std::make_shared<PrintDestination>();
        PrintService* service = job_->service;
        switch (AwaitService([service, found](const std::atomic<bool>& abandon) {
            *found = service->DefaultDestination(abandon);
        })) {
            case ServiceWait::Cancelled:
                return Fail(PrinterError::Aborted);
            case ServiceWait::Closing:
                job_.reset();
                return 0;
            // The destination stays default with an empty name, so the no-printer branch below
            // sends the page to the file.
            case ServiceWait::Silent:
                serviceSilent_ = true;  // as if there were no printer: the page goes to the file
                break;
            case ServiceWait::Answered:
                job_->destination = *found;
                break;
        }
        if (job_->destination.error) {
            return Fail(*job_->destination.error);
        }
        const QPageLayout localPaper(LocalPaper(), QPageLayout::Portrait, QMarginsF());
        // Without a named printer, the save callback must be set; the page uses local paper with
        // no margins, and dpi stays 600.
        if (job_->destination.name.isEmpty()) {
            if (!save_) {
                return Fail(PrinterError::General);
            }
            job_->layout = localPaper;
        } else {
            // The printer's layout is used when valid. Its dpi may be zero, which the check below
            // turns into Configure.
            job_->layout =
                job_->destination.layout.isValid() ? job_->destination.layout : localPaper;
            job_->dpi = job_->destination.dpi;
        }
        job_->area = PrintableArea(job_->layout, job_->dpi);
        // A non-positive dpi, or an area under one device unit across or down, cannot hold a page.
        if (job_->dpi <= 0 || job_->area.width() < 1 || job_->area.height() < 1) {
            return Fail(PrinterError::Configure);
        }
        // Re-applying the saved space derives device units from this job's area.
        SetGraphSpace(space_);
        // One pump lets a Cancel pressed during setup take effect before drawing starts.
        QCoreApplication::processEvents();
        if (Stopped()) {
            return EndJob();
        }
        return 1;
    } catch (const std::bad_alloc&) {
        // An allocation failure anywhere in setup is reported as out of memory.
        return Fail(PrinterError::OutOfMemory);
    }
}

void TGPrinter::PrintingOffset(TPoint& offset) const {
    if (job_ == nullptr) {
        offset = TPoint();
        return;
    }
    // The area's corner is rounded to the nearest unit: 283.46 becomes 283.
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
    // Draws after Cancel or closing are dropped.
    if (Stopped()) {
        return;
    }
    try {
        job_->draws.push_back({item, space});
    } catch (const std::bad_alloc&) {
        // A failed allocation only marks the job; EndJob reports it.
        job_->outOfMemory = true;
    }
    // Pumping on every draw keeps Cancel working through long drawing.
    QCoreApplication::processEvents();
}

namespace {

void Replay(QPainter& painter, const std::vector<KeptDraw>& draws) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const KeptDraw& draw : draws) {
        const TGraphSpace& space = draw.space;
        painter.save();
        // Scaling comes first, so the origin's translation is in logical units.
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
    // The PDF is written straight into the byte array through a buffer.
    QBuffer page(&pdf);
    page.open(QIODevice::WriteOnly);
    QPdfWriter writer(&page);
    writer.setTitle(job.name);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(job.dpi);
    // Drawn from the sheet's corner; the printable area is the kit's to keep to.
    QPageLayout layout = job.layout;
    // Full-page mode puts the painter's origin at the sheet's corner, matching PrintableArea.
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
    // Closing is checked before Cancel, and Cancel before memory, so a closing window shows no
    // message.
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
            const auto error = std::make_shared<std::optional<PrinterError>>();
            PrintService* service = job_->service;
            const PrintDestination destination = job_->destination;
            const QString name = job_->name;
            // The lambda copies the service pointer, destination, name, PDF and error holder, so a
            // detached worker needs nothing from the job.
            switch (AwaitService([=](const std::atomic<bool>& abandon) {
                *error = service->HandOver(destination, pdf, name, abandon);
            })) {
                case ServiceWait::Cancelled:
                    return Fail(PrinterError::Aborted);
                case ServiceWait::Closing:
                    job_.reset();
                    return 0;
                // A silent hand-over falls back to saving the page when a save callback exists.
                case ServiceWait::Silent:
                    serviceSilent_ = true;
                    if (!save_) {
                        return Fail(PrinterError::General);
                    }
                    break;  // the page goes to the file after all
                case ServiceWait::Answered:
                    if (*error) {
                        return Fail(**error);
                    }
                    // A page the printer took ends the job with 1 and sets no saved file.
                    job_.reset();
                    return 1;
            }
        }
        // This is reached with no named destination, or after a silent hand-over when a save
        // callback exists.
        return SavePage(pdf);
    } catch (const std::bad_alloc&) {
        return Fail(PrinterError::OutOfMemory);
    }
}

int TGPrinter::SavePage(const QByteArray& pdf) {
    switch (save_(pdf)) {
        // Only a saved page records the fallback file; Refused ends quietly with 0, and Failed
        // falls through to General.
        case PageSaved::Saved:
            job_.reset();
            savedFile_ = fallbackFile_;
            return 1;
        case PageSaved::Refused:
            job_.reset();
            return 0;
        case PageSaved::DiskFull:
            return Fail(PrinterError::DiskFull);
        case PageSaved::Failed:
            break;
    }
    return Fail(PrinterError::General);
}

}  // namespace platform
