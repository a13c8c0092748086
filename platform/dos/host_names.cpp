/*
 * Maps a DOS name to its spelling in a host directory: first an exact match by lstat, else a
 * lookup by case-folded name in a cached directory listing. Listings sit in one global map keyed
 * by the directory's host path. A listing is trusted only while the directory's device, inode and
 * modification time match a fresh stat. NoteNameCreated patches a cached listing after the
 * program's own change, and NoteNameRemoved drops it.
 */
#include "platform/dos/host_names.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <unordered_map>

namespace dos {

namespace {

struct TListing {
    // Device and inode catch a directory replaced under the same path, and the nanosecond
    // modification time catches entries changed inside it.
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    std::unordered_map<std::string, std::string> ByFoldedName;
};

// Enough for the directories of one search or one backup run.
constexpr std::size_t kMaxListings = 64;
// When the map is full it is cleared whole rather than losing one entry.
std::unordered_map<std::string, TListing> gListings;

std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

bool Current(const TListing& listing, const struct stat& info)
{
    return listing.Device == info.st_dev && listing.Inode == info.st_ino &&
           listing.Modified.tv_sec == info.st_mtim.tv_sec &&
           listing.Modified.tv_nsec == info.st_mtim.tv_nsec;
}

void Remember(TListing& listing, const std::string& name)
{
    // One spelling is kept per folded name. Of readme.txt and README.TXT the byte-smallest stays,
    // here README.TXT, since 'R' sorts before 'r'.
    auto [at, added] = listing.ByFoldedName.emplace(Folded(name), name);
    if (!added && name < at->second)
        at->second = name;
}

bool ReadListing(const std::string& dir, const struct stat& info, TListing& listing)
{
    DIR* handle = opendir(dir.c_str());
    if (handle == nullptr)
        return false;
    // The stamp comes from the caller's stat, taken before the directory is read, so a change made
    // during the read makes the listing stale at the next check.
    listing = TListing{info.st_dev, info.st_ino, info.st_mtim, {}};
    while (const dirent* entry = readdir(handle)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            Remember(listing, name);
    }
    closedir(handle);
    return true;
}

std::string JoinName(const std::string& dir, const std::string& name)
{
    // This avoids a doubled slash under the root.
    return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string ParentOf(const std::string& hostPath)
{
    const auto slash = hostPath.find_last_of('/');
    // "/a" and a name with no slash give "/", and "/a/b" gives "/a".
    return slash == 0 || slash == std::string::npos ? "/" : hostPath.substr(0, slash);
}

} // namespace

std::optional<std::string> FindHostName(const std::string& hostDir, const std::string& name)
{
    struct stat info{};
    // lstat counts a symbolic link by its own name, even one that dangles.
    if (lstat(JoinName(hostDir, name).c_str(), &info) == 0)
        return name;
    if (stat(hostDir.c_str(), &info) != 0)
        return std::nullopt;
    return FindOtherCase(hostDir, info, name);
}

std::optional<std::string> FindOtherCase(const std::string& hostDir, const struct stat& dirInfo,
                                         const std::string& name)
{
    if (!S_ISDIR(dirInfo.st_mode))
        return std::nullopt;
    auto found = gListings.find(hostDir);
    if (found == gListings.end() || !Current(found->second, dirInfo)) {
        if (gListings.size() >= kMaxListings)
            gListings.clear();
        TListing listing;
        if (!ReadListing(hostDir, dirInfo, listing))
            return std::nullopt;
        found = gListings.insert_or_assign(hostDir, std::move(listing)).first;
    }
    // The listing holds the exact spelling too, so a name that exists can come back as itself.
    const auto match = found->second.ByFoldedName.find(Folded(name));
    if (match == found->second.ByFoldedName.end())
        return std::nullopt;
    return match->second;
}

void NoteNameCreated(const std::string& hostPath)
{
    const auto slash = hostPath.find_last_of('/');
    const std::string dir = ParentOf(hostPath);
    const auto found = gListings.find(dir);
    struct stat info{};
    // Only a listing already in the cache is patched; otherwise the next lookup reads the
    // directory anew.
    if (found == gListings.end())
        return;
    // A directory that can no longer be stat'ed cannot be checked, so its listing is dropped.
    if (stat(dir.c_str(), &info) != 0) {
        gListings.erase(found);
        return;
    }
    // The time of our own change: a later change by anyone makes the listing stale.
    found->second.Modified = info.st_mtim;
    Remember(found->second, hostPath.substr(slash + 1));
}

// A folded entry holds one spelling only, so removing a name cannot tell whether another spelling
// of it remains. The listing is dropped and read again on its next use.
void NoteNameRemoved(const std::string& hostPath) { gListings.erase(ParentOf(hostPath)); }

} // namespace dos
