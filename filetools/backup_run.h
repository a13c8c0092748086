// A backup or restore run over a script's entries: every entry whose two DOS
// stamps differ is copied, in the run's direction, with the safe copy routine;
// the run stops at the first entry whose sending file is missing or whose copy
// fails. The window's OK button and the command-line runner both use it.
#pragma once

#include "filetools/backup_script.h"
#include "filetools/copy_routine.h"
#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stamp.h"

#include <functional>
#include <string>
#include <vector>

enum class TDirection { Backup, Restore };

// The stamp of a file as a search with the mask 0x21 finds it; 0 and 0 for a
// missing, hidden or system file or a directory.
dos::TDosStamp GetFileStamp(const std::string& path);
dos::TDosStamp GetFileStamp(const dos::TResolvedPath& path);

struct TRunEvents {
    // Before the stamps are compared: the entry being looked at.
    std::function<void(const TScriptEntry& entry)> Looking;
    // An entry whose two stamps agree.
    std::function<void(const TScriptEntry& entry)> UpToDate;
    // The copy of an entry: 0 copied, 1 failed (the callee tells the user why).
    std::function<int(const std::string& from, const std::string& to)> Copy;
};

enum class TRunEnd { UpToDate, Complete, Missing, CopyFailed };

struct TRunResult {
    TRunEnd End = TRunEnd::UpToDate;
    std::string Text; // "Warp BACKUP Complete!", "... Doesn't Exist - Aborting BACKUP!", ...
    int Copied = 0;
};

TRunResult RunEntries(const std::vector<TScriptEntry>& entries, TDirection direction, const TRunEvents& events);

// The copy of a run through one buffer: 0 copied, 1 failed, with the failure.
int CopyForRun(const std::string& from, const std::string& to, TCopyBuffer& buffer, TCopyResult& result);
