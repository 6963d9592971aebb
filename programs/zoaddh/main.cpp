/*
 * Registers the addition resources, then runs the shared start-up with the Addition variant.
 */
#include "common/run_program.h"
#include "zoaddh_resources.h"

int main(int argc, char** argv) {
    programs::RegisterZoaddhResources();
    return programs::RunProgram(zotal::Addition, argc, argv);
}
