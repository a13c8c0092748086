// tallycrate-backup: runs a saved backup script without the window, for cron
// jobs and timers, with the very run logic of the window's OK button. It reads
// the script as Open does and never writes it.
//   exit 0: the run completed or all was up to date; 1: it stopped at an entry;
//   2: a usage error, or a script that is missing or cannot be read.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct TBackupCommandIo {
    std::ostream& Out;
    std::ostream& Err;
    bool ProgressOnTerminal = false; // stderr is a terminal: show entries done of total
};

int RunBackupCommand(const std::vector<std::string>& arguments, TBackupCommandIo io);
