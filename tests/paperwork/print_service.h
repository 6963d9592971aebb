#pragma once

// Where a test's print jobs go. Every test that can reach printing points the print client at
// a print service of its own, or at a socket where none answers, and clears PRINTER and LPDEST,
// so that no test run ever prints on a printer of the machine it runs on.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace paperwork_test {

// No print service: the client's server is a socket nobody listens on, in `folder`.
void UseNoPrintService(const std::filesystem::path& folder);

// A print service that takes every connection and never answers: a socket that listens and
// never accepts (the system queues the connections), in a short-named folder of its own, with
// the client pointed at it.
class SilentPrintService {
  public:
    SilentPrintService();
    ~SilentPrintService();
    SilentPrintService(const SilentPrintService&) = delete;
    SilentPrintService& operator=(const SilentPrintService&) = delete;

    bool Listening() const { return socket_ >= 0; }

  private:
    std::filesystem::path folder_;
    int socket_ = -1;
};

// Debian's cupsd with its own configuration, socket and spool in a temporary folder of its
// own (short-named: a socket's path is at most 107 bytes), and a default raw queue
// "worksheet" whose jobs land, as handed over, in Page(). Given `largestRequest`, the service
// refuses a request larger than that many bytes (a page among them).
class PrivatePrintService {
  public:
    explicit PrivatePrintService(std::size_t largestRequest = 0);
    ~PrivatePrintService();
    PrivatePrintService(const PrivatePrintService&) = delete;
    PrivatePrintService& operator=(const PrivatePrintService&) = delete;

    bool Running() const { return !socket_.empty(); }
    // Stops the service; its files stay until the end.
    void Stop() const;
    std::filesystem::path Page() const { return folder_ / "cups" / "out" / "page.pdf"; }
    // The name of the job that wrote Page().
    std::string JobName() const;
    // Runs an administration command (lpadmin, cupsdisable, lpstat ...) against this service;
    // answers its output.
    std::string Admin(const std::string& command) const;
    // Waits up to 10 s for the queue to have written a page; false if none came.
    bool WaitForPage() const;

  private:
    std::filesystem::path folder_;
    std::string socket_;
};

// The text of a PDF file as `pdftotext -layout` reads it, one entry per non-blank line.
std::vector<std::string> PdfLines(const std::filesystem::path& pdf);

// Words of a PDF with their boxes in points (`pdftotext -bbox`), and the page's size.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
PdfPage PdfWords(const std::filesystem::path& pdf);

// `text` with every run of blanks made one blank and no blank at either end.
std::string Squeezed(const std::string& text);

}  // namespace paperwork_test
