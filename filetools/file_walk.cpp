#include "filetools/file_walk.h"

#include "engine/c_number.h"
#include "platform/dos/dos_paths.h"

#include <sys/statfs.h>

namespace {

// Masks of the two searches: the files that may match, and the subdirectories.
constexpr unsigned kFileMask = 0x2F;
constexpr unsigned kDirectoryMask = 0x16;

// File systems that hold no files of the user: kernel views, device nodes.
bool IsPseudoFileSystem(const std::string& hostDir)
{
    struct statfs info{};
    if (statfs(hostDir.c_str(), &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x9fa0:     // proc
    case 0x62656572: // sysfs
    case 0x1cd1:     // devpts
    case 0x27e0eb:   // cgroup
    case 0x63677270: // cgroup2
    case 0x64626720: // debugfs
    case 0x74726163: // tracefs
    case 0x73636673: // securityfs
    case 0xcafe4a11: // bpf
    case 0x6165676c: // pstore
    case 0xde5e81e4: // efivarfs
    case 0x62656570: // configfs
    case 0x65735543: // fusectl
    case 0x19800202: // mqueue
    case 0x958458f6: // hugetlbfs
    case 0x0187:     // autofs: looking inside would mount things
        return true;
    default:
        return hostDir == "/dev"; // devtmpfs looks like any tmpfs
    }
}

struct TWalk {
    const std::string& FileSpec;
    const TWalkSink& Sink;
    int Found = 0;

    // A directory on the device of its parent is on the parent's file system:
    // only a mount point needs a look at what file system it is.
    void Directory(unsigned long parentDevice)
    {
        const std::string path = CurrentPath();
        dos::TFindRecord match;
        const bool any = dos::FindFirst(FileSpec, kFileMask, match) == 0;
        if (match.DirectoryDevice == 0 ||
            (match.DirectoryDevice != parentDevice && IsPseudoFileSystem(dos::CurrentHostDir())))
            return; // not read, or no files of the user: never searched in its parent's place
        for (bool more = any; more; more = dos::FindNext(match) == 0) {
            ++Found;
            if (Sink.Found)
                Sink.Found(FoundLine(match, path));
        }
        const dos::TSavedCurDirs here;
        dos::TFindRecord sub;
        for (int more = dos::FindFirst("*.*", kDirectoryMask, sub, dos::TFindDetail::Subdirectories); more == 0;
             more = dos::FindNext(sub)) {
            if (!(sub.Attrib & dos::FA_DIREC) || sub.Name.front() == '.' || sub.IsLink ||
                sub.Name.find_first_of("\\/") != std::string::npos)
                continue; // a name no DOS path can spell cannot be entered
            dos::EnterListedSubdirectory(sub.Name);
            Directory(match.DirectoryDevice);
            here.Restore();
        }
        if (Sink.DirectoryDone)
            Sink.DirectoryDone(Found);
    }
};

} // namespace

std::string CurrentPath()
{
    return std::string(1, dos::DriveLetter(dos::GetDisk())) + ":\\" + dos::GetCurDir(0);
}

std::string FoundLine(const dos::TFindEntry& entry, const std::string& path)
{
    const int day = entry.Date & 0x1F;
    const int month = (entry.Date >> 5) & 0x0F;
    const int year = (entry.Date >> 9) + 80;
    const int minute = (entry.Time >> 5) & 0x3F;
    int hour = entry.Time >> 11;
    const char* suffix = "a";
    if (hour == 12)
        suffix = "p";
    if (hour == 0)
        hour = 12;
    if (hour > 12) {
        hour -= 12;
        suffix = "p";
    }
    return FormatC("%-12s %8s %02d-%02d-%02d %02d:%02d%s %s", entry.Name.c_str(),
                   FormatC("%u", static_cast<std::uint32_t>(entry.Size)).c_str(), month, day, year, hour, minute,
                   suffix, path.c_str());
}

int SearchDirectory(const std::string& fileSpec, const TWalkSink& sink)
{
    TWalk walk{fileSpec, sink};
    walk.Directory(0); // device 0 holds nothing: the start is looked at as a mount point
    return walk.Found;
}
