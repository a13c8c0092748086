// The handles, values and constants of the old window system that our own
// layer keeps, so window code reads as its Parts do. No Qt here: the window
// classes of app/ and the modules include this and stay free of Qt.
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// A window made by our layer; opaque outside it.
struct TWindow;
using HWND = TWindow*;
struct TMenu;
using HMENU = TMenu*;

// A solid brush; the stock hollow brush paints nothing.
struct TBrush {
    COLORREF Color = 0;
    bool Hollow = false;
};
using HBRUSH = TBrush*;
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH GetStockHollowBrush(); // NULL_BRUSH
void DeleteObject(HBRUSH brush);

// Message box flags and answers.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNO = 0x04,
    MB_ICONHAND = 0x10, // MB_ICONERROR, the stop sign
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40, // MB_ICONINFORMATION
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7, IDHELP_BUTTON = 998 };

// Show commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOW = 5, SW_MINIMIZE = 6 };

// Help commands.
enum : unsigned { HELP_QUIT = 2, HELP_CONTENTS = 3, HELP_KEY = 0x101 };

// Kinds of control that WM_CTLCOLOR asks about.
enum class TCtlColorKind { MessageBox, Edit, ListBox, Button, Dialog, ScrollBar, Static };

// Menu flags.
enum : unsigned { MF_BYCOMMAND = 0x0000, MF_UNCHECKED = 0x0000, MF_CHECKED = 0x0008 };

// Notification codes.
enum : int { BN_CLICKED = 0, LBN_SELCHANGE = 1, LBN_DBLCLK = 2, CBN_SELCHANGE = 1 };

// Cursors.
enum class TCursor { Arrow, Wait };
