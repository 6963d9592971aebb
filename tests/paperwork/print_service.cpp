/*
 * Gives the print tests somewhere other than a real printer to send jobs, and reads back what
 * arrives there. Each setup points the CUPS client at a socket of its own through PointClientAt:
 * UseNoPrintService names a path nothing is bound to, SilentPrintService binds a socket it never
 * accepts on, and PrivatePrintService starts a service with the ZOTAL_PRIVATE_CUPS script in a
 * temporary folder and takes the socket path from the script's last output line. Shell commands go
 * through Run, with their arguments wrapped by Quoted. PdfLines and PdfWords parse pdftotext
 * output of the pages that result.
 */
#include "print_service.h"

#include <cups/cups.h>  // to make the client read CUPS_SERVER again
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace paperwork_test {

namespace {

// Wraps text in single quotes for the shell, turning each embedded quote into '\'' (close, escaped
// quote, reopen), so a'b becomes 'a'\''b' and the shell passes it on as one word.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Returns everything the command writes to standard output; callers append 2>&1 where they want
// errors in the text. If popen fails the result is empty, and the exit status is never looked at.
std::string Run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 4096> buffer{};
    // fgets stops at each newline or after 4095 bytes, so a long line arrives in pieces, which are
    // appended in order.
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        out += buffer.data();
    }
    return out;
}

void PointClientAt(const std::string& server) {
    // The third argument, 1, overwrites any CUPS_SERVER the test run inherited.
    setenv("CUPS_SERVER", server.c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    cupsSetServer(nullptr);  // the client keeps the server it first read; read it again
}

}  // namespace

void UseNoPrintService(const std::filesystem::path& folder) {
    // Nothing is bound at this path inside the test's folder, so every connection the client tries
    // fails.
    PointClientAt((folder / "no-print-service.sock").string());
}

SilentPrintService::SilentPrintService() {
    // mkdtemp replaces the six X's in place, so name must be a writable buffer; the short base
    // name keeps the socket path within sun_path.
    std::string name = (std::filesystem::temp_directory_path() / "zotal-silent-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "no folder for the silent socket";
        return;
    }
    folder_ = name;
    const std::string path = (folder_ / "silent.sock").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address is zero-filled and copy writes no terminator, so the path must be strictly shorter
    // than sun_path to stay terminated.
    if (path.size() >= sizeof address.sun_path) {
        ADD_FAILURE() << "too long a name for a socket: " << path;
        return;
    }
    path.copy(address.sun_path, path.size());
    // The socket is never accepted on, so connections wait in the backlog of 16 and the client
    // gets no answer.
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 ||
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 16) != 0) {
        ADD_FAILURE() << "no silent socket at " << path;
        return;
    }
    PointClientAt(path);
}

SilentPrintService::~SilentPrintService() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
    std::error_code ignored;
    // Errors go to ignored so that the destructor never throws; removing the folder also removes
    // the socket file.
    std::filesystem::remove_all(folder_, ignored);
}

PrivatePrintService::PrivatePrintService(std::size_t largestRequest) {
    std::string name = (std::filesystem::temp_directory_path() / "zotal-cups-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "no folder for the private print service";
        return;
    }
    folder_ = name;
    const std::string out =
        Run("bash " + Quoted(ZOTAL_PRIVATE_CUPS) + " start " + Quoted(folder_.string()) + " " +
            std::to_string(largestRequest) + " 2>&1");
    // Only the script's last output line counts as the socket path; anything it prints earlier is
    // ignored unless start fails.
    std::string last;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        last = line;
    }
    // An empty last line, or one that is not an absolute path, means failure: the whole output
    // goes into the failure message, the client is pointed at a dead socket, and socket_ stays
    // empty so Running() is false.
    if (last.empty() || last.front() != '/') {
        ADD_FAILURE() << "the private print service did not start:\n" << out;
        UseNoPrintService(folder_);
        return;
    }
    socket_ = last;
    PointClientAt(socket_);
}

PrivatePrintService::~PrivatePrintService() {
    // An empty folder_ means mkdtemp failed, so there is no service to stop and no folder to
    // remove.
    if (folder_.empty()) {
        return;
    }
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string PrivatePrintService::Admin(const std::string& command) const {
    // CUPS_SERVER is set for this one command, not for the process, and PATH is limited to system
    // directories where tools such as lpadmin are found.
    return Run("PATH=/usr/sbin:/usr/bin:/sbin:/bin CUPS_SERVER=" + Quoted(socket_) + " " + command +
               " 2>&1");
}

void PrivatePrintService::Stop() const {
    Run("bash " + Quoted(ZOTAL_PRIVATE_CUPS) + " stop " + Quoted(folder_.string()));
}

std::string PrivatePrintService::JobName() const {
    std::ifstream in(folder_ / "cups" / "out" / "page.pdf.title");
    std::string name;
    std::getline(in, name);
    return name;
}

bool PrivatePrintService::WaitForPage() const {
    // 100 checks 100 ms apart make the 10 s limit; it returns as soon as the file exists.
    for (int i = 0; i < 100; ++i) {
        if (std::filesystem::exists(Page())) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

std::vector<std::string> PdfLines(const std::filesystem::path& pdf) {
    const std::string text = Run("pdftotext -layout " + Quoted(pdf.string()) + " - 2>&1");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) {
        // pdftotext ends each page with a form feed, so one at a line's end is dropped, and lines
        // holding only blanks or form feeds are skipped.
        if (!line.empty() && line.back() == '\f') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \f") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

PdfPage PdfWords(const std::filesystem::path& pdf) {
    const std::string html = Run("pdftotext -bbox " + Quoted(pdf.string()) + " - 2>&1");
    PdfPage page;
    std::smatch m;
    // Only the first page tag is read; if none matches, as when pdftotext fails, width and height
    // stay 0.
    if (std::regex_search(html, m,
                          std::regex(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re"))) {
        page.width = std::stod(m[1]);
        page.height = std::stod(m[2]);
    }
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // Group 5 is the word's text as it stands in the output and groups 1 to 4 its box; words keep
    // the order pdftotext lists them in.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        page.words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]),
                              std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return page;
}

// A blank is added only after a non-blank, then trailing ones are removed, so "  3 \t+  4 "
// becomes "3 + 4".
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

}  // namespace paperwork_test
