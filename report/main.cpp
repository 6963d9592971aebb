// zotal-report: the teacher's report of the answer history. With --summary it prints the named
// procedures per child, with --remove it removes a child, and --setup-server makes the school
// server's schema; none needs a display. Otherwise it opens the report window.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "child_report.h"
#include "data_folders.h"
#include "report_text.h"
#include "report_window.h"
#include "server_source.h"

namespace {

constexpr const char* Usage =
    "usage: zotal-report [--class NAME] [FOLDER...]\n"
    "       zotal-report --summary [--class NAME] [FOLDER...]\n"
    "       zotal-report --remove NAME [--class NAME] [FOLDER...]\n"
    "       zotal-report --setup-server [CONNINFO]\n"
    "       zotal-report --help\n"
    "\n"
    "Shows the teacher's report of the answers children gave in zosubh and zoaddh. Without\n"
    "FOLDER it reads the programs' data folder ($ZOTAL_DATA, else $XDG_DATA_HOME/zotal, else\n"
    "~/.local/share/zotal) and the class folder of the configuration (class_folder in\n"
    "/etc/zotal/zotal.conf and ~/.config/zotal/zotal.conf, or in the file $ZOTAL_CONFIG names).\n"
    "When the configuration names a school server (server), it reads the server alone, and with\n"
    "FOLDERs the server and those folders, each record once.\n"
    "\n"
    "  --summary       print per child the faulty procedures named, without a window\n"
    "  --remove NAME   remove the child NAME's records and copies from the folders, and leave\n"
    "                  a marker there so that no program publishes them again\n"
    "  --class NAME    only the children of the class NAME\n"
    "  --setup-server [CONNINFO]\n"
    "                  make or upgrade Zotal's schema and roles on the school server (CONNINFO,\n"
    "                  else the configured server), as a role that may create roles\n"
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

int Summary(const report::ReportSource& source) {
    const report::LoadedReports read = report::LoadReports(source);
    for (const std::string& why : read.skipped) {
        Say("not read: " + why);
    }
    const std::string text = report::SummaryText(read.reports);
    std::fputs(text.c_str(), stdout);
    if (!read.skipped.empty()) {
        return Trouble;
    }
    return read.records == 0 ? NothingFound : Done;
}

int Remove(const report::ReportSource& source, const std::string& child) {
    int onServer = 0;
    if (!source.server.empty()) {
        std::string problem;
        onServer = report::RemoveOnServer(source.server, source.className, child, problem);
        if (onServer < 0) {
            Say(problem);
            return Trouble;
        }
        std::printf("school server: %d %s of %s removed\n", onServer,
                    onServer == 1 ? "record" : "records", child.c_str());
    }
    const std::vector<report::Folder>& folders = source.folders;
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
    if (removal.Records() == 0 && removal.Unlinked() == 0 && onServer == 0) {
        Say("nothing of " + child + " was found");
        return NothingFound;
    }
    return Done;
}

}  // namespace

int main(int argc, char** argv) {
    bool summary = false;
    bool remove = false;
    bool setupServer = false;
    bool optionsEnd = false;
    std::string child;
    std::string className;
    std::string conninfo;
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
        } else if (argument == "--setup-server") {
            setupServer = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                conninfo = argv[++i];
            }
        } else if (argument == "--class") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return BadArguments("--class needs the class's NAME");
            }
            className = argv[++i];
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
    if (setupServer && (summary || remove || !named.empty() || !className.empty())) {
        return BadArguments("--setup-server goes alone");
    }
    if (setupServer) {
        return report::SetUpServerCommand(conninfo.empty() ? report::ConfiguredServer() : conninfo);
    }

    std::vector<std::string> problems;
    report::ReportSource source;
    source.server = report::ConfiguredServer();
    source.className = className;
    if (!named.empty()) {
        source.folders = report::NamedFolders(named);
    } else {
        const std::vector<report::Folder> folders = report::DefaultFolders(problems);
        if (source.server.empty()) {
            source.folders = folders;
        }
    }
    for (const std::string& problem : problems) {
        Say(problem);
    }
    if (summary) {
        return Summary(source);
    }
    if (remove) {
        return Remove(source, child);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zotal-report"));
    QApplication::setDesktopFileName(QStringLiteral("org.zotal.report"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zotal")));
    report::ReportWindow window(source);
    window.show();
    return QApplication::exec();
}
