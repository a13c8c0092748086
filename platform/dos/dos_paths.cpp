/*
 * Keeps one process-wide state: the drive table, the current drive, and each drive's current
 * directory as a list of components. The state is configured from the environment on first use
 * unless Configure ran earlier. SpellOut turns a DOS path into components and a host path without
 * touching the disk. Resolve adds a disk check and corrects letter case through the host name
 * lookups. ChDir, EnterListedSubdirectory and TSavedCurDirs write the current directories, and
 * GetCurDir, GetCwd and CurrentHostDir read them.
 */
#include "platform/dos/dos_paths.h"

#include "platform/dos/host_names.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

struct TDosState {
    TDriveTable Table;
    // Drive numbers count from A = 0, so 2 is C.
    int Current = 2;
    // Indexed by drive number 0 to 25; an empty list is that drive's root.
    std::vector<std::vector<std::string>> CurDirs = std::vector<std::vector<std::string>>(26);
    bool Configured = false;
};

TDosState gState;

// Every public function goes through here, so the first of them reads the environment unless
// Configure has already run.
TDosState& State()
{
    if (!gState.Configured)
        ConfigureFromEnvironment();
    return gState;
}

const TDrive* FindDrive(const TDosState& state, int drive)
{
    for (const TDrive& d : state.Table)
        if (DriveNumber(d.Letter) == drive)
            return &d;
    return nullptr;
}

// Root "/data" with ["A", "B"] gives "/data/A/B"; root "/" with no parts gives "/".
std::string JoinHost(const std::string& root, const std::vector<std::string>& parts)
{
    std::string path = root == "/" ? "" : root;
    for (const auto& part : parts)
        path += "/" + part;
    return path.empty() ? "/" : path;
}

