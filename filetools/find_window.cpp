/*
 * Runs the file locater dialog: a drive list, a file specification and a result list filled by
 * SearchDirectory. Setup notes the starting path, then fills the drives and moves to the root of
 * the current drive. Choosing a drive moves to that drive's root, where the next search begins.
 * Search clears the results, walks from there, and keeps the Total label in step through the
 * walk's sink.
 */
#include "filetools/find_window.h"

#include "filetools/file_walk.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace FindIds;

const TResponse<TFindWindow> kResponses[] = {
    {R::Child, Drives, &TFindWindow::DriveChanged},
    {R::Child, IDOK, &TFindWindow::Search},
};

constexpr int kResultFontHeight = 13;
constexpr int kResultExtent = 750;

std::string RootOf(int drive) { return std::string(1, dos::DriveLetter(drive)) + ":\\"; }

} // namespace

TFindWindow::TFindWindow(TDialog* parent, std::string resourceName) : TCalcWindow(parent, std::move(resourceName))
{
    TFindWindow::SetupWindow();
}

void TFindWindow::SetupWindow()
{
    SetFixedPitchFont(HWindow, Results, kResultFontHeight);
    // Wide enough that a found line with a long path can be scrolled sideways.
    ListSetHorizontalExtent(HWindow, Results, kResultExtent);
    ShowWindow(HWindow, SW_SHOW);
    // Noted before FillDrives moves to the root, so an empty search can come back here.
    StartDir = CurrentPath();
    FillDrives();
}

bool TFindWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcWindow::Respond(kind, msg);
}

void TFindWindow::FillDrives()
{
    ListResetContent(HWindow, Drives);
    for (const dos::TDrive& drive : dos::Drives())
        ListAddString(HWindow, Drives, std::string(1, drive.Letter));
    const std::string current(1, dos::DriveLetter(dos::GetDisk()));
    ListSetCurSel(HWindow, Drives, ListFindStringExact(HWindow, Drives, -1, current));
    SetDlgItemText(HWindow, Total, "0");
    dos::ChDir(RootOf(dos::GetDisk()));
}

void TFindWindow::DriveChanged(TMessage& msg)
{
    if (msg.NotifyCode != CBN_SELCHANGE)
        return;
    const std::string letter = ListGetText(HWindow, Drives, ListGetCurSel(HWindow, Drives));
    if (letter.empty() || !dos::SetDisk(dos::DriveNumber(letter[0])))
        return;
    dos::ChDir("\\");
}

void TFindWindow::Search(TMessage&)
{
    SetCursor(TCursor::Wait);
    FoundCount = 0;
    SetDlgItemText(HWindow, Total, "0");
    ListResetContent(HWindow, Results);
    // Repaints now, so the cleared list and the zero total show before the walk starts.
    UpdateWindow(HWindow);
    FileSpec = GetDlgItemText(HWindow, FindIds::FileSpec, 13);
    if (FileSpec.empty()) {
        MessageBeep(0);
        MessageBox(HWindow, "Nothing To Locate", "Derav File Locater", MB_ICONEXCLAMATION);
        dos::ChDir(StartDir);
    } else {
        TWalkSink sink;
        sink.Found = [this](const std::string& line) { ListAddString(HWindow, Results, line); };
        sink.DirectoryDone = [this](int found) {
            // DirectoryDone gives the running total after each directory; the label is rewritten
            // only when that total has changed or is still zero.
            if (found == FoundCount && found != 0)
                return; // the label says so already
            FoundCount = found;
            SetDlgItemText(HWindow, Total, std::to_string(found));
        };
        FoundCount = SearchDirectory(FileSpec, sink);
    }
    SetCursor(TCursor::Arrow);
}
