// zotal-report: the teacher's report of the answer history. With --summary it prints the named
// procedures per child, and with --remove it removes a child; neither needs a display. Otherwise
// it opens the report window.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "child_report.h"
#include "data_folders.h"
#include "platform/language.h"
#include "report_text.h"
#include "report_window.h"

namespace {

constexpr const char* Usage =
    "usage: zotal-report [FOLDER...]\n"
    "       zotal-report --summary [FOLDER...]\n"
    "       zotal-report --remove NAME [FOLDER...]\n"
    "       zotal-report --help\n"
    "\n"
    "Shows the teacher's report of the answers children gave in zosubh and zoaddh. Without\n"
    "FOLDER it reads the programs' data folder ($ZOTAL_DATA, else $XDG_DATA_HOME/zotal, else\n"
    "~/.local/share/zotal) and the class folder of the configuration (class_folder in\n"
    "/etc/zotal/zotal.conf and ~/.config/zotal/zotal.conf, or in the file $ZOTAL_CONFIG names).\n"
    "\n"
    "  --summary       print per child the faulty procedures named, without a window\n"
    "  --remove NAME   remove the child NAME's records and copies from the folders, and leave\n"
    "                  a marker there so that no program publishes them again\n"
    "  -h, --help      print this text\n"
    "\n"
    "Data goes to standard output, messages to standard error. Exit status: 0 done; 1 nothing\n"
    "found (no records at all, or none of NAME); 2 bad arguments, or a folder or file that could\n"
    "not be read or changed.\n";

enum Status { Done = 0, NothingFound = 1, Trouble = 2 };

int BadArguments(const std::string& why) {
    std::fprintf(stderr, "zotal-report: %s\n%s", why.c_str(), Usage);
    return Trouble;
}

void Say(const std::string& line) {
    std::fprintf(stderr, "zotal-report: %s\n", line.c_str());
}

int Summary(const std::vector<report::Folder>& folders) {
    const history::History read = report::ReadFolders(folders);
    for (const std::string& why : read.skipped) {
        Say("not read: " + why);
    }
    const std::string text = report::SummaryText(report::BuildReports(read.records));
    std::fputs(text.c_str(), stdout);
    if (!read.skipped.empty()) {
        return Trouble;
    }
    return read.records.empty() ? NothingFound : Done;
}

int Remove(const std::vector<report::Folder>& folders, const std::string& child) {
    const history::Removal removal = report::RemoveChildFromFolders(folders, child);
    for (const std::string& line : report::RemovedLines(removal, child)) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : report::ProblemLines(removal)) {
        Say(line);
    }
    if (removal.Problems()) {
        return Trouble;
    }
    if (removal.Records() == 0 && removal.Unlinked() == 0) {
        Say("nothing of " + child + " was found");
        return NothingFound;
    }
    return Done;
}

}  // namespace

int main(int argc, char** argv) {
    bool summary = false;
    bool remove = false;
    bool optionsEnd = false;
    std::string child;
    std::vector<std::filesystem::path> named;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnd || argument.empty() || argument[0] != '-' || argument == "-") {
            named.emplace_back(argv[i]);
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            return Done;
        } else if (argument == "--summary") {
            summary = true;
        } else if (argument == "--remove") {
            if (i + 1 >= argc) {
                return BadArguments("--remove needs the child's NAME");
            }
            remove = true;
            child = argv[++i];
        } else {
            return BadArguments("unknown option " + std::string(argument));
        }
    }
    if (summary && remove) {
        return BadArguments("--summary and --remove go one at a time");
    }
    if (remove && child.empty()) {
        return BadArguments("--remove needs the child's NAME");
    }

    std::vector<std::string> problems;
    const std::vector<report::Folder> folders =
        named.empty() ? report::DefaultFolders(problems) : report::NamedFolders(named);
    for (const std::string& problem : problems) {
        Say(problem);
    }
    if (summary) {
        return Summary(folders);
    }
    if (remove) {
        return Remove(folders, child);
    }

    QApplication app(argc, argv);
    platform::InstallTranslations();  // the window in the desktop's language; --summary stays
                                      // English
    QApplication::setApplicationName(QStringLiteral("zotal-report"));
    QApplication::setDesktopFileName(QStringLiteral("org.zotal.report"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zotal")));
    report::ReportWindow window(folders);
    window.show();
    return QApplication::exec();
}
