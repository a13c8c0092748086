/*
 * Builds the table of drive letters and their host root directories, from a "C=/x;D=/y" string,
 * from defaults or from the environment, and maps a host path back to the drive that holds it most
 * deeply. AddDrive is the only way entries enter a table, so every table built here stays sorted
 * by letter with one entry per letter.
 */
#include "platform/dos/drive_table.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace dos {

namespace {

std::string TrimSlashes(std::string path)
{
    // A lone "/" is kept so the root drive keeps its name; "/home/ann//" becomes "/home/ann".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void AddDrive(TDriveTable& table, char letter, const std::string& root)
{
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // A lowercase letter is taken as uppercase. A letter outside A to Z, or an empty or relative
    // root, drops the entry without any report.
    if (letter < 'A' || letter > 'Z' || root.empty() || root.front() != '/')
        return;
    auto same = [letter](const TDrive& d) { return d.Letter == letter; };
    // A later entry for the same letter replaces the earlier one, so "C=/a;C=/b" leaves C: at /b.
    table.erase(std::remove_if(table.begin(), table.end(), same), table.end());
    table.push_back({letter, TrimSlashes(root)});
    std::sort(table.begin(), table.end(),
              [](const TDrive& a, const TDrive& b) { return a.Letter < b.Letter; });
}

std::vector<std::string> SplitHostPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::stringstream stream(path);
    std::string part;
    // Empty and "." parts are dropped, so "/home//ann/./x" gives home, ann, x. A ".." stays as a
    // part of its own.
    while (std::getline(stream, part, '/'))
        if (!part.empty() && part != ".")
            parts.push_back(part);
    return parts;
}

} // namespace

TDriveTable ParseDriveTable(const std::string& text)
{
    TDriveTable table;
    std::stringstream stream(text);
    std::string entry;
    while (std::getline(stream, entry, ';')) {
        const auto eq = entry.find('=');
        // Only a one-letter name counts. "D=/mnt" is taken, while "CD=/mnt" (the '=' is at 2) and
        // "D:/mnt" (no '=') are skipped.
        if (eq == 1)
            AddDrive(table, entry[0], entry.substr(2));
    }
    return table;
}

TDriveTable DefaultDriveTable(const std::string& homeDir)
{
    TDriveTable table;
    AddDrive(table, 'C', homeDir.empty() ? "/" : homeDir);
    AddDrive(table, 'Z', "/");
    return table;
}

TDriveTable DriveTableFromEnvironment()
{
    if (const char* drives = std::getenv("TALLYCRATE_DRIVES")) {
        TDriveTable table = ParseDriveTable(drives);
        // A variable that yields no usable entry falls back to the default, so the table is never
        // left empty.
        if (!table.empty())
            return table;
    }
    const char* home = std::getenv("HOME");
    // With HOME unset, C: is the root.
    return DefaultDriveTable(home ? home : "");
}

std::optional<TDrivePlace> PlaceOnDrive(const TDriveTable& table, const std::string& hostPath)
{
    const auto pathParts = SplitHostPath(hostPath);
    std::optional<TDrivePlace> best;
    std::size_t bestDepth = 0;
    for (const TDrive& drive : table) {
        const auto rootParts = SplitHostPath(drive.Root);
        // This compares whole components, not a string prefix, so root /home/an does not hold
        // /home/ann. The root "/" has no parts and holds every path.
        if (rootParts.size() > pathParts.size() ||
            !std::equal(rootParts.begin(), rootParts.end(), pathParts.begin()))
            continue;
        // The deepest root wins, and on equal depth the earlier, lower letter stays. With
        // C=/home/ann and Z=/, "/home/ann/docs/a.txt" goes to C: with the components docs and
        // a.txt.
        if (best && rootParts.size() <= bestDepth)
            continue;
        bestDepth = rootParts.size();
        best = TDrivePlace{DriveNumber(drive.Letter),
                           {pathParts.begin() + static_cast<long>(rootParts.size()), pathParts.end()}};
    }
    return best;
}

} // namespace dos
