#include "ui/drill_app.h"
#include "zoaddh_resources.h"

int main(int argc, char** argv) {
    programs::RegisterZoaddhResources();
    return ui::RunProgram(zotal::Addition, argc, argv);
}