// Both separators split, and empty parts are dropped: "\A\\B\" gives ["A", "B"]. "." and ".." stay
// for the caller.
std::vector<std::string> SplitDos(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

int DriveOfLetter(char c)
{
    // Upper-casing makes "d:" name drive D.
    return DriveNumber(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

bool HasDriveLetter(const std::string& path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// Joins with backslashes and no leading one: ["DATA", "BOOKS"] gives "DATA\BOOKS".
std::string JoinDos(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "\\" : "") + parts[i];
    return text;
}

} // namespace

std::string TResolvedPath::Dos() const
{
    return std::string(1, DriveLetter(Drive)) + ":\\" + JoinDos(Components);
}

void Configure(TDriveTable drives, const std::string& hostWorkingDir)
{
    // Everything is reset, so drives added by AddDrive and all current directories are lost.
    gState = TDosState{};
    gState.Table = std::move(drives);
    gState.Configured = true;
    if (gState.Table.empty())
        gState.Table = DefaultDriveTable("/");
    // PlaceOnDrive picks the drive and the components for the working directory.
    if (auto place = PlaceOnDrive(gState.Table, hostWorkingDir)) {
        gState.Current = place->Drive;
        gState.CurDirs[place->Drive] = place->Components;
    } else {
        gState.Current = FindDrive(gState, DriveNumber('C')) ? DriveNumber('C')
                                                              : DriveNumber(gState.Table.front().Letter);
    }
}

void ConfigureFromEnvironment()
{
    char buffer[4096];
    // When getcwd fails, for example on a path longer than the buffer, "/" is used.
    const char* cwd = getcwd(buffer, sizeof buffer);
    Configure(DriveTableFromEnvironment(), cwd ? cwd : "/");
}

void AddDrive(TDrive drive)
{
    TDosState& state = State();
    auto same = [&](const TDrive& d) { return d.Letter == drive.Letter; };
    // A drive with the same letter is replaced, and its current directory goes back to its root.
    state.Table.erase(std::remove_if(state.Table.begin(), state.Table.end(), same), state.Table.end());
    state.CurDirs[DriveNumber(drive.Letter)].clear();
    state.Table.push_back(std::move(drive));
    // The table stays sorted by letter.
    std::sort(state.Table.begin(), state.Table.end(),
              [](const TDrive& a, const TDrive& b) { return a.Letter < b.Letter; });
}

const TDriveTable& Drives() { return State().Table; }

bool DriveExists(int drive) { return FindDrive(State(), drive) != nullptr; }

int GetDisk() { return State().Current; }

bool SetDisk(int drive)
{
    if (!DriveExists(drive))
        return false;
    State().Current = drive;
    return true;
}

std::string GetCurDir(int drive)
{
    TDosState& state = State();
    // Here 0 is the current drive and other numbers are 1-based: GetCurDir(3) reads drive C,
    // number 2.
    const int number = drive == 0 ? state.Current : drive - 1;
    if (!FindDrive(state, number))
        return {};
    return JoinDos(state.CurDirs[number]);
}

std::optional<std::string> GetCwd(std::size_t bufferSize)
{
    const std::string cwd = std::string(1, DriveLetter(GetDisk())) + ":\\" + GetCurDir(0);
    // The size counts a terminating zero: "C:\" needs a bufferSize of 4.
    if (cwd.size() + 1 > bufferSize)
        return std::nullopt;
    return cwd;
}

int ChDir(const std::string& path)
{
    unsigned long device = 0;
    return ChDir(path, device);
}

int ChDir(const std::string& path, unsigned long& device)
{
    const auto resolved = Resolve(path);
    if (!resolved || !resolved->Exists)
        return -1;
    struct stat info{};
    info.st_mode = resolved->Mode;
    info.st_dev = resolved->Device;
    // A link is followed with stat, so a link to a directory can be entered. The device then comes
    // from the target rather than the link.
    if (S_ISLNK(info.st_mode) && stat(resolved->Host.c_str(), &info) != 0)
        return -1;
    if (!S_ISDIR(info.st_mode))
        return -1;
    device = info.st_dev;
    // The path's own drive gets the new directory, stored in the host's spelling; the current
    // drive stays as it was.
    State().CurDirs[resolved->Drive] = resolved->Components;
    return 0;
}

std::optional<TResolvedPath> SpellOut(const std::string& dosPath)
{
    TDosState& state = State();
    TResolvedPath result;
    result.Drive = state.Current;
    std::string rest = dosPath;
    if (HasDriveLetter(rest)) {
        result.Drive = DriveOfLetter(rest[0]);
        rest.erase(0, 2);
    }
    const TDrive* drive = FindDrive(state, result.Drive);
    if (!drive)
        return std::nullopt;
    const bool absolute = !rest.empty() && (rest.front() == '\\' || rest.front() == '/');
    // A relative path starts from its drive's own current directory, so "D:X" goes under D's
    // current directory.
    if (!absolute)
        result.Components = state.CurDirs[result.Drive];
    for (const std::string& part : SplitDos(rest)) {
        // ".." at the root stays at the root. With current directory DATA\BOOKS, "..\X" gives
        // ["DATA", "X"].
        if (part == "..") {
            if (!result.Components.empty())
                result.Components.pop_back();
        } else if (part != ".") {
            result.Components.push_back(part);
        }
    }
    result.Host = JoinHost(drive->Root, result.Components);
    return result;
}

std::optional<TResolvedPath> Resolve(const std::string& dosPath)
{
    auto spelled = SpellOut(dosPath);
    if (!spelled)
        return std::nullopt;
    TResolvedPath result = std::move(*spelled);
    const TDrive* drive = FindDrive(State(), result.Drive);
    // An exact name wins at every level, so a path that exists as written is
    // resolved; otherwise match from the deepest folder that exists as written.
    struct stat info{};
    // A path that exists exactly as written is returned with nothing renamed.
    result.Exists = lstat(result.Host.c_str(), &info) == 0;
    result.Mode = info.st_mode;
    result.Device = info.st_dev;
    result.Info = info;
    if (result.Exists)
        return result;
    auto& parts = result.Components;
    bool renamed = false;
    // Only real changes set renamed, so no second lstat is made when nothing could be matched.
    const auto rename = [&](std::size_t i, const std::optional<std::string>& hostName) {
        if (hostName && *hostName != parts[i]) {
            parts[i] = *hostName;
            renamed = true;
        }
    };
    const std::string parent =
        parts.empty() ? drive->Root : JoinHost(drive->Root, {parts.begin(), parts.end() - 1});
    // If the parent exists as written, only the last name is searched in another case, using the
    // parent's stat.
    if (!parts.empty() && stat(parent.c_str(), &info) == 0) {
        rename(parts.size() - 1, FindOtherCase(parent, info, parts.back()));
    } else {
        // Each component is looked up under the components before it, which earlier passes may
        // already have corrected in place.
        for (std::size_t i = 0; i < parts.size(); ++i)
            rename(i, FindHostName(JoinHost(drive->Root, {parts.begin(), parts.begin() + static_cast<long>(i)}),
                                   parts[i]));
    }
    if (renamed) {
        result.Host = JoinHost(drive->Root, parts);
        // After renaming, the path is checked again; Mode and Device are 0 if it still does not
        // exist.
        result.Exists = lstat(result.Host.c_str(), &info) == 0;
        result.Mode = result.Exists ? info.st_mode : 0;
        result.Device = result.Exists ? info.st_dev : 0;
        result.Info = info;
    }
    return result;
}

void EnterListedSubdirectory(const std::string& name)
{
    TDosState& state = State();
    // Nothing is checked here; TSavedCurDirs::Restore undoes the step.
    state.CurDirs[state.Current].push_back(name);
}

// Copies the current drive number and that drive's components.
TSavedCurDirs::TSavedCurDirs() : Drive(State().Current), Components(State().CurDirs[State().Current]) {}

TSavedCurDirs::~TSavedCurDirs() = default;

void TSavedCurDirs::Restore() const
{
    // Both are put back even if the current drive changed in between.
    State().Current = Drive;
    State().CurDirs[Drive] = Components;
}

std::string CurrentHostDir()
{
    TDosState& state = State();
    const TDrive* drive = FindDrive(state, state.Current);
    // "/" when the current drive is not in the table.
    return drive ? JoinHost(drive->Root, state.CurDirs[state.Current]) : "/";
}

std::optional<std::string> DosPathOfHost(const std::string& hostPath)
{
    const auto place = PlaceOnDrive(State().Table, hostPath);
    if (!place)
        return std::nullopt;
    return std::string(1, DriveLetter(place->Drive)) + ":\\" + JoinDos(place->Components);
}

} // namespace dos
