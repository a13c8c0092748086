/*
 * Storage for the shared window, menu, start flag and directory.
 */
#include "app/calc_globals.h"

HWND MainWnd = nullptr;
HMENU MainMenu = nullptr;
bool Started = false;
std::string WindowsDir;
