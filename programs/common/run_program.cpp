/*
 * Runs either program from start to exit status. It creates the QApplication, installs
 * translations, the style and the window icon, then builds the engine's Program with its answer
 * and session sinks wired to a HistorySink. Next it builds the application object, fills the
 * Program from the clock, the numbered strings and the settings, and queues the history notice.
 * Finally it enters the message loop.
 */
#include "run_program.h"

#include <QApplication>

#include "core/problem_set.h"
#include "core/settings_file.h"
#include "core/startup_texts.h"
#include "history_notice.h"
#include "history_sink.h"
#include "platform/kit_style.h"
#include "platform/language.h"
#include "platform/resources.h"
#include "platform/svg_icon.h"
#include "ui/drill_app.h"
#include "ui/shown_texts.h"

namespace programs {

int RunProgram(const zotal::Variant& variant, int argc, char** argv) {
    // The QApplication must exist before translations, the style, icons or any widget are created.
    QApplication qt(argc, argv);
    platform::InstallTranslations();
    QApplication::setStyle(new platform::KitStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(platform::SvgIcon(QStringLiteral(":/pictures/zotal.svg")));

    zotal::Program program(variant);
    // Every answer goes to the history in the working folder, beside the settings file.
    HistorySink history(program.dataFolder);
    // The sinks capture `history` by reference. `app` is declared after it, so the application is
    // destroyed first and no sink call made while it runs reaches a destroyed history.
    program.AnswerSink = [&history](const zotal::AnswerRecord& record) { history.Add(record); };
    program.SessionEndSink = [&history] { history.WindowClosed(); };
    ui::DrawingResources drawing;
    ui::AppContext context{program, drawing};
    ui::TDrillApp app(context);

    zotal::SeedFromClock(program);
    zotal::LoadStartupTexts(
        program, [](int number) { return platform::Resources::Instance().ShownString(number); });
    program.captionTexts = ui::ShownCaptionTexts(variant);
    zotal::ReadSettings(program);
    zotal::GenerateProblemSet(program);
    // This only queues the notice; it appears once app.Run starts the loop.
    ShowHistoryNotice(program.dataFolder);
    return app.Run();
}

}  // namespace programs
