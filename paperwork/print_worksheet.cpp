#include "print_worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cctype>
#include <string>

#include "core/file_write.h"
#include "core/problem_file.h"
#include "core/program.h"
#include "core/worksheet.h"
#include "platform/graphic.h"
#include "platform/gwindow.h"
#include "platform/message_box.h"
#include "platform/port.h"
#include "platform/printer.h"
#include "platform/translated.h"
#include "worksheet_rows.h"

namespace paperwork {

QString WorksheetPdfPath(const zotal::Program& program) {
    std::string name(program.variant->ProgramName);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::filesystem::path file = zotal::DataFile(program, name + "-worksheet.pdf");
    return QDir(QString::fromStdString(file.string())).absolutePath();
}

namespace {

void SayProblemsNotKept(platform::TGWindow& title, const zotal::FileReplacement& problems) {
    const std::string_view cause = zotal::FaultText(problems.Fault());
    const std::filesystem::path file = std::filesystem::absolute(problems.Path());
    platform::MessageBox(
        &title,
        QCoreApplication::translate(
            "Paperwork",
            "The worksheet's problems cannot be kept for Paperwork Correct: "
            "%1 %2.")
            .arg(QString::fromStdString(file.string()), platform::Translated("FileFault", cause)),
        QCoreApplication::translate("Paperwork", "Print"));
}

// The page kept as a PDF where no printer takes it: replaced whole, never through a link.
platform::PageSaved SavePage(platform::TGWindow& title, const QString& path,
                             const QByteArray& pdf) {
    zotal::FileReplacement file(
        QFile::encodeName(path).toStdString(),
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    const zotal::FileFault fault = file.Commit();
    switch (fault) {
        case zotal::FileFault::None:
            return platform::PageSaved::Saved;
        case zotal::FileFault::Link: {
            // Whatever the link points at stays as it is; the message names the link.
            const std::string_view cause = zotal::FaultText(fault);
            platform::MessageBox(
                &title,
                QCoreApplication::translate("Paperwork", "The page was not saved: %1 %2.")
                    .arg(path, platform::Translated("FileFault", cause)),
                QCoreApplication::translate("Paperwork", "Print"));
            return platform::PageSaved::Refused;
        }
        case zotal::FileFault::DiskFull:
            return platform::PageSaved::DiskFull;
        default:
            return platform::PageSaved::Failed;
    }
}

}  // namespace

void PrintWorksheet(platform::TGWindow& title, zotal::Program& program,
                    platform::TTextPen& worksheetPen) {
    // Chosen from the menu while a job's box is up: the running job keeps its problem file.
    if (platform::TGPrinter::AnyJobRunning()) {
        return;
    }
    zotal::ChooseWorksheetProblems(program);
    // The new problems wait beside the problem file until the page has gone: a sheet that never
    // reaches paper must not replace the one the child is working on. A file that cannot take
    // them is said before anything prints.
    zotal::FileReplacement problems = zotal::PrepareProblemFile(program);
    if (problems.Fault() != zotal::FileFault::None) {
        SayProblemsNotKept(title, problems);
    }

    platform::TGPrinter printer(&title);
    const QString pdfPath = WorksheetPdfPath(program);
    printer.SetFallback(pdfPath, [&title, pdfPath](const QByteArray& pdf) {
        return SavePage(title, pdfPath, pdf);
    });
    if (printer.StartJob("Zotal.xxx") <= 0) {
        return;
    }
    // Paper's logical units are the screen's, at full scale, counted from the printable
    // area's corner.
    platform::TGraphSpace space = platform::TGraphSpace().Clone();
    space.SetScale(100, 100);
    printer.SetGraphSpace(space);
    platform::TPort port;
    port.Open(printer);
    port.SetGraphSpace(printer.GraphSpace());
    platform::TPoint offset;
    printer.PrintingOffset(offset);
    platform::TGraphSpace page = port.GraphSpace();
    page.SetOrigin(page.DeviceToLogical(offset));
    port.SetGraphSpace(page);

    worksheetPen.SetFont(platform::fonts::FixedPitch);
    worksheetPen.SetSize(WorksheetTextSize(program));
    // A rule's box overlaps the row above it by a few units: painted opaque, it would cut off
    // the bottom of that row's digits. The paper is white anyway.
    worksheetPen.SetOpaque(false);

    const platform::TLabel heading(100, 0, zotal::Text(program.settings.Caption));
    port.Draw(heading);
    for (const WorksheetRow& row : WorksheetRows(program)) {
        platform::TLabel label(0, row.y, row.text);
        label.SetTextPen(worksheetPen);
        port.Draw(label);
    }
    port.Close();
    if (printer.EndJob() <= 0) {
        return;
    }
    if (problems.Fault() == zotal::FileFault::None && problems.Commit() != zotal::FileFault::None) {
        SayProblemsNotKept(title, problems);
    }
    if (printer.SavedFile().isEmpty()) {
        return;
    }
    const QString where =
        printer.ServiceSilent()
            ? QCoreApplication::translate("Paperwork",
                                          "The print service did not answer within ten seconds. "
                                          "The worksheet was saved as %1")
            : QCoreApplication::translate("Paperwork",
                                          "No printer is available. The worksheet was saved as %1");
    platform::MessageBox(&title, where.arg(printer.SavedFile()),
                         QCoreApplication::translate("Paperwork", "Print"));
}

}  // namespace paperwork
