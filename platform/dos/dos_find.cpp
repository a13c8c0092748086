#include "platform/dos/dos_find.h"

#include "platform/dos/dos_paths.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

char Fold(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool GlobMatch(const char* p, const char* n)
{
    // Iterative match with one backtrack point for the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && Fold(*p) == Fold(*n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*')
        ++p;
    return *p == '\0';
}

bool Wanted(const TFindEntry& entry, unsigned mask)
{
    return (entry.Attrib & (FA_HIDDEN | FA_SYSTEM | FA_DIREC) & ~mask) == 0;
}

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

bool WildcardMatch(const std::string& pattern, const std::string& name)
{
    if (pattern == "*.*" || pattern == "*")
        return true;
    const bool hasPoint = name.find('.') != std::string::npos;
    if (pattern.size() >= 2 && pattern.ends_with(".*") && !hasPoint &&
        GlobMatch(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str()))
        return true;
    if (pattern.size() >= 2 && pattern.back() == '.' && pattern != "..")
        return !hasPoint && GlobMatch(pattern.substr(0, pattern.size() - 1).c_str(), name.c_str());
    return GlobMatch(pattern.c_str(), name.c_str());
}

bool DescribeHostFile(const std::string& hostPath, TFindEntry& entry)
{
    struct stat link{};
    struct stat info{};
    if (lstat(hostPath.c_str(), &link) != 0 || stat(hostPath.c_str(), &info) != 0)
        return false;
    entry.IsLink = S_ISLNK(link.st_mode);
    entry.Attrib = 0;
    if (S_ISDIR(info.st_mode))
        entry.Attrib |= FA_DIREC;
    else if (S_ISREG(info.st_mode))
        entry.Attrib |= FA_ARCH;
    else
        return false; // devices, pipes and sockets are no files of DOS
    if (access(hostPath.c_str(), W_OK) != 0)
        entry.Attrib |= FA_RDONLY;
    const auto slash = hostPath.find_last_of('/');
    const std::string name = hostPath.substr(slash + 1);
    if (name.size() > 1 && name.front() == '.' && name != "..")
        entry.Attrib |= FA_HIDDEN;
    const TDosStamp stamp = StampFromTime(info.st_mtime);
    entry.Date = stamp.Date;
    entry.Time = stamp.Time;
    entry.Size = S_ISREG(info.st_mode)
                     ? static_cast<std::int32_t>(std::min<off_t>(info.st_size, INT32_MAX))
                     : 0;
    return true;
}

int FindFirst(const std::string& pattern, unsigned attrib, TFindRecord& record, TFindDetail detail)
{
    record.Found.clear();
    record.Next = 0;
    const auto [dirPart, namePattern] = SplitPattern(pattern);
    const auto dir = Resolve(dirPart.empty() ? "." : dirPart);
    if (!dir || !dir->Exists || namePattern.empty())
        return -1;
    DIR* handle = opendir(dir->Host.c_str());
    if (handle == nullptr)
        return -1;
    const bool atRoot = dir->Components.empty();
    const std::string prefix = dir->Host == "/" ? "" : dir->Host;
    while (const dirent* found = readdir(handle)) {
        TFindEntry entry;
        entry.Name = found->d_name;
        if (atRoot && (entry.Name == "." || entry.Name == ".."))
            continue; // a DOS root has neither
        if (!WildcardMatch(namePattern, entry.Name))
            continue;
        const bool known = found->d_type == DT_DIR || found->d_type == DT_REG;
        if (detail == TFindDetail::Full || !known) {
            if (!DescribeHostFile(prefix + "/" + entry.Name, entry))
                continue;
        } else {
            entry.Attrib = found->d_type == DT_DIR ? FA_DIREC : FA_ARCH;
            if (entry.Name.size() > 1 && entry.Name.front() == '.' && entry.Name != "..")
                entry.Attrib |= FA_HIDDEN;
        }
        if (Wanted(entry, attrib))
            record.Found.push_back(std::move(entry));
    }
    closedir(handle);
    std::sort(record.Found.begin(), record.Found.end(),
              [](const TFindEntry& a, const TFindEntry& b) { return a.Name < b.Name; });
    return FindNext(record);
}

int FindNext(TFindRecord& record)
{
    if (record.Next >= record.Found.size())
        return -1;
    static_cast<TFindEntry&>(record) = record.Found[record.Next++];
    return 0;
}

} // namespace dos
