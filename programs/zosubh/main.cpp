/*
 * Registers the subtraction resources, then runs the shared start-up with the Subtraction variant.
 */
#include "common/run_program.h"
#include "zosubh_resources.h"

int main(int argc, char** argv) {
    programs::RegisterZosubhResources();
    return programs::RunProgram(zotal::Subtraction, argc, argv);
}
