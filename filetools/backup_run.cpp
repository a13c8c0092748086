/*
 * Drives a backup or restore over script entries and reads DOS stamps for it. RunEntries resolves
 * each entry's two paths once and stops at a missing sending file. It compares the stamps and
 * calls the Copy event for unequal ones, leaving messages and the copy itself to the caller.
 * CopyForRun is the copy that both the window and the command line plug in.
 */
#include "filetools/backup_run.h"

#include "platform/dos/dos_find.h"

namespace {

constexpr unsigned kStampMask = 0x21;

} // namespace

dos::TDosStamp GetFileStamp(const std::string& path)
{
    dos::TFindRecord record;
    // Any search failure, not only a missing file, gives the stamp 0, 0.
    if (dos::FindFirst(path, kStampMask, record) != 0)
        return {0, 0};
    return {record.Date, record.Time};
}

dos::TDosStamp GetFileStamp(const dos::TResolvedPath& path)
{
    dos::TFindEntry entry;
    if (!dos::FindResolved(path, kStampMask, entry))
        return {0, 0};
    return {entry.Date, entry.Time};
}

namespace {

// Each path of an entry is resolved once: existence and stamp come from the same look.
dos::TDosStamp StampOfPath(const std::optional<dos::TResolvedPath>& path)
{
    // An unresolved path gets 0, 0, so a missing receiving file differs from an existing sending
    // file and is copied.
    return path ? GetFileStamp(*path) : dos::TDosStamp{0, 0};
}

bool Exists(const std::optional<dos::TResolvedPath>& path) { return path && path->Exists; }

} // namespace

TRunResult RunEntries(const std::vector<TScriptEntry>& entries, TDirection direction, const TRunEvents& events)
{
    const bool backup = direction == TDirection::Backup;
    TRunResult result;
    // This text remains the result only when no entry needed a copy, with End still UpToDate.
    result.Text = backup ? "All Files Up To Date - Nothing BACKED Up!" : "All Files Up To Date - Nothing RESTORED!";
    for (const TScriptEntry& entry : entries) {
        const std::string& sending = backup ? entry.Source : entry.Target;
        const std::string& receiving = backup ? entry.Target : entry.Source;
        const auto source = dos::Resolve(entry.Source);
        const auto target = dos::Resolve(entry.Target);
        // Only the sending side must exist; a missing receiving file is what the copy creates.
        if (!Exists(backup ? source : target)) {
            result.End = TRunEnd::Missing;
            result.Text = sending + (backup ? " Doesn't Exist - Aborting BACKUP!" : " Doesn't Exist - Aborting RESTORE!");
            return result;
        }
        const dos::TDosStamp sourceStamp = StampOfPath(source);
        const dos::TDosStamp targetStamp = StampOfPath(target);
        // Looking fires after the existence check, so a missing sending file is never announced.
        if (events.Looking)
            events.Looking(entry);
        if (sourceStamp == targetStamp) {
            if (events.UpToDate)
                events.UpToDate(entry);
            continue;
        }
        // Copy is called with no empty check, so every caller must set it.
        if (events.Copy(sending, receiving) != 0) {
            result.End = TRunEnd::CopyFailed;
            result.Text = receiving + " - Error in Path Statement!";
            return result;
        }
        ++result.Copied;
        result.End = TRunEnd::Complete;
        // Each copy sets the completion text again, so it stands once at least one entry was
        // copied.
        result.Text = backup ? "Warp BACKUP Complete!" : "Warp RESTORE Complete!";
    }
    return result;
}

int CopyForRun(const std::string& from, const std::string& to, TCopyBuffer& buffer, TCopyResult& result)
{
    result = CopyWithStamp(from, to, buffer);
    // Any result other than Copied counts as failure, and the detail stays in result for the
    // message.
    return result == TCopyResult::Copied ? 0 : 1;
}
