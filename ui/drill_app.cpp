/*
 * The application object: InitMainWindow makes the title window its main window, and InitInstance
 * runs the base start-up before putting the "MAINWIND" key table in force.
 */
#include "drill_app.h"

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

}  // namespace ui
