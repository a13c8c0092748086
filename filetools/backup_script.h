// Backup scripts: NAME.tcb in the Windows directory, a profile file with the
// sections DERAV (NumFiles), SOURCE and TARGET (File_1 .. File_n). Reading cuts
// NumFiles to 4 characters and each path to 127, in capitals; a missing key is an
// empty path. Writing removes SOURCE and TARGET whole first, so a shorter script
// leaves no stale keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TScriptEntry {
    std::string Source;
    std::string Target;
    friend bool operator==(const TScriptEntry&, const TScriptEntry&) = default;
};

std::vector<TScriptEntry> ReadScript(const std::string& fileName);
void WriteScript(const std::string& fileName, const std::vector<TScriptEntry>& entries);

// The target of an entry: the target directory, a "\" unless it has one, and the
// source's file name (D:\DATA\BOOK.DOC and A:\BAK give A:\BAK\BOOK.DOC). Nothing
// for a source without a file name (only backslashes).
std::optional<std::string> CompleteTarget(const std::string& source, const std::string& targetDirectory);

// A script name typed at Create: its first run of characters other than ".",
// in capitals ("day.bak" gives DAY). Nothing when nothing remains or when it
// holds a character that a DOS file name cannot hold.
std::optional<std::string> ScriptNameFromInput(const std::string& typed);
