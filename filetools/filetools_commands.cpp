/*
 * Registers the three file tool menu commands, each opening its window over the calculator.
 */
#include "filetools/filetools_commands.h"

#include "app/menu_commands.h"
#include "app/open_modeless.h"
#include "filetools/backup_window.h"
#include "filetools/dir_window.h"
#include "filetools/find_window.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/application.h"
#include "resources/ids.h"

namespace {

// Modeless: the call returns while the window stays open.
void OpenDirectoryStuff(TCalcWindow& calculator, int) { OpenModeless<TDirWindow>(calculator, "tcdir"); }

// Restores the directory, not the drive, as the old command did.
void OpenFileLocater(TCalcWindow& calculator, int)
{
    // The directory is noted before the modal dialog, which moves through drives and roots, and is
    // made current again once the dialog closes; when it could not be read, nothing is restored.
    const auto noted = dos::GetCwd(80);
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TFindWindow(&calculator, "Tcfind"));
    if (noted)
        dos::ChDir(*noted);
}

void OpenRadeRevurIdized(TCalcWindow& calculator, int)
{
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TBackupWindow(&calculator, "tcbak"));
}

} // namespace

void RegisterFileToolsCommands()
{
    RegisterMenuCommands(Cmd::DirectoryStuff, Cmd::DirectoryStuff, OpenDirectoryStuff);
    RegisterMenuCommands(Cmd::FileLocater, Cmd::FileLocater, OpenFileLocater);
    RegisterMenuCommands(Cmd::RadeRevurIdized, Cmd::RadeRevurIdized, OpenRadeRevurIdized);
}
