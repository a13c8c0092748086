#include "platform/system/program_start.h"

#include "platform/dos/dos_paths.h"
#include "platform/dos/host_names.h"
#include "platform/system/profile.h"
#include "platform/system/windows_dir.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat info{};
    // access checks execute permission for the real user, and a directory is never accepted.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A slash counts too, so host paths also take the DOS-path route.
bool HasDosPath(const std::string& name) { return name.find_first_of("\\:/") != std::string::npos; }

std::string StripDosExtension(const std::string& name)
{
    const std::string lower = Lower(name);
    // "NOTEPAD.EXE" gives "NOTEPAD", since the suffix test ignores case.
    if (lower.ends_with(".exe") || lower.ends_with(".com"))
        return name.substr(0, name.size() - 4);
    return name;
}

// A program in one host directory, without regard to case, with or without its extension.
std::optional<std::string> FindIn(const std::string& dir, const std::string& name)
{
    // For "edit.exe" the tries are edit.exe, edit, edit.exe.exe and edit.exe.com; for "edit" they
    // are edit, edit, edit.exe and edit.com. Each is found without regard to case, and the first
    // executable one wins.
    for (const std::string& candidate : {name, StripDosExtension(name), name + ".exe", name + ".com"}) {
        if (const auto host = dos::FindHostName(dir, candidate)) {
            // This avoids a doubled slash under the root.
            const std::string path = (dir == "/" ? "" : dir) + "/" + *host;
            if (IsExecutableFile(path))
                return path;
        }
    }
    return std::nullopt;
}

std::string CurrentHostDir()
{
    const auto cwd = dos::Resolve(".");
    // Gives "/" when the current DOS directory cannot be resolved.
    return cwd ? cwd->Host : "/";
}

std::vector<std::string> SplitPath()
{
    std::vector<std::string> dirs;
    const char* path = std::getenv("PATH");
    // With PATH unset, a fixed list is used instead. Empty and relative entries are dropped.
    std::stringstream stream(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(stream, dir, ':'))
        if (!dir.empty() && dir.front() == '/')
            dirs.push_back(dir);
    return dirs;
}

// An argument that names a file: its host path in the current directory, else
// in the Windows directory; an INI file goes to the Windows directory even when
// new (the editor makes it there). Any other argument passes as it is.
std::string HostArgument(const std::string& argument)
{
    // An option beginning with '-' passes unchanged.
    if (argument.empty() || argument.front() == '-')
        return argument;
    if (HasDosPath(argument)) {
        const auto path = dos::Resolve(argument);
        return path ? path->Host : argument;
    }
    const std::string here = CurrentHostDir();
    // A name found in the current directory wins over one in the Windows directory.
    if (const auto name = dos::FindHostName(here, argument))
        return (here == "/" ? "" : here) + "/" + *name;
    const std::string windir = WindowsHostDir();
    const auto name = dos::FindHostName(windir, argument);
    // An INI name that exists nowhere still maps into the Windows directory under the spelling the
    // caller gave.
    if (name || Lower(argument).ends_with(".ini"))
        return windir + "/" + name.value_or(argument);
    return argument;
}

// Forks twice so the program belongs to nobody here, and learns through a pipe
// whether exec worked.
int Spawn(const std::vector<std::string>& argv, const std::string& dir)
{
    // The pointers point into argv's strings, which live until after execv.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int report[2];
    // With O_CLOEXEC, a successful exec closes the grandchild's write end, so the parent reads
    // end-of-file instead of an error number.
    if (pipe2(report, O_CLOEXEC) != 0)
        return 0;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return 0;
    }
    if (child == 0) {
        // A new session keeps the program out of the caller's session and controlling terminal.
        setsid();
        if (fork() == 0) {
            if (chdir(dir.c_str()) != 0) {
                // Run where we can; the program starts all the same.
            }
            // execv takes args[0] as a path and does no PATH search, so argv must already hold the
            // host path that FindProgram found.
            execv(args[0], args.data());
            const int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
        }
        // The middle process exits at once, so waitpid returns quickly, and the grandchild is
        // reparented, leaving no zombie here.
        _exit(0);
    }
    // Closing the parent's own write end lets read see end-of-file once the other copies are
    // closed.
    close(report[1]);
    waitpid(child, nullptr, 0);
    int error = 0;
    // The middle process has exited, so this read waits only until the grandchild has either
    // exec'd or written its errno.
    const ssize_t got = read(report[0], &error, sizeof error);
    close(report[0]);
    // Returns 11 when a failed exec sent its errno and 33 when the pipe closed empty; a failed
    // pipe or fork returned 0 above.
    return got == sizeof error ? 11 : 33;
}

} // namespace

