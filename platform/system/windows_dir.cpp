/*
 * Locates the host directory that serves as the Windows directory, creating it with any missing
 * parents, and gives it a DOS name. GetWindowsDirectory builds on WindowsHostDir, which builds on
 * ChooseWindowsDir, and it adds a drive to the DOS layer's drive table when no drive holds that
 * directory yet.
 */
#include "platform/system/windows_dir.h"

#include "platform/dos/dos_paths.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {

void MakeDirectories(const std::string& path)
{
    // The search starts at 1 so that a leading '/' makes no empty prefix. "/a/b" makes "/a", then
    // "/a/b" once find gives npos, because substr(0, npos) is the whole path. Failures such as an
    // existing directory are ignored.
    for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            break;
    }
}

std::string ChooseWindowsDir()
{
    if (const char* windir = std::getenv("TALLYCRATE_WINDIR"); windir && *windir)
        return windir;
    // Only an absolute XDG_CONFIG_HOME is used. A relative one falls through to HOME, and an unset
    // or empty HOME falls to /tmp.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::string(config) + "/tallycrate";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config/tallycrate";
}

} // namespace

std::string WindowsHostDir()
{
    std::string dir = ChooseWindowsDir();
    // Trailing slashes are dropped, but "/" alone stays.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    MakeDirectories(dir);
    return dir;
}

std::string GetWindowsDirectory()
{
    const std::string host = WindowsHostDir();
    if (auto dos = dos::DosPathOfHost(host))
        return *dos;
    // The loop tries W: down to D: only, because 'C' stops it. When all of those drives exist,
    // "C:\\" is returned without adding a drive.
    for (char letter = 'W'; letter > 'C'; --letter) {
        if (!dos::DriveExists(dos::DriveNumber(letter))) {
            dos::AddDrive({letter, host});
            return std::string(1, letter) + ":\\";
        }
    }
    return "C:\\";
}
