// The file tools: file maintenance TCDIR and the file locater TCFIND.
#include "resources/dialog_templates.h"
#include "resources/ids.h"

namespace {

using K = TControlKind;

// Lays out the two file tool dialogs as constant control arrays, each bound to a DS_MODALFRAME
// template. TCDIR puts a sorted file list beside a column of action buttons, below a path strip.
// TCFIND has a file spec, a drive picker and Ok and Cancel on top, then a heading strip, then a
// results list.
constexpr TControlTemplate kDirControls[] = {
    {K::ListBox, DirIds::Files, "", 9, 23, 65, 144, CS_NOTIFY | CS_SORT | CS_BORDER | CS_VSCROLL},
    {K::PushButton, DirIds::Copy, "&Copy", 90, 25, 40, 14, CS_TABSTOP},
    {K::PushButton, DirIds::Delete, "&Delete", 90, 50, 40, 14, CS_TABSTOP},
    {K::PushButton, DirIds::Rename, "&Rename", 90, 75, 40, 14, CS_TABSTOP},
    {K::PushButton, DirIds::MakeDir, "&Mk Dir", 90, 100, 40, 14, CS_TABSTOP},
    {K::PushButton, DirIds::RemoveDir, "R&m Dir", 90, 125, 40, 14, CS_TABSTOP},
    {K::PushButton, 2, "E&xit", 90, 150, 40, 14, CS_TABSTOP},
    {K::Panel, 3505, "", 9, 5, 121, 12},
    {K::StaticLeft, DirIds::Path, "", 10, 7, 118, 8},
};

constexpr TControlTemplate kFindControls[] = {
    {K::Edit, FindIds::FileSpec, "", 67, 11, 84, 12, CS_BORDER | CS_TABSTOP},
    {K::Panel, 102, "", 9, 9, 190, 17},
    {K::StaticLeft, -1, "Enter File Spec", 15, 14, 52, 8},
    {K::Panel, 103, "", 9, 51, 261, 78},
    {K::FaceButton, 1, "Ok", 200, 6, 32, 20, CS_DEFAULT | CS_TABSTOP},
    {K::FaceButton, 2, "Cancel", 236, 6, 32, 20, CS_TABSTOP},
    {K::Line, 104, "", 9, 31, 260, 1},
    {K::StaticLeft, -1, "Filename", 15, 38, 32, 8},
    {K::Panel, 105, "", 9, 37, 261, 11},
    {K::Line, 106, "", 9, 49, 261, 3},
    {K::ListBox, FindIds::Results, "", 12, 54, 255, 72, CS_NOTIFY | CS_BORDER | CS_VSCROLL | CS_HSCROLL},
    {K::StaticLeft, -1, "Drive:", 153, 14, 21, 8},
    {K::StaticLeft, -1, "Size", 76, 38, 18, 8},
    {K::StaticLeft, -1, "Date", 108, 38, 16, 8},
    {K::StaticLeft, -1, "Time", 137, 38, 16, 8},
    {K::StaticLeft, -1, "Path", 164, 38, 16, 8},
    {K::StaticLeft, FindIds::Total, "", 247, 38, 19, 8},
    {K::StaticLeft, -1, "Total Found:", 202, 38, 41, 8},
    {K::ComboBox, FindIds::Drives, "", 176, 12, 19, 121, CS_TABSTOP},
};

} // namespace

// TCDIR's Exit button has id 2, as TCFIND's Cancel does. Its buttons step down 25 units, from 25
// to 150.
const TDialogTemplate kDirTemplate{"TCDIR", 100, 15, 140, 174, "Derav File Maintenance", "bordlg", "",
                                   DS_MODALFRAME, kDirControls};
const TDialogTemplate kFindTemplate{"TCFIND", 17, 18, 279, 136, "Derav File Locater", "bordlg", "", DS_MODALFRAME,
                                    kFindControls};
