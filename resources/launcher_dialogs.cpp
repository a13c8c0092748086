// The dialogs that add and delete user applications: ADDITEM and DELBOX.
#include "resources/dialog_templates.h"
#include "resources/ids.h"

namespace {

using K = TControlKind;

// Lays out the dialogs that add and delete user applications. Unlike the finance fields, kField
// leaves these edits enabled, as tab stops that scroll sideways. ADDITEM pairs three labels with
// three edits above Ok and Cancel, and DELBOX puts a title list beside two buttons.
constexpr unsigned kField = CS_BORDER | CS_TABSTOP | CS_AUTOHSCROLL;

// Each label sits two units below its edit (15 against 13, 32 against 30, 49 against 47), and
// panel 102 frames the whole box.
constexpr TControlTemplate kAddItemControls[] = {
    {K::StaticLeft, -1, "Menu Title:", 15, 15, 60, 8},
    {K::StaticLeft, -1, "Command Line:", 15, 32, 62, 8},
    {K::StaticLeft, -1, "Working Directory:", 16, 49, 64, 8},
    {K::Edit, AddItemIds::Title, "", 97, 13, 90, 12, kField},
    {K::Edit, AddItemIds::Command, "", 97, 30, 90, 12, kField},
    {K::Edit, AddItemIds::Directory, "", 97, 47, 90, 12, kField},
    {K::FaceButton, 1, "Ok", 99, 68, 32, 20, CS_BORDER | CS_TABSTOP | CS_DEFAULT},
    {K::FaceButton, 2, "Cancel", 151, 68, 32, 20, CS_BORDER | CS_TABSTOP},
    {K::Panel, 102, "", 4, 4, 198, 89},
};

// Panel 102 (110 to 151 across, 10 to 69 down) encloses both buttons, at 114, 15 and 114, 43.
constexpr TControlTemplate kDelBoxControls[] = {
    {K::FaceButton, 1, "Button", 114, 15, 32, 20, CS_TABSTOP | CS_DEFAULT},
    {K::FaceButton, 2, "Button", 114, 43, 32, 20, CS_TABSTOP},
    {K::ListBox, DelBoxIds::Titles, "", 8, 11, 94, 55, CS_BORDER | CS_VSCROLL | CS_NOTIFY},
    {K::Panel, 102, "", 110, 10, 41, 59},
};

} // namespace

const TDialogTemplate kAddItemTemplate{"ADDITEM", 18, 18, 205, 96, "Derav Add Application", "bordlg", "",
                                       DS_MODALFRAME, kAddItemControls};

const TDialogTemplate kDelBoxTemplate{"DELBOX", 13, 29, 157, 76, "Derav Delete Application", "bordlg", "",
                                      DS_MODALFRAME, kDelBoxControls};
