/*
 * Searches host directories the way DOS find first and find next do. FindFirst splits the pattern
 * into a directory part and a name part. A name without wildcards is resolved and described
 * directly. Otherwise the directory is listed through ReadDirectory, each name is matched with
 * WildcardMatch and described with DescribeHostFile, and entries are filtered by the attribute
 * mask through Wanted. The matches are sorted and copied into the record, and FindNext hands them
 * out one at a time. ReadDirectory keeps one process-wide listing that the next call may replace
 * or hand back unchanged.
 */
#include "platform/dos/dos_find.h"

#include "platform/dos/dos_paths.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// Only ASCII a to z are upper-cased, so accented or other non-ASCII bytes must match exactly.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool GlobMatch(std::string_view pattern, std::string_view name)
{
    // Iterative match with one backtrack point for the last "*".
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // On a mismatch after a "*", the star takes one more character and matching resumes:
            // "A*C" against "ABBC" retries "C" at the second B, then at the C, and succeeds.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ABC*" matches "ABC".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// One entry of a listing: its name lies in the listing's Names.
struct TListed {
    // Byte offset of the name inside Names; the name is not zero-terminated there.
    std::uint32_t Offset;
    std::uint16_t Length;
    // The d_type of the entry, DT_UNKNOWN when the file system does not report it.
    unsigned char Type;
};

// The names of one directory in byte order, kept for the next search of the
// same directory while it is unchanged: a walk searches each directory twice
// (its files, then its subdirectories).
struct TListing {
    std::string Host;
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    std::string Names;
    std::vector<TListed> Entries;

    std::string_view Name(const TListed& entry) const { return {Names.data() + entry.Offset, entry.Length}; }
};

// reuse: the caller takes the listing of the directory searched just before,
// unchanged, without a look at the disk (a walk's second search of a directory).
const TListing* ReadDirectory(const std::string& host, bool reuse)
{
    // A single listing serves the whole process; a pointer returned earlier sees its contents
    // replaced by the next read of another directory.
    static TListing last;
    // With reuse, the stored listing is returned for the same host path without opening it, even
    // if the directory has changed since.
    if (reuse && last.Host == host)
        return &last;
    const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info{};
    if (fstat(fd, &info) != 0) {
        close(fd);
        return nullptr;
    }
    // Same device, inode and nanosecond modification time means the directory is unchanged, so the
    // stored listing is kept.
    if (last.Host == host && last.Device == info.st_dev && last.Inode == info.st_ino &&
        last.Modified.tv_sec == info.st_mtim.tv_sec && last.Modified.tv_nsec == info.st_mtim.tv_nsec) {
        close(fd);
        return &last;
    }
    last = TListing{host, info.st_dev, info.st_ino, info.st_mtim, {}, {}};
    last.Entries.reserve(64);
    alignas(8) char buffer[32768];
    for (;;) {
        // getdents64 fills the 32 KiB buffer with as many records as fit; the loop stops at 0 (end
        // of directory) or at a negative result.
        const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const std::size_t length = std::strlen(entry->d_name);
            last.Entries.push_back({static_cast<std::uint32_t>(last.Names.size()), static_cast<std::uint16_t>(length),
                                    entry->d_type});
            last.Names.append(entry->d_name, length);
            // Records vary in length; d_reclen steps to the next one. "." and ".." are stored like
            // any other name.
            at += entry->d_reclen;
        }
    }
    close(fd);
    return &last;
}

// An entry is kept unless it has a hidden, system or directory bit that the mask lacks; a
// directory is dropped with mask 0 and kept with FA_DIREC. Read-only and archive never filter.
bool Wanted(const TFindEntry& entry, unsigned mask)
{
    return (entry.Attrib & (FA_HIDDEN | FA_SYSTEM | FA_DIREC) & ~mask) == 0;
}

// The separator stays in the directory part: "C:\DATA\*.TXT" gives "C:\DATA\" and "*.TXT",
// "C:*.TXT" gives "C:" and "*.TXT", and "*.TXT" gives "" and "*.TXT".
std::pair<std::string, std::string> SplitPattern(const std::string& pattern)
{
    const auto slash = pattern.find_last_of("\\/");
    if (slash != std::string::npos)
        return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
    if (pattern.size() >= 2 && pattern[1] == ':')
        return {pattern.substr(0, 2), pattern.substr(2)};
    return {"", pattern};
}

} // namespace

bool WildcardMatch(const std::string& pattern, std::string_view name)
{
    // These two accept every name outright, including one without a point, without a glob match.
    if (pattern == "*.*" || pattern == "*")
        return true;
    const std::string_view glob = pattern;
    const bool hasPoint = name.find('.') != std::string_view::npos;
    // The pattern is also tried without its ".*" against a name that has no point: "READ*.*"
    // matches "README".
    if (glob.size() >= 2 && glob.ends_with(".*") && !hasPoint && GlobMatch(glob.substr(0, glob.size() - 2), name))
        return true;
    // A trailing point demands a name without one: "NAME." matches "NAME" but not "NAME.TXT". ".."
    // is left to the plain match.
    if (glob.size() >= 2 && glob.back() == '.' && glob != "..")
        return !hasPoint && GlobMatch(glob.substr(0, glob.size() - 1), name);
    return GlobMatch(glob, name);
}

// Whether this process may write a file of that mode and owner (ACLs aside).
bool Writable(const struct stat& info)
{
    // Root writes anything. Otherwise only the first class that applies (owner, then effective
    // group, then others) decides, even when a later class would allow writing.
    if (geteuid() == 0)
        return true;
    if (info.st_uid == geteuid())
        return info.st_mode & S_IWUSR;
    if (info.st_gid == getegid())
        return info.st_mode & S_IWGRP;
    return info.st_mode & S_IWOTH;
}

