// Drive letters and the host directories they name.
// Default: C: is the home directory and Z: the root "/"; $TALLYCRATE_DRIVES
// ("C=/home/ann;D=/mnt/data") replaces the table. It does not resolve paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dos {

struct TDrive {
    char Letter = 'C';
    std::string Root; // absolute host path without a trailing "/", "/" itself for the root
};

using TDriveTable = std::vector<TDrive>; // sorted by letter, letters unique

// Parses "C=/home/ann;D=/mnt/data"; entries that name no absolute directory are skipped.
TDriveTable ParseDriveTable(const std::string& text);
TDriveTable DefaultDriveTable(const std::string& homeDir);
// From $TALLYCRATE_DRIVES, else the default for $HOME.
TDriveTable DriveTableFromEnvironment();

// Drive number: A = 0.
inline int DriveNumber(char letter) { return letter - 'A'; }
inline char DriveLetter(int number) { return static_cast<char>('A' + number); }

// The drive whose root holds hostPath most deeply, with the rest of the path
// as components; nothing when no drive holds it.
struct TDrivePlace {
    int Drive = 0;
    std::vector<std::string> Components;
};
std::optional<TDrivePlace> PlaceOnDrive(const TDriveTable& table, const std::string& hostPath);

} // namespace dos
