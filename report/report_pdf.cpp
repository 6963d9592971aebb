/*
 * Saves a report as a PDF by drawing it into a temporary file beside the target and renaming that
 * file over the target only when drawing succeeded and the bytes reached the disk. SaveReportPdf
 * only wraps PrintReport in a drawing function. SavePdf owns the temporary file, the writer and
 * every check, and turns each way out into a PdfOutcome with a reason in words. Until
 * setAutoRemove(false) is reached, each early return leaves the temporary file to be deleted when
 * it goes out of scope, so the target stays as it was.
 */
#include "report_pdf.h"

#include <unistd.h>  // fsync
#include <QCoreApplication>

#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>  // std::rename
#include <cstring>

namespace report {

namespace {

// A failure before anything was drawn keeps the default of 0 pages.
PdfOutcome Failed(const QString& why, int pages = 0) {
    return {PdfResult::Failed, pages, why};
}

// Must be called straight after the failing fsync or rename, before any other call can change
// errno.
QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

PdfOutcome SaveReportPdf(const QString& file, const std::vector<ChildReport>& children,
                         const QStringList& folders, const PrintProgress& progress) {
    // The lambda captures by reference; SavePdf calls it before SaveReportPdf returns, so
    // children, folders and progress are still alive.
    return SavePdf(file, QCoreApplication::translate("Report", "Zotal report"),
                   [&](QPagedPaintDevice& device) {
                       return PrintReport(device, children, folders, progress);
                   });
}

PdfOutcome SavePdf(const QString& file, const QString& title,
                   const std::function<PrintOutcome(QPagedPaintDevice&)>& draw) {
    const QFileInfo target(file);
    // Checked before isDir because QFileInfo follows links, so a link to a folder is refused as a
    // link.
    if (target.isSymLink()) {
        return Failed(QCoreApplication::translate(
            "Report", "it is a link to another file, which is left alone"));
    }
    if (target.isDir()) {
        return Failed(QCoreApplication::translate("Report", "it is a folder"));
    }
    // The temporary file sits in the target's own folder, so the rename stays on one file system;
    // QTemporaryFile replaces the XXXXXX with a unique suffix.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.zotal-report-XXXXXX.pdf"));
    if (!temporary.open()) {
        return Failed(QCoreApplication::translate("Report", "the folder cannot be written (%1)")
                          .arg(temporary.errorString()));
    }
    PrintOutcome printed;
    {
        // The writer lives only in this block, so the PDF is finished into the temporary file
        // before it is flushed and checked.
        QPdfWriter writer(&temporary);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zotal-report"));
        printed = draw(writer);
    }
    if (printed.result == PrintResult::Cancelled) {
        return {PdfResult::Cancelled, printed.pages, {}};
    }
    if (printed.result == PrintResult::Failed) {
        return Failed(QCoreApplication::translate("Report", "the PDF writer stopped after %1 pages")
                          .arg(printed.pages),
                      printed.pages);
    }
    // Writes the file buffers into fail at the latest here (a full disk, a file too large).
    if (!temporary.flush() || temporary.error() != QFileDevice::NoError) {
        return Failed(temporary.errorString(), printed.pages);
    }
    // Forces the data onto the disk before the rename, so the new name never points at data still
    // held only in memory.
    if (::fsync(temporary.handle()) != 0) {
        return Failed(SystemError(), printed.pages);
    }
    // A report that drew no page or no byte may not replace an existing file; this failure reports
    // 0 pages.
    if (temporary.size() == 0 || printed.pages == 0) {
        return Failed(QCoreApplication::translate("Report", "nothing was written"));
    }
    // rename() replaces the name, never what a link there might point to.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        return Failed(SystemError(), printed.pages);
    }
    // The temporary name no longer exists after the rename; turning auto-removal off keeps the
    // destructor from acting on it.
    temporary.setAutoRemove(false);
    return {PdfResult::Saved, printed.pages, {}};
}

}  // namespace report
