/*
 * Runs the file maintenance window: a list of the current directory's entries, the directory's
 * path above it, and one handler per button. The kResponses table routes each message before the
 * calculator base sees it. CurrentDir is set each time the path is shown, and EnterShownDirectory
 * makes it current again before any handler touches the disk. Each handler takes the selected
 * entry, may ask for a name through an input dialog, acts through the dos layer, then refills the
 * list and puts the selection back where it fits.
 */
#include "filetools/list_entries.h"
#include "filetools/dir_window.h"

#include "filetools/copy_target.h"
#include "filetools/stamped_copy.h"
#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stream.h"
#include "platform/ui/application.h"
#include "platform/ui/input_dialog.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

#include <cctype>

namespace {

using R = TResponseKind;
using namespace DirIds;

const TResponse<TDirWindow> kResponses[] = {
    {R::Child, Files, &TDirWindow::FileListNotify},  {R::Child, Delete, &TDirWindow::DeleteEntry},
    {R::Child, Copy, &TDirWindow::CopyEntry},        {R::Child, Rename, &TDirWindow::RenameEntry},
    {R::Child, DirIds::MakeDir, &TDirWindow::MakeDir}, {R::Child, DirIds::RemoveDir, &TDirWindow::RemoveDir},
};

constexpr const char* kTitle = "Derav File Maintenance";
constexpr unsigned kListMask = 0x4037;
constexpr int kPathFontHeight = 13;

// "[sub]" gives "sub".
} // namespace

TDirWindow::TDirWindow(TDialog* parent, std::string resourceName) : TCalcWindow(parent, std::move(resourceName))
{
    // Called by class name, so this window's setup runs as soon as the window is built.
    TDirWindow::SetupWindow();
}

void TDirWindow::SetupWindow()
{
    SetFixedPitchFont(HWindow, Path, kPathFontHeight);
    ShowWindow(HWindow, SW_SHOW);
    FillList();
    ShowCurrentDir();
}

bool TDirWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcWindow::Respond(kind, msg);
}

// Keys typed here belong to the calculator, which handles them once.
void TDirWindow::CalcKey(char) {}

void TDirWindow::FillList()
{
    ListResetContent(HWindow, Files);
    ListDir(HWindow, Files, kListMask, "*.*");
}

void TDirWindow::ShowCurrentDir()
{
    // When the directory cannot be read, CurrentDir is empty, and EnterShownDirectory then refuses
    // the operation and refreshes the window instead.
    CurrentDir = dos::GetCwd(128).value_or("");
    SetDlgItemText(HWindow, Path, CurrentDir);
}

bool TDirWindow::EnterShownDirectory()
{
    // The drive must be selected before ChDir, since CurrentDir's first letter names the drive of
    // the shown path.
    if (!CurrentDir.empty() && dos::SetDisk(dos::DriveNumber(CurrentDir[0])) && dos::ChDir(CurrentDir) == 0)
        return true;
    // The shown directory can no longer be entered, so the window is moved to where the program
    // now is and the caller stops.
    FillList();
    ShowCurrentDir();
    return false;
}

