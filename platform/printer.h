#pragma once

// The kit's printer: one page per job on the system's default printer, through the print
// module (the system print service's client, loaded on the first job). Where no print service
// answers or none of its destinations is the default, the page goes as a PDF to the caller's
// page saver instead (which writes it where the caller keeps such files); the caller says where
// it went. A service that takes the connection but stays silent is waited for with the progress
// box up (Cancel works), and given up on after ten seconds: the page then goes to the saver too.
//
// What is drawn during a job is kept, like a window's draw record, and only goes to the printer
// when the job ends: until that hand-over the "Printing in Progress" box can cancel the job
// without anything reaching the print service. Every failure is reported here, in the
// "Printer Error" box; callers add no message of their own.

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "graph_space.h"
#include "point.h"
#include "printer_error.h"

namespace platform {

class TGWindow;
struct DrawItem;

// What became of a page handed to the caller's saver.
enum class PageSaved {
    Saved,
    Refused,   // not written, and the saver has said why
    DiskFull,  // the kit says "Disk Full"
    Failed,    // the kit says "General Error"
};
using PageSaver = std::function<PageSaved(const QByteArray& pdf)>;

class TGPrinter {
  public:
    explicit TGPrinter(TGWindow* parent);
    ~TGPrinter();
    TGPrinter(const TGPrinter&) = delete;
    TGPrinter& operator=(const TGPrinter&) = delete;

    // Where the page goes, as a PDF, when there is no printer to take it: `save` writes it to
    // `file`. Without one, a job with no printer fails.
    void SetFallback(const QString& file, PageSaver save) {
        fallbackFile_ = file;
        save_ = std::move(save);
    }

    // Above 0: the job started and the progress box shows. Otherwise nothing will be printed
    // (and the kit has said why, unless the parent window is closing).
    int StartJob(std::string_view jobName);
    // The top-left corner of the page's printable area, in device units.
    void PrintingOffset(TPoint& offset) const;
    // Kept as a copy; the kit sets how many device units a logical unit takes on this page.
    void SetGraphSpace(const TGraphSpace& space);
    const TGraphSpace& GraphSpace() const { return space_; }
    // Ends the page, then the job: hands it to the print service or writes the file. Above 0
    // when it went; a job cancelled, or whose parent began closing, goes nowhere.
    int EndJob();
    // The file the last job's page was written to for want of a printer; empty when a printer
    // took it or nothing was printed.
    const QString& SavedFile() const { return savedFile_; }
    // True when the last job gave up waiting for a print service that did not answer.
    bool ServiceSilent() const { return serviceSilent_; }

    bool IsPrinting() const { return job_ != nullptr; }
    // True while any job of the program runs: its box pumps events, and the menu stays live.
    static bool AnyJobRunning();
    // How long a print service may stay silent (ten seconds); tests make it shorter.
    static void SetAnswerLimit(std::chrono::milliseconds limit);
    // Called by an open port for each draw; pumps events so that Cancel can be pressed.
    void Record(const DrawItem& item, const TGraphSpace& space);

  private:
    struct Job;
    enum class ServiceWait { Answered, Cancelled, Closing, Silent };

    static bool RenderPage(const Job& job, QByteArray& pdf);
    // Runs `call` on a thread of its own while the job's box takes events, until it returns,
    // Cancel is pressed, the parent begins closing or the answer limit passes; a call given up
    // on is told to stop through its flag.
    ServiceWait AwaitService(std::function<void(const std::atomic<bool>&)> call);
    // Hands the page to the fallback saver.
    int SavePage(const QByteArray& pdf);
    int Fail(PrinterError error);
    // True when the job is to end without printing.
    bool Stopped() const;

    TGWindow* parent_;
    QString fallbackFile_;
    PageSaver save_;
    QString savedFile_;
    bool serviceSilent_ = false;
    TGraphSpace space_;
    std::unique_ptr<Job> job_;
};

}  // namespace platform
