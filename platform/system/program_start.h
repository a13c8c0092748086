// Starting programs, in place of WinExec: the command line is split into a
// program and its arguments and started without a shell, detached, in the
// program's current directory. The classic accessories ("notepad.exe",
// "command.com", ...) map to the desktop's programs through a built-in table
// that [Programs] in launch.ini (Windows directory) overrides per name.
// No text of a command line ever reaches a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TCommandLine {
    std::string Program;
    std::vector<std::string> Arguments;
};

// Splits at blanks; "double quotes" keep blanks inside one part.
TCommandLine SplitCommandLine(const std::string& commandLine);

// The host program a name stands for: a DOS path is resolved by the DOS layer;
// a bare name is looked for in the current directory, the Windows directory and
// $PATH, without regard to case, with or without ".exe" or ".com".
std::optional<std::string> FindProgram(const std::string& name);

// The desktop's stand-in for a classic accessory, as its argument vector before
// the command line's own arguments; nothing for a name that is no accessory.
// An accessory whose stand-ins are all missing gives an empty vector.
std::optional<std::vector<std::string>> StandInFor(const std::string& program);

// The host argument vector a command line starts, or nothing when its program
// cannot be found.
std::optional<std::vector<std::string>> ResolveCommandLine(const std::string& commandLine);

// Starts the command line; above 31 when it started, else an error below 32
// (2: not found, 11: could not be run).
int StartProgram(const std::string& commandLine);

// The built-in stand-ins, accessory by accessory, for the README and launch.ini.
struct TStandIn {
    const char* Classic;
    std::vector<std::vector<std::string>> Candidates; // the first installed one is used
};
const std::vector<TStandIn>& BuiltInStandIns();
