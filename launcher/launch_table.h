// The thirty launch commands of the "MS Win Apps", "MS Ini Files" and "&Games"
// menus and the command line each hands to LaunchProgram.
#pragma once

#include <optional>
#include <string>

// Nothing for a command that launches nothing (1118, for one).
std::optional<std::string> LaunchCommandLine(int command);
