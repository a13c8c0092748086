/*
 * Two dialogs edit the user-application entries kept in CalcConfig and the menu items that start
 * them. Add item writes the typed title, file and directory into the next free entry and checks
 * that the joined path exists. Only then does it add a menu item, raise AppCount and save. Delete
 * box lists the titles, shifts later entries down over the one selected, saves, and removes the
 * user items and separator from the menu for the calculator to rebuild. Both constructors run
 * their own SetupWindow directly.
 */
#include "launcher/user_app_dialogs.h"

#include "app/calc_config.h"
#include "app/calc_globals.h"
#include "platform/dos/dos_stream.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

#include <algorithm>

namespace {

using R = TResponseKind;

const TResponse<TAddItemDialog> kAddResponses[] = {
    {R::Child, IDOK, &TAddItemDialog::Ok},
    {R::Child, IDCANCEL, &TAddItemDialog::Cancel},
};

const TResponse<TDelBoxDialog> kDelResponses[] = {
    {R::Child, IDOK, &TDelBoxDialog::Ok},
    {R::Child, IDCANCEL, &TDelBoxDialog::Cancel},
};

// Field sizes as the dialog reads them: the title field takes 39 characters,
// of which an entry keeps 24 (a longer title is cut there).
constexpr int kTitleRead = 40;
// The command field keeps 12 characters, enough for an 8.3 file name; the directory field keeps
// 127.
constexpr int kCommandRead = 13;
constexpr int kDirectoryRead = 128;

} // namespace

// Adds a backslash only when the directory lacks one: "C:\APPS" with "X.EXE" gives
// "C:\APPS\X.EXE", and "C:\" with "X.EXE" gives "C:\X.EXE".
std::string UserAppPath(const std::string& directory, const std::string& file)
{
    return directory + (directory.ends_with('\\') ? "" : "\\") + file;
}

TAddItemDialog::TAddItemDialog(TDialog* parent, std::string resourceName)
    : TCalcWindow(parent, std::move(resourceName))
{
    // The qualified call runs this class's SetupWindow directly from the constructor.
    TAddItemDialog::SetupWindow();
}

void TAddItemDialog::SetupWindow() { ShowWindow(HWindow, SW_SHOW); }

bool TAddItemDialog::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kAddResponses, kind, msg) || TCalcWindow::Respond(kind, msg);
}

void TAddItemDialog::Ok(TMessage&)
{
    const std::string title = GetDlgItemText(HWindow, AddItemIds::Title, kTitleRead);
    const std::string file = GetDlgItemText(HWindow, AddItemIds::Command, kCommandRead);
    const std::string directory = GetDlgItemText(HWindow, AddItemIds::Directory, kDirectoryRead);
    // The entry is written into the first unused slot before any check. AppCount is raised only
    // once the checks pass.
    const int entry = CalcConfig.AppsInUse();
    CalcConfig.SetAppTitle(entry, title);
    CalcConfig.SetAppCommand(entry, file);
    CalcConfig.SetAppDir(entry, directory);
    // An empty directory closes the dialog as cancelled.
    if (directory.empty()) {
        CloseWindow(IDCANCEL);
        return;
    }
    // A nonzero result keeps the dialog open so the fields can be corrected.
    if (dos::Access(UserAppPath(directory, file), 0) != 0) {
        MessageBeep(0);
        MessageBox(HWindow, "Cannot Find Specified File", "Error", MB_ICONQUESTION);
        return;
    }
    // The first entry also inserts the separator that later user items are placed against.
    if (entry == 0)
        InsertMenuSeparator(MainMenu, Cmd::AddApplication, Cmd::UserAppSeparator);
    // At the limit nothing is added or saved, yet the dialog still closes with IDOK.
    if (entry < kMaxApps) {
        InsertMenu(MainMenu, Cmd::UserAppSeparator, Cmd::FirstUserApp + entry, CalcConfig.AppTitleText(entry));
        CalcConfig.AppCount = static_cast<std::int16_t>(entry + 1);
        SaveConfig();
    }
    CloseWindow(IDOK);
}

void TAddItemDialog::Cancel(TMessage&) { CloseWindow(IDCANCEL); }

TDelBoxDialog::TDelBoxDialog(TDialog* parent, std::string resourceName)
    : TCalcWindow(parent, std::move(resourceName))
{
    TDelBoxDialog::SetupWindow();
}

void TDelBoxDialog::SetupWindow()
{
    // Titles are listed in entry order, so the index of a list item is the index of the entry Ok
    // shifts from.
    for (int k = 0; k < CalcConfig.AppsInUse(); ++k)
        ListAddString(HWindow, DelBoxIds::Titles, CalcConfig.AppTitleText(k));
    ListSetCurSel(HWindow, DelBoxIds::Titles, 0);
}

bool TDelBoxDialog::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kDelResponses, kind, msg) || TCalcWindow::Respond(kind, msg);
}

void TDelBoxDialog::Ok(TMessage&)
{
    const int count = CalcConfig.AppsInUse();
    const int selected = ListGetCurSel(HWindow, DelBoxIds::Titles);
    // An empty list, no selection, or an index past the entries closes the dialog without change.
    if (count == 0 || selected < 0 || selected >= count) {
        CloseWindow(IDOK);
        return;
    }
    // Each later entry moves down one. The last slot keeps its old text but falls outside the new
    // count.
    for (int k = selected; k + 1 < count; ++k) {
        CalcConfig.AppTitle[k] = CalcConfig.AppTitle[k + 1];
        CalcConfig.AppCommand[k] = CalcConfig.AppCommand[k + 1];
        CalcConfig.AppDir[k] = CalcConfig.AppDir[k + 1];
    }
    CalcConfig.AppCount = static_cast<std::int16_t>(count - 1);
    SaveConfig();
    DeleteMenu(MainMenu, Cmd::UserAppSeparator);
    // The loop runs to FirstUserApp plus the new count, which covers every item that existed
    // before the deletion, one more than remain.
    for (int command = Cmd::FirstUserApp; command <= Cmd::FirstUserApp + CalcConfig.AppCount; ++command)
        DeleteMenu(MainMenu, command);
    // With entries left, the calculator rebuilds the user items from the shifted configuration.
    // With none left, no rebuild is asked for.
    if (CalcConfig.AppCount > 0)
        if (auto* calculator = dynamic_cast<TCalcWindow*>(Parent))
            calculator->BuildUserAppMenu();
    CloseWindow(IDOK);
}

void TDelBoxDialog::Cancel(TMessage&) { CloseWindow(IDCANCEL); }
