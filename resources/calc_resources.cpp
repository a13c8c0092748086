// The calculator window RAVEDUD, its menu and accelerators, the About box and
// the string table.
#include "resources/dialog_templates.h"
#include "resources/ids.h"
#include "resources/program_resources.h"

namespace {

using K = TControlKind;

// Each calculator key uses its character as control id. The accelerators below send the same value
// as their command, so a typed 7 and a click on the 7 key carry the same number; the sign key uses
// ' ' and the backspace key '<'.
constexpr TControlTemplate kRavedudControls[] = {
    {K::PushButton, 'c', "C", 11, 47, 15, 12},
    {K::PushButton, '7', "7", 11, 62, 15, 12},
    {K::PushButton, '4', "4", 11, 77, 15, 12},
    {K::PushButton, '1', "1", 11, 92, 15, 12},
    {K::PushButton, '.', ".", 11, 107, 15, 12},
    {K::PushButton, '<', "<-", 29, 47, 15, 12},
    {K::PushButton, '8', "8", 29, 62, 15, 12},
    {K::PushButton, '5', "5", 29, 77, 15, 12},
    {K::PushButton, '2', "2", 29, 92, 15, 12},
    {K::PushButton, '0', "0", 29, 107, 15, 12},
    {K::PushButton, ' ', "+ -", 48, 47, 15, 12},
    {K::PushButton, '9', "9", 48, 62, 15, 12},
    {K::PushButton, '6', "6", 48, 77, 15, 12},
    {K::PushButton, '3', "3", 48, 92, 15, 12},
    {K::PushButton, '%', "%", 48, 107, 15, 12},
    {K::PushButton, '/', "/", 66, 47, 15, 12},
    {K::PushButton, '*', "*", 66, 62, 15, 12},
    {K::PushButton, '-', "-", 66, 77, 15, 12},
    {K::PushButton, '+', "+", 66, 92, 15, 12},
    {K::PushButton, '=', "=", 66, 107, 15, 12},
    {K::BlackFrame, -1, "", 12, 12, 68, 16, CS_GROUP},
    {K::StaticCenter, CalcIds::Label, "", 19, 16, 55, 8, CS_GROUP},
    {K::BlackFrame, -1, "", 6, 4, 81, 122},
    {K::StaticRight, CalcIds::Display, "", 13, 32, 66, 11, CS_BORDER},
};

// The class and menu names equal the window's name, and FindMenuTemplate finds the menu below by
// it. DS_SIZEBOX makes the window resizable from a 188 by 266 pixel client, and DS_SYSMENU with
// DS_MINIMIZEBOX gives close and minimize buttons.
constexpr TDialogTemplate kRavedud{
    "RAVEDUD", 4, 14, 94, 133, "The Tallycrate", "RavEdud", "RavEdud",
    DS_SYSMENU | DS_SIZEBOX | DS_MINIMIZEBOX, kRavedudControls};

// The statics carry AboutIds ids and no text, so their texts are set at run time. The OK face
// button has id 1, the value of IDOK.
constexpr TControlTemplate kAboutControls[] = {
    {K::StaticCenter, AboutIds::Notice, "", 30, 60, 80, 8, CS_GROUP},
    {K::StaticCenter, AboutIds::MakerLine1, "", 42, 90, 58, 8, CS_GROUP},
    {K::FaceButton, 1, "OK", 55, 130, 32, 20, CS_DEFAULT | CS_TABSTOP},
    {K::StaticCenter, AboutIds::ProductName, "", 37, 19, 68, 8, CS_GROUP},
    {K::StaticCenter, AboutIds::Version, "", 36, 30, 68, 8, CS_GROUP},
    {K::Panel, 101, "", 33, 14, 75, 30},
    {K::Panel, 102, "", 28, 53, 85, 22},
    {K::Panel, 103, "", 21, 83, 98, 35},
    {K::Line, 104, "", 27, 78, 86, 2},
    {K::Line, 105, "", 33, 48, 74, 2},
    {K::StaticCenter, AboutIds::MakerLine2, "", 23, 103, 95, 8, CS_GROUP},
    {K::StaticIcon, -1, "TC2", 8, 16, 16, 16},
};

// No DS_SIZEBOX, so the size is fixed at 284 by 324 pixels; DS_SYSMENU gives the close box, which
// sends IDCANCEL through reject.
constexpr TDialogTemplate kAbout{"ABOUT", 18, 18, 142, 162, "About The Tallycrate", "bordlg", "",
                                 DS_MODALFRAME | DS_SYSMENU, kAboutControls};

using M = TMenuLine;
// BuildMenu reads this as a stack: each PopupBegin opens a popup inside the innermost open one,
// and PopupEnd closes it. So the four popups between the second top-level PopupBegin and its
// PopupEnd become its submenus. Items with bare numbers reach the window through SendCommand like
// the named ones; separators send nothing.
constexpr TMenuTemplateItem kRavedudMenu[] = {
    {M::PopupBegin, "&Mods"},
    {M::Item, "&Compound Interest...", Cmd::CompoundInterest},
    {M::Item, "&Depreciation...", Cmd::Depreciation},
    {M::Item, "&Future Value...", Cmd::FutureValue},
    {M::Item, "&Loan Payments...", Cmd::LoanPayments},
    {M::Item, "&Metric - Standard Conversions...", Cmd::Metric},
    {M::Item, "Number Con&versions...", Cmd::NumberConversions},
    {M::Item, "&Temperature Conversions...", Cmd::Temperature},
    {M::Separator},
    {M::Item, "E&xit", Cmd::Exit},
    {M::PopupEnd},
    {M::PopupBegin, "&Tls"},
    {M::PopupBegin, "Derav Utils"},
    {M::Item, "&Directory Stuff...", Cmd::DirectoryStuff},
    {M::Item, "&File Locater...", Cmd::FileLocater},
    {M::Item, "&Rade Revur Idized...", Cmd::RadeRevurIdized},
    {M::PopupEnd},
    {M::PopupBegin, "MS Win Apps"},
    {M::Item, "Calen&dar", 1111},
    {M::Item, "C&ardfile", 1110},
    {M::Item, "C&haracter Map", 1120},
    {M::Item, "&Clipboard", 1100},
    {M::Item, "Cl&ock", 1101},
    {M::Item, "Con&trol Panel", 1104},
    {M::Item, "&DOS", 1113},
    {M::Item, "&File Manager", 1112},
    {M::Item, "&Media Player", 1122},
    {M::Item, "Note&Pad", 1102},
    {M::Item, "&Object Packager", 1121},
    {M::Item, "&Paintbrush", 1105},
    {M::Item, "PIF &Edit", 1108},
    {M::Item, "Pr&int Manager", 1106},
    {M::Item, "&Recorder", 1107},
    {M::Item, "&Sound Recorder", 1123},
    {M::Item, "&Terminal", 1115},
    {M::Item, "Windows &Setup", 1109},
    {M::Item, "&Write", 1103},
    {M::PopupEnd},
    {M::PopupBegin, "MS Ini Files"},
    {M::Item, "&Clock Ini", 1129},
    {M::Item, "C&ontrol Ini", 1126},
    {M::Item, "&Mplayer Ini", 1125},
    {M::Item, "&Progman Ini", 1127},
    {M::Item, "&Sol Ini", 1130},
    {M::Item, "S&ystem Ini", 1119},
    {M::Item, "&Win Ini", 1114},
    {M::Item, "W&infile Ini", 1128},
    {M::Item, "Winmi&ne Ini", 1131},
    {M::PopupEnd},
    {M::PopupBegin, "&Games"},
    {M::Item, "&Minesweeper", 1116},
    {M::Item, "&Solitaire", 1117},
    {M::PopupEnd},
    {M::PopupEnd},
    {M::PopupBegin, "&Opts"},
    {M::Item, "Add A&pplication...", Cmd::AddApplication},
    {M::Item, "&Delete Application...", Cmd::DeleteApplication},
    {M::Separator},
    {M::PopupBegin, "&Change Color"},
    {M::Item, "A&qua", 1151},
    {M::Item, "&Cadillac Blue", 1141},
    {M::Item, "C&adillac Gray", 1142},
    {M::Item, "Dark S&hark", 1145},
    {M::Item, "&Darth Vader", 1143},
    {M::Item, "&Emerald", 1144},
    {M::Item, "Haze &Blue", 1147},
    {M::Item, "&Purple Mountains", 1146},
    {M::Item, "&Razzle Dazzle", 1148},
    {M::Item, "Red  &Fox", 1149},
    {M::Item, "&Sea Foam Suds", 1150},
    {M::Item, "&Whale Bone", 1140},
    {M::PopupEnd},
    {M::Separator},
    {M::Item, "Always On &Top", Cmd::AlwaysOnTop},
    {M::Separator},
    {M::Item, "&Open Minimized", Cmd::OpenMinimized},
    {M::PopupEnd},
    {M::PopupBegin, "&Hlp"},
    {M::Item, "&Contents", Cmd::HelpContents},
    {M::Separator},
    {M::Item, "&Directory Stuff", Cmd::HelpDirectoryStuff},
    {M::Item, "&File Locater", Cmd::HelpFileLocater},
    {M::Item, "&Rade Revur Idized", Cmd::HelpRadeRevurIdized},
    {M::Separator},
    {M::Item, "&About Tallycrate...", Cmd::About},
    {M::PopupEnd},
};

// The dialog's Menu field names this template.
constexpr TMenuTemplate kRavedudMenuTemplate{"RAVEDUD", kRavedudMenu};

using A = TAccelKind;
// Digits and the operators that have a keypad key appear twice, once as a keypad virtual key (96
// to 111) and once as the typed character, both sending the character as command. '=', '<' and '%'
// appear only as characters, and both 'C' and 'c' send 'c'.
constexpr TAccelerator kCalcAccels[] = {
    {A::VirtualKey, 110, '.'}, {A::Character, '.', '.'}, {A::VirtualKey, 96, '0'},
    {A::Character, '0', '0'},  {A::VirtualKey, 97, '1'}, {A::Character, '1', '1'},
    {A::VirtualKey, 98, '2'},  {A::Character, '2', '2'}, {A::VirtualKey, 99, '3'},
    {A::Character, '3', '3'},  {A::VirtualKey, 100, '4'}, {A::Character, '4', '4'},
    {A::VirtualKey, 101, '5'}, {A::Character, '5', '5'}, {A::VirtualKey, 102, '6'},
    {A::Character, '6', '6'},  {A::VirtualKey, 103, '7'}, {A::Character, '7', '7'},
    {A::VirtualKey, 104, '8'}, {A::Character, '8', '8'}, {A::VirtualKey, 105, '9'},
    {A::Character, '9', '9'},  {A::Character, 'C', 'c'}, {A::Character, 'c', 'c'},
    {A::VirtualKey, 109, '-'}, {A::Character, '-', '-'}, {A::VirtualKey, 111, '/'},
    {A::Character, '/', '/'},  {A::Character, '=', '='}, {A::VirtualKey, 106, '*'},
    {A::Character, '*', '*'},  {A::VirtualKey, 107, '+'}, {A::Character, '+', '+'},
    {A::Character, '<', '<'},  {A::Character, '%', '%'}, {A::Character, '<', '<'},
};

constexpr TAcceleratorTable kCalcAccelTable{"CALCACCELS", kCalcAccels};

// Ids come from Str; FindString gives nothing for an id not listed here.
constexpr TStringEntry kStrings[] = {
    {Str::ProductName, "The Tallycrate"},
    {Str::Notice, "Free to use and share"},
    {Str::MakerLine1, "Written by the"},
    {Str::MakerLine2, "Tallycrate team"},
    {Str::CalcLabel, "Rivodu Dovoru"},
    {Str::Version, "Version 2.0"},
};

// Every dialog of the program, this file's two and the templates declared in dialog_templates.h;
// the registry finds them by name without regard to case.
constexpr const TDialogTemplate* kDialogs[] = {
    &kRavedud,          &kAbout,           &kAddItemTemplate, &kDelBoxTemplate, &kLoanPaymentTemplate,
    &kCompoundTemplate, &kFutureTemplate, &kDeprecTemplate, &kConvertTemplate,  &kTemperTemplate,
    &kMetricTemplate,   &kDirTemplate,    &kFindTemplate,    &kBackupTemplate,
};
constexpr const TMenuTemplate* kMenus[] = {&kRavedudMenuTemplate};
constexpr const TAcceleratorTable* kAccelerators[] = {&kCalcAccelTable};

} // namespace

// The function-local static is built on the first call only, and its spans refer to the arrays
// above rather than holding copies of them.
const TResources& ProgramResources()
{
    static const TResources resources{kDialogs, kMenus, kAccelerators, kStrings};
    return resources;
}
