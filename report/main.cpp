// zotal-report: the teacher's report of the answer history. With --summary it prints the named
// procedures and states per child, with --remove it removes a child, with --checking-sheet it
// makes a child's checking worksheet, with --parents-note a note for her parents, and
// --setup-server makes the school server's schema; none needs a display. Otherwise it opens the
// report window.

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "checking_sheet_command.h"
#include "child_report.h"
#include "data_folders.h"
#include "json_summary.h"
#include "parents_note.h"
#include "platform/language.h"
#include "report_text.h"
#include "report_window.h"
#include "server_source.h"

namespace {

constexpr const char* Usage =
    "usage: zotal-report [--class NAME] [FOLDER...]\n"
    "       zotal-report --summary [--json] [--class NAME] [FOLDER...]\n"
    "       zotal-report --remove NAME [--class NAME] [FOLDER...]\n"
    "       zotal-report --checking-sheet NAME --program zosubh|zoaddh --to FOLDER [--level L]\n"
    "                    [--seed N] [--pdf FILE] [--class NAME] [FOLDER...]\n"
    "       zotal-report --parents-note NAME --program zosubh|zoaddh --to FILE.pdf\n"
    "                    [--class NAME] [FOLDER...]\n"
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
    "  --summary       print per child the faulty procedures named and, per program, the state\n"
    "                  (none, suspected, confirmed, not-confirmed, unstable), without a window\n"
    "  --json          with --summary: a JSON array, one object per child and program\n"
    "  --checking-sheet NAME\n"
    "                  write a checking worksheet for the child NAME into FOLDER (--to) as the\n"
    "                  program's problem file, keeping the old one as subprob.$$$.previous or\n"
    "                  addprob.$$$.previous, with its side file subprob.chk or addprob.chk, and\n"
    "                  print it (default printer, else a PDF in FOLDER; --pdf FILE: that PDF);\n"
    "                  at the child's last level in the program, or L; --seed N: the same\n"
    "                  problems again\n"
    "  --parents-note NAME\n"
    "                  write a one-page note for the child NAME's parents about the program\n"
    "                  as the PDF FILE.pdf (--to)\n"
    "  --remove NAME   remove the child NAME's records and copies from the folders, and leave\n"
    "                  a marker there so that no program publishes them again\n"
    "  --class NAME    only the children of the class NAME\n"
    "  --setup-server [CONNINFO]\n"
    "                  make or upgrade Zotal's schema and roles on the school server (CONNINFO,\n"
    "                  else the configured server), as a role that may create roles\n"
    "  -h, --help      print this text\n"
    "\n"
    "Data goes to standard output, messages to standard error. Exit status: 0 done; 1 nothing\n"
    "found (no records at all, or none of NAME; for --checking-sheet, nothing to check); 2 bad\n"
    "arguments (a program other than zosubh or zoaddh, a missing FOLDER among them), or a\n"
    "folder or file that could not be read or changed.\n";

// The exit statuses Usage lists; Trouble covers bad arguments and anything that could not be read
// or changed.
enum Status { Done = 0, NothingFound = 1, Trouble = 2 };

// Prints the reason and then the whole usage text to standard error, and returns 2.
int BadArguments(const std::string& why) {
    std::fprintf(stderr, "zotal-report: %s\n%s", why.c_str(), Usage);
    return Trouble;
}

void Say(const std::string& line) {
    std::fprintf(stderr, "zotal-report: %s\n", line.c_str());
}

int Summary(const report::ReportSource& source, bool json) {
    const report::LoadedReports read = report::LoadReports(source);
    // What was read is still printed after these lines; a partial read only changes the status.
    for (const std::string& why : read.skipped) {
        Say("not read: " + why);
    }
    const std::string text =
        json ? report::SummaryJson(read.reports) : report::SummaryText(read.reports);
    std::fputs(text.c_str(), stdout);
    // Checked before the record count, so a run that read nothing and skipped something returns 2,
    // not 1.
    if (!read.skipped.empty()) {
        return Trouble;
    }
    return read.records == 0 ? NothingFound : Done;
}

int Remove(const report::ReportSource& source, const std::string& child) {
    int onServer = 0;
    // The server goes first; a negative count means failure, and the command then stops before
    // touching any folder.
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
    // May be empty: with a configured server and no FOLDER named, main gives the source no
    // folders, so only the server is changed.
    const std::vector<report::Folder>& folders = source.folders;
    const history::Removal removal = report::RemoveChildFromFolders(folders, child);
    for (const std::string& line : report::RemovedLines(removal, child)) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : report::ProblemLines(removal)) {
        Say(line);
    }
    // Any problem in a file makes the status 2, even if other files were changed.
    if (removal.Problems()) {
        return Trouble;
    }
    // Nothing found counts only when no folder lost a record or a file and the server removed
    // nothing either.
    if (removal.Records() == 0 && removal.Unlinked() == 0 && onServer == 0) {
        Say("nothing of " + child + " was found");
        return NothingFound;
    }
    return Done;
}

