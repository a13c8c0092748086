// The window-system calls that the window classes make, on our own windows.
// Every call on a null window, or on a control that the window does not have,
// does nothing (a set-up that runs before its window exists relies on that).
#pragma once

#include "platform/ui/win_types.h"

#include <string>

class TDialog;

// Texts. GetDlgItemText with limit n gives at most n - 1 characters.
void SetWindowText(HWND window, const std::string& text);
std::string GetWindowText(HWND window);
void SetDlgItemText(HWND window, int id, const std::string& text);
std::string GetDlgItemText(HWND window, int id, int limit);
bool HasDlgItem(HWND window, int id);

// Buttons: the pushed look (BM_SETSTATE), check marks (BM_SETCHECK, BM_GETCHECK).
void SetButtonState(HWND window, int id, bool pushed);
bool GetButtonState(HWND window, int id);
void CheckDlgButton(HWND window, int id, int check);
int IsDlgButtonChecked(HWND window, int id);
// Paints the window now, without letting other messages in.
void UpdateWindow(HWND window);

// Windows.
void ShowWindow(HWND window, int command);
bool IsIconic(HWND window);
bool IsWindowVisible(HWND window);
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
bool DeleteMenu(HMENU menu, int command);
int GetMenuState(HMENU menu, int command); // -1 when absent, else MF_CHECKED or 0
std::string GetMenuString(HMENU menu, int command);

// Messages to the user.
int MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags);
void MessageBeep(unsigned type);

void SetCursor(TCursor cursor);
std::string LoadString(int id, int maxChars);

// The help viewer: HELP_CONTENTS, HELP_KEY with a keyword, HELP_QUIT.
void WinHelp(HWND owner, const std::string& file, unsigned command, const std::string& keyword);
