/*
 * Maps a menu command number to the fixed command line it launches, by a linear search of a
 * constant table. The thirty command numbers lie between 1100 and 1131, each appears once, and
 * 1118 and 1124 are absent.
 */
#include "launcher/launch_table.h"

namespace {

// One menu command and the command line handed on for it. The .ini entries pass the file name to
// notepad.exe as an argument.
struct TLaunch {
    int Command;
    const char* CommandLine;
};

constexpr TLaunch kLaunches[] = {
    {1111, "calendar.exe"},
    {1110, "cardfile.exe"},
    {1120, "charmap.exe"},
    {1100, "clipbrd.exe"},
    {1101, "clock.exe"},
    {1104, "control.exe"},
    {1113, "command.com"},
    {1112, "winfile.exe"},
    {1122, "mplayer.exe"},
    {1102, "notepad.exe"},
    {1121, "packager.exe"},
    {1105, "pbrush.exe"},
    {1108, "pifedit.exe"},
    {1106, "printman.exe"},
    {1107, "recorder.exe"},
    {1123, "soundrec.exe"},
    {1115, "terminal.exe"},
    {1109, "setup.exe"},
    {1103, "write.exe"},
    {1129, "notepad.exe clock.ini"},
    {1126, "notepad.exe control.ini"},
    {1125, "notepad.exe mplayer.ini"},
    {1127, "notepad.exe progman.ini"},
    {1130, "notepad.exe sol.ini"},
    {1119, "notepad.exe system.ini"},
    {1114, "notepad.exe win.ini"},
    {1128, "notepad.exe winfile.ini"},
    {1131, "notepad.exe winmine.ini"},
    {1116, "winmine.exe"},
    {1117, "sol.exe"},
};

} // namespace

std::optional<std::string> LaunchCommandLine(int command)
{
    // A number not in the table, such as 1124, returns nothing.
    for (const TLaunch& launch : kLaunches)
        if (launch.Command == command)
            return launch.CommandLine;
    return std::nullopt;
}