std::optional<std::string> TDirWindow::SelectedEntry(const char* text, const char* title)
{
    const int index = ListGetCurSel(HWindow, Files);
    if (index == LB_ERR) {
        MessageBox(HWindow, text, title, MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return ListGetText(HWindow, Files, index);
}

std::string TDirWindow::Ask(const std::string& title, const std::string& prompt, int bufferSize)
{
    std::string buffer;
    // Without an application no dialog runs, and the empty answer makes each caller stop as if
    // cancelled.
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TInputDialog(this, title, prompt, buffer, bufferSize));
    return buffer;
}

void TDirWindow::FileListNotify(TMessage& msg)
{
    if (msg.NotifyCode == LBN_DBLCLK)
        ChangeDir();
}

void TDirWindow::ChangeDir()
{
    const int index = ListGetCurSel(HWindow, Files);
    // The shown directory is entered first, so the listed entry is opened from it and not from
    // wherever the program now is.
    if (index == LB_ERR || !EnterShownDirectory())
        return;
    if (!EnterListEntry(ListGetText(HWindow, Files, index)))
        return;
    FillList();
    ShowCurrentDir();
}

// The file named as listed goes, not one whose name differs only in case.
void TDirWindow::DeleteEntry(TMessage&)
{
    const auto entry = SelectedEntry("Nothing Selected", kTitle);
    if (!entry)
        return;
    // The row is kept so the selection stays in the same place after the refill; deleting the last
    // of five rows leaves four, index 4 is not below 4, and the selection is cleared.
    const int index = ListGetCurSel(HWindow, Files);
    if (MessageBox(HWindow, "Delete " + Capitals(*entry) + " ???", kTitle, MB_ICONQUESTION | MB_OKCANCEL) != IDOK)
        return;
    if (!EnterShownDirectory())
        return;
    dos::Unlink(*entry);
    FillList();
    ListSetCurSel(HWindow, Files, index < ListGetCount(HWindow, Files) ? index : -1);
}

void TDirWindow::CopyEntry(TMessage&)
{
    const auto entry = SelectedEntry("Nothing Selected", kTitle);
    if (!entry)
        return;
    const std::string destination = Ask("Derav Copy File", "Enter destination path:", 128);
    // An empty answer cancels; the target path is used after the shown directory is current, so a
    // bare name lands beside the entry.
    if (destination.empty() || !EnterShownDirectory())
        return;
    StampedCopy(HWindow, *entry, CopyTargetPath(destination, *entry));
    FillList();
    // Searching from -1 looks through the whole list for the copied entry's name.
    ListSetCurSel(HWindow, Files, ListFindString(HWindow, Files, -1, *entry));
}

void TDirWindow::RenameEntry(TMessage&)
{
    const auto entry = SelectedEntry("Nothing Selected", kTitle);
    if (!entry)
        return;
    const std::string name = Ask("Derav File Rename", "Rename " + Capitals(*entry) + " To . . .", 13);
    if (name.empty() || !EnterShownDirectory())
        return;
    if (dos::Rename(*entry, name) != 0) {
        MessageBox(HWindow, "Error In Renaming File", "Derav Rename", MB_ICONERROR);
        return;
    }
    FillList();
    ListSetCurSel(HWindow, Files, ListFindString(HWindow, Files, -1, name));
    MessageBox(HWindow, "File Successfully Renamed", "Derav Rename", MB_ICONEXCLAMATION);
}

void TDirWindow::MakeDir(TMessage&)
{
    const std::string name = Ask("Derav Make Directory", "Enter <path> + directory name", 128);
    if (name.empty() || !EnterShownDirectory())
        return;
    if (dos::MkDir(name) != 0) {
        MessageBox(HWindow, "Error In Creating Directory", "Derav Make Directory", MB_ICONERROR);
        return;
    }
    FillList();
    MessageBox(HWindow, "Directory Successfully Created!", "Derav Make Directory", MB_ICONEXCLAMATION);
}

void TDirWindow::RemoveDir(TMessage&)
{
    const auto entry = SelectedEntry("Nothing Selected!", "Derav Remove Directory");
    if (!entry || !EnterShownDirectory())
        return;
    const std::string name = InnerName(*entry);
    // An empty name, "." and ".." are refused before RmDir, with the same message as a failed
    // removal.
    if (name.empty() || name == "." || name == ".." || dos::RmDir(name) != 0) {
        MessageBox(HWindow, "Error Or Directory Not Empty", "Derav Remove Directory", MB_ICONERROR);
        return;
    }
    FillList();
    MessageBox(HWindow, "Directory Successfully Removed!", "Derav Remove Directory", MB_ICONEXCLAMATION);
}
