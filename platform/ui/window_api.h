// The window-system calls that the window classes make, on our own windows.
// Every call on a null window, or on a control that the window does not have,
// does nothing (a set-up that runs before its window exists relies on that).
#pragma once

#include "platform/ui/win_types.h"

#include <string>

class TDialog;

// Texts. GetDlgItemText with limit n gives at most n - 1 characters.
void SetWindowText(HWND window, const std::string& text);
void SetDlgItemText(HWND window, int id, const std::string& text);
std::string GetDlgItemText(HWND window, int id, int limit);
bool HasDlgItem(HWND window, int id);

// Buttons: the pushed look (BM_SETSTATE), check marks (BM_SETCHECK, BM_GETCHECK).
void SetButtonState(HWND window, int id, bool pushed);
void CheckDlgButton(HWND window, int id, int check);
int IsDlgButtonChecked(HWND window, int id);
// Paints the window now, without letting other messages in.
void UpdateWindow(HWND window);

// Windows.
void ShowWindow(HWND window, int command);
bool IsIconic(HWND window);
void SetWindowTopmost(HWND window, bool topmost); // SetWindowPos HWND_TOPMOST / HWND_NOTOPMOST
bool IsWindowTopmost(HWND window);
void InvalidateRect(HWND window); // the whole window, background erased
HWND FindWindow(const std::string& className, const std::string& caption);
TDialog* ObjectOf(HWND window);

// Menus by command.
HMENU GetMenu(HWND window);
void CheckMenuItem(HMENU menu, int command, unsigned flags);
// Inserts an item before the item with the command `before`, in whichever popup holds it.
bool InsertMenu(HMENU menu, int before, int command, const std::string& text);
bool InsertMenuSeparator(HMENU menu, int before, int command); // MF_SEPARATOR with a command
bool DeleteMenu(HMENU menu, int command);
int GetMenuState(HMENU menu, int command); // -1 when absent, else MF_CHECKED or 0
std::string GetMenuString(HMENU menu, int command);

// Messages to the user.
int MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags);
void MessageBeep(unsigned type);

void SetCursor(TCursor cursor);
void SetClipboardText(const std::string& text);
std::string GetClipboardText();
std::string LoadString(int id, int maxChars);

// Starts a program (see StartProgram); above 31 when it started. The result is
// the caller's to ignore, as the old programs did.
int WinExec(const std::string& commandLine, int show);

// The help viewer: HELP_CONTENTS, HELP_KEY with a keyword, HELP_QUIT.
void WinHelp(HWND owner, const std::string& file, unsigned command, const std::string& keyword);

// List boxes and combo boxes, both through the same calls (LB_* and CB_*).
// A list made sorted by its template keeps its items in SortedInsertIndex order.
int ListAddString(HWND window, int id, const std::string& text); // index, or LB_ERR
int ListDeleteString(HWND window, int id, int index); // items left, or LB_ERR
void ListResetContent(HWND window, int id);
int ListGetCount(HWND window, int id);
int ListGetCurSel(HWND window, int id); // LB_ERR when none
int ListSetCurSel(HWND window, int id, int index); // -1 clears; LB_ERR for a bad index
std::string ListGetText(HWND window, int id, int index);
int ListFindString(HWND window, int id, int start, const std::string& text);
int ListFindStringExact(HWND window, int id, int start, const std::string& text);
// LB_DIR: adds the DirectoryListing of pattern; the index of the last item, or LB_ERR.
int ListDir(HWND window, int id, unsigned attrib, const std::string& pattern);
void ListSetHorizontalExtent(HWND window, int id, int pixels);

// WM_SETFONT with the fixed-pitch font ("System" fonts of fixed pitch), height in pixels.
void SetFixedPitchFont(HWND window, int id, int height);
// WM_SETREDRAW: while off, the control does not paint.
void SetRedraw(HWND window, int id, bool redraw);
void SetFocusTo(HWND window, int id);
// EM_LIMITTEXT: the edit takes at most this many characters.
void SetEditLimit(HWND window, int id, int characters);
