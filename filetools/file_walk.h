// The file locater's walk: every file of the current directory and the tree
// below it that matches a file specification, depth first (a directory's matches
// before its subdirectories'), one DOS search open per level. It never follows a
// symbolic link into a directory, skips directories it cannot enter or read, and
// stays out of pseudo file systems (/proc, /sys, /dev, ...). The current drive and
// directory are the program's, so the process's own working directory never moves.
#pragma once

#include "platform/dos/dos_find.h"

#include <functional>
#include <string>

// "X:\" at a root, "X:\DOS\BIN" below it.
std::string CurrentPath();

// "AUTOEXEC.BAT     1234 03-05-93 02:07p D:\"
std::string FoundLine(const dos::TFindEntry& entry, const std::string& path);

struct TWalkSink {
    std::function<void(const std::string& line)> Found;
    std::function<void(int foundSoFar)> DirectoryDone;
};

// Walks from the current directory; returns the number found. The current
// directory is the same afterwards.
int SearchDirectory(const std::string& fileSpec, const TWalkSink& sink);
