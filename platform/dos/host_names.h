// Finds the host name that a DOS name stands for in a host directory: the exact
// name when it exists, else the first (in byte order) that differs only in case.
// Directory listings are kept while the directory's modification time stands,
// so a run of lookups in one large directory reads it once; the DOS layer tells
// it of the names it creates and removes itself. (A name another program makes
// in the very moment between the program's own change and its look at the
// directory's time may be seen only at the directory's next change.)
#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

namespace dos {

std::optional<std::string> FindHostName(const std::string& hostDir, const std::string& name);
// The same where the caller knows that the exact name is missing and what stat
// said of hostDir.
std::optional<std::string> FindOtherCase(const std::string& hostDir, const struct stat& dirInfo,
                                         const std::string& name);
// A file that the program itself has just put at hostPath.
void NoteNameCreated(const std::string& hostPath);
// A name that the program itself has just removed or renamed.
void NoteNameRemoved(const std::string& hostPath);

} // namespace dos
