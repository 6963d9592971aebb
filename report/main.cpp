// zotal-report: the teacher's report of the answer history. With --summary it prints the named
// procedures per child and needs no display; otherwise it opens the report window.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "child_report.h"
#include "data_folders.h"
#include "report_text.h"
#include "report_window.h"

namespace {

constexpr const char* Usage =
    "usage: zotal-report [FOLDER...]\n"
    "       zotal-report --summary [FOLDER...]\n"
    "Reads the answer history of the data folders (by default the programs' own) and shows the\n"
    "report, or with --summary prints per child the faulty procedures named (exit status 1 when\n"
    "a folder or file could not be read).\n";

int Summary(const std::vector<std::filesystem::path>& folders) {
    const history::History read = report::ReadFolders(folders);
    for (const std::string& why : read.skipped) {
        std::fprintf(stderr, "zotal-report: not read: %s\n", why.c_str());
    }
    const std::string text = report::SummaryText(report::BuildReports(read.records));
    std::fputs(text.c_str(), stdout);
    return read.skipped.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool summary = false;
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0) {
            summary = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "zotal-report: unknown option %s\n%s", argv[i], Usage);
            return 2;
        } else {
            folders.emplace_back(argv[i]);
        }
    }
    if (folders.empty()) {
        folders.push_back(report::DefaultDataFolder());
    }
    if (summary) {
        return Summary(folders);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zotal-report"));
    QApplication::setDesktopFileName(QStringLiteral("org.zotal.report"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zotal")));
    report::ReportWindow window(folders);
    window.show();
    return QApplication::exec();
}