// Attributes come from the target of a link, so a broken link gives false. Read-only comes from
// Writable, and a dot name other than "." and ".." is hidden.
bool DescribeHostFile(const std::string& hostPath, TFindEntry& entry, const struct stat* linkInfo)
{
    struct stat link{};
    if (linkInfo)
        link = *linkInfo;
    else if (lstat(hostPath.c_str(), &link) != 0)
        return false;
    struct stat info = link;
    entry.IsLink = S_ISLNK(link.st_mode);
    if (entry.IsLink && stat(hostPath.c_str(), &info) != 0)
        return false;
    entry.Attrib = 0;
    if (S_ISDIR(info.st_mode))
        entry.Attrib |= FA_DIREC;
    else if (S_ISREG(info.st_mode))
        entry.Attrib |= FA_ARCH;
    else
        return false; // devices, pipes and sockets are no files of DOS
    if (!Writable(info))
        entry.Attrib |= FA_RDONLY;
    // With no slash, npos + 1 wraps to 0 and the whole path is the name.
    const auto slash = hostPath.find_last_of('/');
    const std::string name = hostPath.substr(slash + 1);
    if (name.size() > 1 && name.front() == '.' && name != "..")
        entry.Attrib |= FA_HIDDEN;
    const TDosStamp stamp = StampFromTime(info.st_mtime);
    entry.Date = stamp.Date;
    entry.Time = stamp.Time;
    // Sizes over INT32_MAX are capped there; a directory has size 0.
    entry.Size = S_ISREG(info.st_mode)
                     ? static_cast<std::int32_t>(std::min<off_t>(info.st_size, INT32_MAX))
                     : 0;
    return true;
}

bool FindResolved(const TResolvedPath& path, unsigned attrib, TFindEntry& entry)
{
    // The lstat result stored by Resolve is reused rather than fetched again. A drive root has no
    // components and is never found.
    if (!path.Exists || path.Components.empty() || !DescribeHostFile(path.Host, entry, &path.Info))
        return false;
    // The name is the last component as Resolve spelled it, so it is the host's own case.
    entry.Name = path.Components.back();
    return Wanted(entry, attrib);
}

int FindFirst(const std::string& pattern, unsigned attrib, TFindRecord& record, TFindDetail detail)
{
    // The record is emptied first, so a failed search leaves nothing for FindNext.
    record.Found.clear();
    record.Next = 0;
    record.DirectoryDevice = 0;
    const auto [dirPart, namePattern] = SplitPattern(pattern);
    if (namePattern.empty())
        return -1;
    // A name without wildcards is looked up, not searched for in a listing.
    if (namePattern.find_first_of("*?") == std::string::npos && namePattern != "." && namePattern != "..") {
        // The whole pattern is resolved, case differences included, giving at most one match.
        const auto path = Resolve(pattern);
        TFindEntry entry;
        if (!path || !FindResolved(*path, attrib, entry))
            return -1;
        record.Found.push_back(std::move(entry));
        return FindNext(record);
    }
    std::string host;
    bool atRoot = false;
    if (dirPart.empty()) {
        host = CurrentHostDir();
        // An empty current directory means the current drive's root.
        atRoot = GetCurDir(0).empty();
    } else {
        const auto dir = Resolve(dirPart);
        if (!dir || !dir->Exists)
            return -1;
        host = dir->Host;
        atRoot = dir->Components.empty();
    }
    const bool subdirectories = detail == TFindDetail::Subdirectories;
    // Only a Subdirectories search accepts the listing of the directory read just before.
    const TListing* listing = ReadDirectory(host, subdirectories);
    if (!listing)
        return -1;
    record.DirectoryDevice = listing->Device;
    // At the host root the prefix is empty, so a joined path is "/name", not "//name".
    const std::string prefix = host == "/" ? "" : host;
    for (const TListed& found : listing->Entries) {
        const std::string_view name = listing->Name(found);
        if (atRoot && (name == "." || name == ".."))
            continue; // a DOS root has neither
        // Entries the listing marks as something other than a directory are skipped unread;
        // DT_UNKNOWN ones go on to be checked with stat.
        if (subdirectories && found.Type != DT_DIR && found.Type != DT_UNKNOWN)
            continue;
        if (!WildcardMatch(namePattern, name))
            continue;
        TFindEntry entry;
        entry.Name = name;
        // Full mode, or an entry of unknown type, needs lstat and stat. A DT_DIR entry in
        // Subdirectories mode is trusted as it stands, which is why it gets no stamp or size.
        if (!subdirectories || found.Type == DT_UNKNOWN) {
            if (!DescribeHostFile(prefix + "/" + entry.Name, entry))
                continue;
            // A link to a directory is dropped, since a walk would otherwise follow it.
            if (subdirectories && (entry.IsLink || !(entry.Attrib & FA_DIREC)))
                continue;
        } else {
            entry.Attrib = FA_DIREC;
            if (entry.Name.size() > 1 && entry.Name.front() == '.' && entry.Name != "..")
                entry.Attrib |= FA_HIDDEN;
        }
        if (Wanted(entry, attrib))
            record.Found.push_back(std::move(entry));
    }
    // The sort is by bytes, case-sensitive, so the order of results never depends on the order of
    // the listing.
    std::sort(record.Found.begin(), record.Found.end(),
              [](const TFindEntry& a, const TFindEntry& b) { return a.Name < b.Name; });
    return FindNext(record);
}

int FindNext(TFindRecord& record)
{
    if (record.Next >= record.Found.size())
        return -1;
    // Only the TFindEntry part of the record is overwritten; Found and Next keep the search going.
    static_cast<TFindEntry&>(record) = record.Found[record.Next++];
    return 0;
}

} // namespace dos
