/*
 * Runs one backup script from the command line. Parse turns the arguments into options.
 * RunBackupCommand then checks the name, finds the script in the settings folder, and hands its
 * entries to RunEntries with callbacks that print progress, up-to-date lines and copy results.
 * With --dry-run the copy callback only describes the copy through Preview, and a missing
 * receiving folder counts as a failed copy, so the dry run stops at that entry. Output goes to the
 * two streams in TBackupCommandIo, and the return value is the exit status.
 */
#include "filetools/backup_command.h"

#include "filetools/backup_run.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_paths.h"
#include "platform/system/windows_dir.h"

#include <cstdlib>
#include <ostream>

namespace {

constexpr const char* kUsage =
    "Usage: tallycrate-backup [--restore] [--dry-run] [--windir DIR] NAME\n"
    "Runs the backup script NAME (the file NAME.tcb in the settings folder) as the\n"
    "Rade Revur Idized window's OK button does: every entry whose two files differ in\n"
    "date or time is copied, source to target (a Backup), or target to source with\n"
    "--restore. The script is never changed.\n"
    "\n"
    "  --restore     copy targets back to their sources\n"
    "  --dry-run     copy nothing; list what a run would do and why\n"
    "  --windir DIR  the settings folder (default $TALLYCRATE_WINDIR, else\n"
    "                ~/.config/tallycrate)\n"
    "  --help        this text\n"
    "\n"
    "Exit status: 0 when the run completed or everything was up to date, 1 when it\n"
    "stopped at an entry, 2 for a usage error or a missing or unreadable script.\n";

constexpr int kProgressFrom = 20; // entries; shorter runs need no progress line

struct TOptions {
    bool Restore = false;
    bool DryRun = false;
    bool Help = false;
    std::string WindowsDir;
    std::string Name;
    std::string Error;
};

TOptions Parse(const std::vector<std::string>& arguments)
{
    TOptions options;
    // Later words overwrite earlier ones: a second bad option replaces the first error, and a
    // repeated --windir keeps the last folder.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--restore")
            options.Restore = true;
        else if (argument == "--dry-run")
            options.DryRun = true;
        else if (argument == "--help" || argument == "-h")
            options.Help = true;
        else if (argument == "--windir" && i + 1 < arguments.size())
            options.WindowsDir = arguments[++i];
        else if (!argument.empty() && argument.front() == '-')
            options.Error = "unknown option " + argument;
        else if (options.Name.empty())
            options.Name = argument;
        else
            options.Error = "one script name only";
    }
    // --help with no name is not an error, and RunBackupCommand checks Help before any error.
    if (options.Error.empty() && !options.Help && options.Name.empty())
        options.Error = "which script? name one";
    return options;
}

// What a run would do with an entry whose stamps differ.
std::string Preview(const std::string& from, const std::string& to, bool& wouldFail)
{
    const auto sending = dos::Resolve(from);
    const auto receiving = dos::Resolve(to);
    const std::string copy = "copy " + from + " -> " + to;
    if (!receiving || !receiving->Exists) {
        // The folder is the receiving path up to and including its last backslash, so
        // A:\BAK\BOOK.DOC gives A:\BAK\. A path with no backslash gives an empty text.
        const auto folder = dos::Resolve(to.substr(0, to.find_last_of('\\') + 1));
        if (!folder || !folder->Exists) {
            wouldFail = true;
            return "cannot copy " + from + " -> " + to + ": no such folder";
        }
        return copy + " (receiving file missing)";
    }
    // Only compared when the sending path resolved, and only by modification time. Whether to copy
    // at all was already decided from the DOS stamps.
    if (sending && sending->Info.st_mtime < receiving->Info.st_mtime)
        return copy + " (stamps differ) - warning: would overwrite a newer file";
    return copy + " (stamps differ)";
}

} // namespace

int RunBackupCommand(const std::vector<std::string>& arguments, TBackupCommandIo io)
{
    const TOptions options = Parse(arguments);
    if (options.Help) {
        io.Out << kUsage;
        return 0;
    }
    if (!options.Error.empty()) {
        io.Err << "tallycrate-backup: " << options.Error << "\n" << kUsage;
        return 2;
    }
    const auto name = ScriptNameFromInput(options.Name);
    // The name must pass the window's Create check and also hold no slash of either kind, so the
    // script stays a file of the settings folder.
    if (!name || options.Name.find_first_of("\\/") != std::string::npos) {
        io.Err << "tallycrate-backup: " << options.Name << " is no script name\n";
        return 2;
    }
    if (!options.WindowsDir.empty())
        setenv("TALLYCRATE_WINDIR", options.WindowsDir.c_str(), 1);
    dos::ConfigureFromEnvironment();
    const std::string fileName = *name + ".tcb";
    dos::TFindRecord record;
    if (dos::FindFirst(GetWindowsDirectory() + "\\" + fileName, 0x21, record) != 0) {
        io.Err << "tallycrate-backup: there is no script " << *name << " in " << WindowsHostDir() << "\n";
        return 2;
    }
    // ReadScript has no failure result of its own, which is why the script's existence is checked
    // first.
    const std::vector<TScriptEntry> entries = ReadScript(fileName);

    TCopyBuffer buffer;
    if (!buffer.Allocate()) {
        io.Err << "tallycrate-backup: not enough memory\n";
        return 2;
    }
    std::size_t done = 0;
    // Progress is shown only on a terminal and only for 20 entries or more, so redirected output
    // carries no carriage returns.
    const bool progress = io.ProgressOnTerminal && entries.size() >= kProgressFrom;
    const auto showProgress = [&] {
        // done counts entries looked at, up-to-date ones included, not copies.
        if (progress)
            io.Err << "\r" << ++done << " of " << entries.size() << " entries" << std::flush;
    };
    TRunEvents events;
    events.Looking = [&](const TScriptEntry&) { showProgress(); };
    events.UpToDate = [&](const TScriptEntry& entry) {
        if (options.DryRun)
            io.Out << "up to date: " << (options.Restore ? entry.Target : entry.Source) << "\n";
    };
    // Returns 0 or 1 as RunEntries expects; a non-zero value ends the run.
    events.Copy = [&](const std::string& from, const std::string& to) {
        if (options.DryRun) {
            bool wouldFail = false;
            io.Out << Preview(from, to, wouldFail) << "\n";
            return wouldFail ? 1 : 0;
        }
        TCopyResult result;
        const int failed = CopyForRun(from, to, buffer, result);
        if (failed)
            io.Err << "tallycrate-backup: " << from << " -> " << to << ": " << CopyResultText(result) << "\n";
        else
            io.Out << "copied " << from << " -> " << to << "\n";
        return failed;
    };
    const TRunResult result =
        RunEntries(entries, options.Restore ? TDirection::Restore : TDirection::Backup, events);
    if (progress)
        io.Err << "\n";
    // The missing path is recovered by cutting the result text at " Doesn't Exist", which
    // RunEntries appends to the sending path.
    if (result.End == TRunEnd::Missing)
        io.Out << "stopped at " << (options.Restore ? "target " : "source ")
               << result.Text.substr(0, result.Text.find(" Doesn't Exist")) << "\n";
    io.Out << result.Text << "\n";
    // An up-to-date run exits 0, like a completed one.
    return result.End == TRunEnd::Missing || result.End == TRunEnd::CopyFailed ? 1 : 0;
}
