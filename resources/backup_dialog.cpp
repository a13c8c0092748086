// Rade Revur Idized: TCBAK.
#include "resources/dialog_templates.h"
#include "platform/ui/win_types.h"
#include "resources/ids.h"

namespace {

using K = TControlKind;
using namespace BackupIds;

// Style for the two entry lists: they notify on selection change and have a border and both scroll
// bars, but carry no CS_TABSTOP.
constexpr unsigned kEntryList = CS_NOTIFY | CS_BORDER | CS_VSCROLL | CS_HSCROLL;
// Style for the two path fields: upper-case text that scrolls sideways, with a border and a tab
// stop.
constexpr unsigned kField = CS_UPPERCASE | CS_AUTOHSCROLL | CS_BORDER | CS_TABSTOP;

// Order matters, because TWindow lowers each control as it builds it: panels listed first end up
// above the controls after them, with mouse events passing through. Panels that share an id (1000,
// 1001, 1014) leave only the first in the window's id map. Of the ids of -1, likewise only the
// first is kept.
constexpr TControlTemplate kControls[] = {
    {K::Panel, 1000, "", 79, 23, 44, 42},
    {K::Panel, 1000, "", 79, 65, 44, 61},
    {K::Panel, 1001, "", 4, 23, 75, 103},
    {K::Panel, 1001, "", 123, 23, 75, 103},
    {K::PushButton, Create, "&Create", 84, 28, 34, 14, CS_TABSTOP},
    {K::PushButton, Open, "&Open", 84, 46, 34, 14, CS_TABSTOP},
    {K::PushButton, Add, "+", 84, 69, 17, 14, CS_TABSTOP},
    {K::PushButton, Remove, "-", 101, 69, 17, 14, CS_TABSTOP},
    {K::PushButton, Save, "&Save", 84, 88, 34, 14, CS_TABSTOP},
    {K::FaceButton, IDOK, "", 220, 43, 32, 20, CS_TABSTOP},
    {K::FaceButton, IDCANCEL, "", 220, 72, 32, 20, CS_TABSTOP},
    {K::FaceButton, Help, "", 220, 101, 32, 20, CS_TABSTOP},
    {K::ListBox, Sources, "", 8, 30, 67, 94, kEntryList},
    {K::Panel, 1006, "", 4, 6, 75, 13},
    {K::StaticCenter, -1, "Source Files", 8, 8, 69, 8},
    {K::ListBox, Targets, "", 127, 30, 66, 94, kEntryList},
    {K::Panel, 1008, "", 79, 6, 44, 13},
    {K::Panel, 1009, "", 123, 6, 75, 13},
    {K::StaticCenter, -1, "Options", 82, 8, 38, 8},
    {K::StaticCenter, -1, "Target Path", 125, 8, 71, 8},
    {K::ComboBox, Scripts, "", 199, 22, 73, 101, CS_SORT | CS_VSCROLL | CS_TABSTOP},
    {K::Panel, 1010, "", 198, 6, 74, 13},
    {K::StaticCenter, -1, "Ravi Vurar Scripts", 201, 8, 70, 8},
    {K::Panel, 1012, "", 213, 39, 47, 87},
    {K::Panel, 1013, "", 4, 129, 158, 48},
    {K::Bump, 1014, "", 204, 40, 2, 83},
    {K::Bump, 1014, "", 267, 40, 2, 83},
    {K::StaticLeft, -1, "Source File", 7, 140, 39, 8},
    {K::StaticLeft, -1, "Target Path", 7, 160, 38, 8},
    {K::Edit, SourceFile, "", 49, 138, 110, 12, kField},
    {K::Edit, TargetPath, "", 49, 158, 110, 12, kField},
    {K::Panel, 1003, "", 205, 129, 68, 48},
    {K::ListBox, Files, "", 208, 133, 62, 41, CS_NOTIFY | CS_SORT | CS_BORDER | CS_VSCROLL},
    {K::CustomRadio, Backup, "Backup", 166, 136, 35, 10},
    {K::CustomRadio, Restore, "Restore", 166, 160, 35, 10},
    {K::Panel, 999, "", 162, 129, 43, 24},
    {K::Panel, 1002, "", 162, 153, 43, 24},
    {K::PushButton, RemoveScript, "&Remove", 84, 107, 34, 14, CS_TABSTOP},
};

} // namespace

// 276 by 180 dialog units, so a 552 by 360 pixel client at (40, 38). There is no menu, and
// DS_MODALFRAME alone gives no system menu, so no close box, and no size box, so the size is
// fixed.
const TDialogTemplate kBackupTemplate{"TCBAK", 20, 19, 276, 180, "Derav Rade Revur Idized", "bordlg", "",
                                      DS_MODALFRAME, kControls};