// Reads the source for a command that needs one child's records; the lines of what could not be
// read go to standard error.
std::vector<report::ChildReport> ChildReports(const report::ReportSource& source, bool& allRead) {
    report::LoadedReports read = report::LoadReports(source);
    for (const std::string& why : read.skipped) {
        Say("not read: " + why);
    }
    // Set through the reference so the caller can print what the command made and still return 2
    // afterwards.
    allRead = read.skipped.empty();
    return std::move(read.reports);
}

// The pages' dates follow the language the texts are in: English dates for English texts,
// whatever the desktop's locale.
void UseLanguage(const QString& language) {
    // An empty language gives the C locale, so dates come out in English form.
    QLocale::setDefault(language.isEmpty() ? QLocale::c() : QLocale(language));
}

// Pages are drawn without a display: the offscreen platform has the fonts. The PDFs are in the
// desktop's language; the lines the command prints stay English.
std::unique_ptr<QGuiApplication> DrawingApplication(int& argc, char** argv) {
    // A platform already set in the environment is left as it is; the variable must be set before
    // the application is constructed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zotal-report"));
    UseLanguage(platform::InstallTranslations());
    return app;
}

// The command's lines go to standard output, its error to standard error, and its own status is
// returned unchanged.
int Finish(const report::CommandResult& result) {
    for (const std::string& line : result.said) {
        std::printf("%s\n", line.c_str());
    }
    if (!result.error.empty()) {
        Say(result.error);
    }
    return result.status;
}

