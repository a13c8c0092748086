// The Windows directory: where tc.cfg, the backup scripts and the INI files live.
// $TALLYCRATE_WINDIR when set, else $XDG_CONFIG_HOME/tallycrate, else
// ~/.config/tallycrate; created, parents too, when missing.
#pragma once

#include <string>

// The host path.
std::string WindowsHostDir();
// The DOS path that names it ("C:\\.config\\tallycrate"). When no drive holds it,
// the last free drive letter from W: down is added to the drive table to name it.
std::string GetWindowsDirectory();
