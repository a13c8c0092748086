// The shapes of our resources: dialog templates, menus, accelerator tables and
// string tables, as constexpr data shaped like the lines of a resource script.
// Positions and sizes are in dialog units.
#pragma once

#include <span>
#include <string_view>

enum class TControlKind {
    PushButton,
    DefPushButton,
    StaticLeft,
    StaticCenter,
    StaticRight,
    BlackFrame,
    StaticIcon,
    Edit,
    ListBox,
    ComboBox,
    RadioButton,
    Panel,      // custom shade, style 1: a recessed panel
    Line,       // custom shade, style 2: an etched horizontal line
    Bump,       // custom shade, style 5: a raised vertical line
    FaceButton, // custom button; ids 1, 2 and 998 without text show OK, Cancel, Help
    CustomRadio,
};

// Style flags that the templates use beyond the kind.
enum : unsigned {
    CS_BORDER = 0x0001,
    CS_TABSTOP = 0x0002,
    CS_GROUP = 0x0004,
    CS_DISABLED = 0x0008,
    CS_READONLY = 0x0010,
    CS_MULTILINE = 0x0020,
    CS_RIGHT = 0x0040,
    CS_UPPERCASE = 0x0080,
    CS_AUTOHSCROLL = 0x0100,
    CS_SORT = 0x0200,
    CS_NOTIFY = 0x0400,
    CS_VSCROLL = 0x0800,
    CS_HSCROLL = 0x1000,
    CS_DEFAULT = 0x2000,
};

struct TControlTemplate {
    TControlKind Kind;
    int Id;
    std::string_view Text;
    int X, Y, Width, Height;
    unsigned Style = 0;
};

// Window styles of a dialog.
enum : unsigned {
    DS_SYSMENU = 0x01,
    DS_SIZEBOX = 0x02,
    DS_MINIMIZEBOX = 0x04,
    DS_MODALFRAME = 0x08,
};

struct TDialogTemplate {
    std::string_view Name;
    int X, Y, Width, Height;
    std::string_view Caption;
    std::string_view ClassName; // "" for the plain dialog class
    std::string_view Menu;      // "" for none
    unsigned Style;
    std::span<const TControlTemplate> Controls;
};

enum class TMenuLine { Item, Separator, PopupBegin, PopupEnd };

struct TMenuTemplateItem {
    TMenuLine Line;
    std::string_view Text = {};
    int Command = 0;
};

struct TMenuTemplate {
    std::string_view Name;
    std::span<const TMenuTemplateItem> Items;
};

enum class TAccelKind { Character, VirtualKey };

struct TAccelerator {
    TAccelKind Kind;
    int Key; // the character, or the virtual-key code of a numeric keypad key (96 to 111)
    int Command;
};

struct TAcceleratorTable {
    std::string_view Name;
    std::span<const TAccelerator> Entries;
};

struct TStringEntry {
    int Id;
    std::string_view Text;
};

// Everything a program gives our layer; the program hands it over once at start.
struct TResources {
    std::span<const TDialogTemplate* const> Dialogs;
    std::span<const TMenuTemplate* const> Menus;
    std::span<const TAcceleratorTable* const> Accelerators;
    std::span<const TStringEntry> Strings;
};