std::optional<int64_t> Whole(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus but no plus sign or space. The end check rejects trailing
    // characters such as "12x", and out-of-range values fail with an error. Negative values are
    // rejected by the callers' range check.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    bool summary = false;
    bool json = false;
    bool remove = false;
    bool setupServer = false;
    bool optionsEnd = false;
    std::string child;
    std::string className;
    std::string conninfo;
    std::string sheetChild;
    std::string noteChild;
    std::string program;
    std::string to;
    std::optional<int64_t> level;
    std::optional<int64_t> seed;
    std::string pdf;
    std::vector<std::filesystem::path> named;
    // The value after an option; false when there is none.
    const auto take = [&](int& i, std::string& value) {
        if (i + 1 >= argc) {
            return false;
        }
        value = argv[++i];
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A word not starting with '-', an empty word, a lone "-" and anything after "--" are all
        // taken as folders.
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
            // The connection string is optional: the next word is taken only when it does not
            // start with '-'. An empty word is taken too and then falls back to the configured
            // server.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                conninfo = argv[++i];
            }
        } else if (argument == "--class") {
            // An empty class name is refused here.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return BadArguments("--class needs the class's NAME");
            }
            className = argv[++i];
        } else if (argument == "--remove") {
            // An empty NAME is accepted here and refused after the loop, where remove is set but
            // child is empty.
            if (i + 1 >= argc) {
                return BadArguments("--remove needs the child's NAME");
            }
            remove = true;
            child = argv[++i];
        } else if (argument == "--json") {
            json = true;
        } else if (argument == "--checking-sheet" || argument == "--parents-note" ||
                   argument == "--program" || argument == "--to" || argument == "--pdf") {
            // Binds the variable this option fills, so one branch handles all five; the same
            // option given twice keeps the last value.
            std::string& value = argument == "--checking-sheet" ? sheetChild
                                 : argument == "--parents-note" ? noteChild
                                 : argument == "--program"      ? program
                                 : argument == "--to"           ? to
                                                                : pdf;
            if (!take(i, value) || value.empty()) {
                return BadArguments(std::string(argument) + " needs a value");
            }
        } else if (argument == "--level" || argument == "--seed") {
            std::string value;
            const auto number = take(i, value) ? Whole(value) : std::nullopt;
            // The level runs 0 to 99, the seed 0 to 4294967295, the range of the uint32_t it is
            // later cast to.
            const int64_t largest = argument == "--level" ? 99 : 4294967295;
            if (!number || *number < 0 || *number > largest) {
                return BadArguments(std::string(argument) + " needs a whole number");
            }
            (argument == "--level" ? level : seed) = number;
        } else {
            return BadArguments("unknown option " + std::string(argument));
        }
    }
    // The checking sheet and the note are selected by a non-empty child name, not by separate
    // flags.
    const bool sheet = !sheetChild.empty();
    const bool note = !noteChild.empty();
    // Counts the selected commands, so any two of the four together are refused.
    if (int(summary) + int(remove) + int(sheet) + int(note) > 1) {
        return BadArguments(
            "--summary, --remove, --checking-sheet and --parents-note go one at a time");
    }
    if (remove && child.empty()) {
        return BadArguments("--remove needs the child's NAME");
    }
    if (setupServer &&
        (summary || remove || sheet || note || json || !named.empty() || !className.empty())) {
        return BadArguments("--setup-server goes alone");
    }
    // Returns before any folder or report configuration is read.
    if (setupServer) {
        return report::SetUpServerCommand(conninfo.empty() ? report::ConfiguredServer() : conninfo);
    }
    if (json && !summary) {
        return BadArguments("--json goes with --summary");
    }
    if ((sheet || note) && (program.empty() || to.empty())) {
        return BadArguments(std::string(sheet ? "--checking-sheet" : "--parents-note") +
                            " needs --program and --to");
    }
    if (!sheet && (level || seed || !pdf.empty())) {
        return BadArguments("--level, --seed and --pdf go with --checking-sheet");
    }
    if (!sheet && !note && (!program.empty() || !to.empty())) {
        return BadArguments("--program and --to go with --checking-sheet or --parents-note");
    }
    // Looked up even when no program was given; only the sheet and the note need a non-null
    // result.
    const zotal::Variant* variant = report::ProgramNamed(program);
    if ((sheet || note) && variant == nullptr) {
        return BadArguments("--program " + program + ": zosubh or zoaddh");
    }

    std::vector<std::string> problems;
    report::ReportSource source;
    // When the configuration names a server and no FOLDER is given, the default folders are
    // dropped and the server is read alone. With FOLDERs, the server and those folders are both
    // read.
    source.server = report::ConfiguredServer();
    source.className = className;
    if (!named.empty()) {
        source.folders = report::NamedFolders(named);
    } else {
        // Called even when its folders are dropped, so that configuration problems are still
        // reported.
        const std::vector<report::Folder> folders = report::DefaultFolders(problems);
        if (source.server.empty()) {
            source.folders = folders;
        }
    }
    for (const std::string& problem : problems) {
        Say(problem);
    }
    if (summary) {
        return Summary(source, json);
    }
    if (sheet || note) {
        std::unique_ptr<QGuiApplication> app;
        // The drawing application is made only when beforeDrawing is called. app lives in this
        // scope, so it outlives the drawing and is destroyed on return.
        const auto beforeDrawing = [&] { app = DrawingApplication(argc, argv); };
        bool allRead = true;
        const std::vector<report::ChildReport> reports = ChildReports(source, allRead);
        report::CheckingSheetRequest request;
        // Empty for the parents' note, whose child goes to WriteParentsNote separately.
        request.child = sheetChild;
        request.variant = variant;
        request.to = to;
        // Level and seed are set only when given, so the request's own defaults apply otherwise;
        // both values were range-checked while parsing.
        if (level) {
            request.level = static_cast<int>(*level);
        }
        if (seed) {
            request.seed = static_cast<uint32_t>(*seed);
        }
        request.pdf = QString::fromStdString(pdf);
        request.beforeDrawing = beforeDrawing;
        const report::CommandResult result =
            sheet ? report::MakeCheckingSheet(reports, request)
                  : report::WriteParentsNote(reports, noteChild, *variant,
                                             QString::fromStdString(to), beforeDrawing);
        const int status = Finish(result);
        // A command that succeeded on partly read records still exits with 2.
        return status == 0 && !allRead ? 2 : status;
    }
    if (remove) {
        return Remove(source, child);
    }

    // Only the window needs a full widget application; every command above returns before this
    // point.
    QApplication app(argc, argv);
    UseLanguage(platform::InstallTranslations());
    QApplication::setApplicationName(QStringLiteral("zotal-report"));
    QApplication::setDesktopFileName(QStringLiteral("org.zotal.report"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zotal")));
    report::ReportWindow window(source);
    window.show();
    return QApplication::exec();
}
