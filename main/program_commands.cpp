#include "main/program_commands.h"

#include "launcher/launcher_commands.h"

void RegisterProgramCommands() { RegisterLauncherCommands(); }
