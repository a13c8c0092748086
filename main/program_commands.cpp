/*
 * Registers the launcher, finance, convert and file tools commands, in that order.
 */
#include "main/program_commands.h"

#include "convert/convert_commands.h"
#include "filetools/filetools_commands.h"
#include "finance/finance_commands.h"
#include "launcher/launcher_commands.h"

void RegisterProgramCommands()
{
    RegisterLauncherCommands();
    RegisterFinanceCommands();
    RegisterConvertCommands();
    RegisterFileToolsCommands();
}
