#include "launcher/launcher_commands.h"

#include "app/calc_config.h"
#include "app/calc_window.h"
#include "app/menu_commands.h"
#include "launcher/launch_table.h"
#include "launcher/user_app_dialogs.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/application.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

void LaunchBuiltIn(TCalcWindow& calculator, int command)
{
    if (const auto commandLine = LaunchCommandLine(command))
        calculator.LaunchProgram(*commandLine);
}

void AddApplication(TCalcWindow& calculator, int)
{
    if (CalcConfig.AppCount >= kMaxApps) {
        MessageBox(calculator.HWindow, "No more than 10 Items!", "Limit", MB_ICONASTERISK);
        return;
    }
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TAddItemDialog(&calculator, "additem"));
}

void DeleteApplication(TCalcWindow& calculator, int)
{
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TDelBoxDialog(&calculator, "delbox"));
}

// Starts entry k from its working directory: the directory is made current
// first (on its drive; the current drive stays), and the program is named by
// its full path, so it starts even when that change fails.
void RunUserApp(TCalcWindow& calculator, int command)
{
    const int k = command - Cmd::FirstUserApp;
    if (k < 0 || k >= CalcConfig.AppsInUse())
        return;
    const std::string directory = CalcConfig.AppDirText(k);
    const auto saved = dos::GetCwd(80);
    dos::ChDir(directory);
    calculator.LaunchProgram(UserAppPath(directory, CalcConfig.AppCommandText(k)));
    if (saved)
        dos::ChDir(*saved);
}

} // namespace

void RegisterLauncherCommands()
{
    RegisterMenuCommands(Cmd::FirstLaunch, Cmd::LastLaunch, LaunchBuiltIn);
    RegisterMenuCommands(Cmd::AddApplication, Cmd::AddApplication, AddApplication);
    RegisterMenuCommands(Cmd::DeleteApplication, Cmd::DeleteApplication, DeleteApplication);
    RegisterMenuCommands(Cmd::FirstUserApp, Cmd::LastUserApp, RunUserApp);
}