const std::vector<TStandIn>& BuiltInStandIns()
{
    using Candidates = std::vector<std::vector<std::string>>;
    const Candidates textEditor{{"gnome-text-editor"}, {"gedit"}, {"kate"}, {"mousepad"}, {"pluma"},
                                {"xed"},               {"featherpad"}, {"leafpad"}};
    const Candidates terminal{{"x-terminal-emulator"}, {"gnome-terminal"}, {"konsole"},
                              {"xfce4-terminal"},      {"mate-terminal"},  {"lxterminal"}, {"xterm"}};
    static const std::vector<TStandIn> table{
        {"calendar.exe", {{"gnome-calendar"}, {"korganizer"}, {"orage"}}},
        {"cardfile.exe", {{"gnome-contacts"}, {"kaddressbook"}}},
        {"charmap.exe", {{"gnome-characters"}, {"gucharmap"}, {"kcharselect"}}},
        {"clipbrd.exe", {{"xclipboard"}}},
        {"clock.exe", {{"gnome-clocks"}, {"xclock"}, {"oclock"}}},
        {"control.exe", {{"gnome-control-center"}, {"systemsettings"}, {"xfce4-settings-manager"}, {"mate-control-center"}}},
        {"command.com", terminal},
        {"winfile.exe", {{"nautilus"}, {"dolphin"}, {"thunar"}, {"nemo"}, {"caja"}, {"pcmanfm"}}},
        {"mplayer.exe", {{"totem"}, {"celluloid"}, {"vlc"}, {"mpv", "--player-operation-mode=pseudo-gui"}}},
        {"notepad.exe", textEditor},
        {"packager.exe", {{"file-roller"}, {"ark"}, {"engrampa"}, {"xarchiver"}}},
        {"pbrush.exe", {{"kolourpaint"}, {"pinta"}, {"drawing"}, {"gimp"}}},
        {"pifedit.exe", textEditor},
        {"printman.exe", {{"system-config-printer"}}},
        {"recorder.exe", {}},
        {"soundrec.exe", {{"gnome-sound-recorder"}, {"audacity"}}},
        {"terminal.exe", terminal},
        {"setup.exe", {{"gnome-control-center"}, {"systemsettings"}, {"xfce4-settings-manager"}}},
        {"write.exe", {{"lowriter"}, {"abiword"}, {"libreoffice", "--writer"}}},
        {"winmine.exe", {{"gnome-mines"}, {"kmines"}, {"xdemineur"}}},
        {"sol.exe", {{"sol"}, {"kpat"}}},
    };
    return table;
}

TCommandLine SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> parts;
    std::string part;
    bool quoted = false;
    bool inPart = false;
    for (char c : commandLine) {
        // Quotes switch quoting on and off and are dropped, and a pair makes a word even when
        // empty. notepad "my file.txt" "" gives the program notepad with the arguments my file.txt
        // and an empty one. There is no escape for a quote.
        if (c == '"') {
            quoted = !quoted;
            inPart = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inPart)
                parts.push_back(part);
            part.clear();
            inPart = false;
        } else {
            part.push_back(c);
            inPart = true;
        }
    }
    if (inPart)
        parts.push_back(part);
    TCommandLine result;
    if (!parts.empty()) {
        result.Program = parts.front();
        result.Arguments.assign(parts.begin() + 1, parts.end());
    }
    return result;
}

std::optional<std::string> FindProgram(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    // An executable absolute host path is used as is. One that is not executable falls through to
    // DOS resolution, since '/' counts as a path character.
    if (name.front() == '/' && IsExecutableFile(name))
        return name; // a host path, as launch.ini may give
    if (HasDosPath(name)) {
        const auto path = dos::Resolve(name);
        if (path && IsExecutableFile(path->Host))
            return path->Host;
        // A second try without .exe or .com is made only when the name resolved at all.
        const auto bare = path ? dos::Resolve(StripDosExtension(name)) : std::nullopt;
        if (bare && IsExecutableFile(bare->Host))
            return bare->Host;
        return std::nullopt;
    }
    // The search order is the current directory, then the Windows directory, then PATH in order.
    std::vector<std::string> dirs{CurrentHostDir(), WindowsHostDir()};
    const auto path = SplitPath();
    dirs.insert(dirs.end(), path.begin(), path.end());
    for (const std::string& dir : dirs)
        if (auto found = FindIn(dir, name))
            return found;
    return std::nullopt;
}

std::optional<std::vector<std::string>> StandInFor(const std::string& program)
{
    const std::string key = Lower(program);
    // The key is looked up in the Programs section of launch.ini without regard to case, up to 511
    // characters. A value that is set wins over the built-in table and is not checked for
    // existence here.
    const std::string own = GetPrivateProfileString("Programs", key, "", 512, "launch.ini");
    if (!own.empty()) {
        const TCommandLine split = SplitCommandLine(own);
        std::vector<std::string> argv{split.Program};
        argv.insert(argv.end(), split.Arguments.begin(), split.Arguments.end());
        return argv;
    }
    for (const TStandIn& standIn : BuiltInStandIns()) {
        if (key != standIn.Classic)
            continue;
        for (const auto& candidate : standIn.Candidates)
            if (FindProgram(candidate.front()))
                return candidate;
        // A known program with no candidate installed gives an empty argv, which
        // ResolveCommandLine refuses rather than running the classic name.
        return std::vector<std::string>{};
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> ResolveCommandLine(const std::string& commandLine)
{
    const TCommandLine split = SplitCommandLine(commandLine);
    std::vector<std::string> argv;
    // A name with a path runs as named and is never swapped.
    if (const auto standIn = HasDosPath(split.Program) ? std::nullopt : StandInFor(split.Program)) {
        if (standIn->empty())
            return std::nullopt;
        argv = *standIn;
    } else {
        argv.push_back(split.Program);
    }
    const auto program = FindProgram(argv.front());
    if (!program)
        return std::nullopt;
    argv.front() = *program;
    for (const std::string& argument : split.Arguments)
        argv.push_back(HostArgument(argument));
    return argv;
}

int StartProgram(const std::string& commandLine)
{
    const auto argv = ResolveCommandLine(commandLine);
    // Returns 2 when nothing could be resolved to run.
    if (!argv)
        return 2;
    return Spawn(*argv, CurrentHostDir());
}
