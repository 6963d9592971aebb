#include "drill_app.h"

#include <QApplication>
#include <QIcon>

#include "core/problem_set.h"
#include "core/settings_file.h"
#include "core/startup_texts.h"
#include "history/answer_store.h"
#include "main_window.h"
#include "platform/resources.h"

namespace ui {

TDrillApp::TDrillApp(AppContext& context) : TApplication(ModuleName), context_(context) {}

void TDrillApp::UseKeyTable(const std::string& name) {
    SetKeyTable(platform::Resources::Instance().FindKeyTable(name));
}

void TDrillApp::InitMainWindow() {
    SetMainWindow(std::make_unique<TMainWindow>(context_));
}

void TDrillApp::InitInstance() {
    TApplication::InitInstance();
    UseKeyTable("MAINWIND");
}

int RunProgram(const zotal::Variant& variant, int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/zotal.svg")));

    zotal::Program program(variant);
    // Every answer goes to the history in the working folder, beside the settings file.
    history::AnswerStore answers(program.dataFolder, history::MachineName());
    program.AnswerSink = [&answers](const zotal::AnswerRecord& record) { answers.Add(record); };
    DrawingResources drawing;
    AppContext context{program, drawing};
    TDrillApp app(context);

    zotal::SeedFromClock(program);
    zotal::LoadStartupTexts(
        program, [](int number) { return platform::Resources::Instance().String(number); });
    zotal::ReadSettings(program);
    zotal::GenerateProblemSet(program);
    return app.Run();
}

}  // namespace ui
