#include "ui/drill_app.h"
#include "zosubh_resources.h"

int main(int argc, char** argv) {
    programs::RegisterZosubhResources();
    return ui::RunProgram(zotal::Subtraction, argc, argv);
}
