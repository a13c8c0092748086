// The program's drives, its current drive and each drive's current directory, and
// the resolution of DOS paths ("D:\DATA\BOOK.DOC", "..\X", "\") to host paths.
// Components match host names without regard to case; an exact match wins.
// The current directories belong to the program, not to the process.
#pragma once

#include "platform/dos/drive_table.h"

#include <optional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace dos {

// Replaces the drive table; the current drive becomes the one that holds
// hostWorkingDir most deeply, with that directory current, else C:\ (or the first drive).
void Configure(TDriveTable drives, const std::string& hostWorkingDir);
// The table of $TALLYCRATE_DRIVES (or the default) and the process's working directory.
void ConfigureFromEnvironment();
// Adds a drive to the running table (used to reach the Windows directory).
void AddDrive(TDrive drive);

const TDriveTable& Drives();
bool DriveExists(int drive);

int GetDisk();            // current drive, A = 0
bool SetDisk(int drive);  // false, and nothing changes, for a drive not in the table
// Current directory of a drive (0 the current drive, 1 = A), without drive and
// leading backslash: "DATA\\BOOKS", "" at the root. "" for a drive not in the table.
std::string GetCurDir(int drive);
// "C:\\DATA\\BOOKS"; nothing when it needs more than bufferSize - 1 characters.
std::optional<std::string> GetCwd(std::size_t bufferSize);
// A drive letter in path changes that drive's directory, not the current drive.
int ChDir(const std::string& path); // 0, or -1 when no such directory
// The same, telling the device that holds the new current directory.
int ChDir(const std::string& path, unsigned long& device);

// Makes the subdirectory name of the current directory current, taking the
// caller's word that it exists (a walk has just listed it).
void EnterListedSubdirectory(const std::string& name);

// The current drive and its directory, to be put back as they were without a
// look at the disk (a walk that went down one level and comes back).
class TSavedCurDirs {
  public:
    TSavedCurDirs();
    ~TSavedCurDirs();
    void Restore() const;

  private:
    int Drive;
    std::vector<std::string> Components;
};

struct TResolvedPath {
    int Drive = 0;
    std::vector<std::string> Components; // host names where they exist, else as given
    std::string Host;                    // absolute host path
    bool Exists = false;                 // every component was found
    unsigned Mode = 0;                   // what lstat said of it, when it exists
    unsigned long Device = 0;
    struct stat Info{};                  // all that lstat said, when it exists
    std::string Dos() const;             // "C:\\DATA\\BOOK.DOC"
};
// Nothing for an unknown drive.
std::optional<TResolvedPath> Resolve(const std::string& dosPath);
// The path as written, "." and ".." applied, without a look at the disk: the
// host path that Resolve gives whenever every name exists as written.
std::optional<TResolvedPath> SpellOut(const std::string& dosPath);
// The host path of the current directory of the current drive, without a look at the disk.
std::string CurrentHostDir();
// "Z:\\tmp\\x" for "/tmp/x" with the default table; nothing when no drive holds it.
std::optional<std::string> DosPathOfHost(const std::string& hostPath);

} // namespace dos
