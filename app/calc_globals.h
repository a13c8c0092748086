// Program-wide values that the calculator window's set-up sets.
#pragma once

#include "platform/ui/win_types.h"

#include <string>

extern HWND MainWnd;      // the calculator window
extern HMENU MainMenu;    // its menu: option check marks and user applications live there
extern bool Started;      // cleared by the class registration, set by every set-up
extern std::string WindowsDir;
