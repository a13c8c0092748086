/*
 * Exits quietly when another copy runs and exits with 1 when no display is found, then registers
 * the menu commands before the calculator runs.
 */
#include "app/calc_app.h"
#include "app/display_check.h"
#include "main/program_commands.h"
#include "app/single_instance.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!AcquireSingleInstanceLock())
        return 0; // a copy runs already
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "tallycrate: %s\n", reason.c_str());
        return 1;
    }
    RegisterProgramCommands();
    TCalcApp app(argc, argv);
    return app.Run();
}
