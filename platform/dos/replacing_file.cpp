#include "platform/dos/replacing_file.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

mode_t CreationMode()
{
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

// The file that writing through hostTarget would change: a link's final target.
std::string RealTarget(const std::string& hostTarget)
{
    char buffer[PATH_MAX];
    struct stat link{};
    if (lstat(hostTarget.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
        realpath(hostTarget.c_str(), buffer) != nullptr)
        return buffer;
    return hostTarget;
}

} // namespace

TReplacingFile::~TReplacingFile() { Discard(); }

bool TReplacingFile::Open(const std::string& hostTarget)
{
    Discard();
    TargetPath = RealTarget(hostTarget);
    struct stat existing{};
    const bool exists = stat(TargetPath.c_str(), &existing) == 0;
    if (exists && (S_ISDIR(existing.st_mode) || access(TargetPath.c_str(), W_OK) != 0))
        return false;

    const auto slash = TargetPath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : TargetPath.substr(0, slash + 1);
    const std::string name = TargetPath.substr(slash + 1);
    std::string temp = dir + "." + name + ".tc-XXXXXX";
    Fd = mkostemp(temp.data(), O_CLOEXEC);
    if (Fd < 0)
        return false;
    TempPath = temp;
    if (exists) {
        fchmod(Fd, existing.st_mode & 07777);
        if (fchown(Fd, existing.st_uid, existing.st_gid) != 0) {
            // Only a privileged user may give the file away; keeping ours is fine.
        }
    } else {
        fchmod(Fd, CreationMode());
    }
    return true;
}

bool TReplacingFile::Commit(bool flush)
{
    if (Fd < 0)
        return false;
    const bool written = !flush || fsync(Fd) == 0;
    const bool closed = close(Fd) == 0;
    Fd = -1;
    if (!written || !closed || rename(TempPath.c_str(), TargetPath.c_str()) != 0) {
        unlink(TempPath.c_str());
        TempPath.clear();
        return false;
    }
    TempPath.clear();
    return true;
}

void TReplacingFile::Discard()
{
    if (Fd >= 0)
        close(Fd);
    Fd = -1;
    if (!TempPath.empty())
        unlink(TempPath.c_str());
    TempPath.clear();
}

} // namespace dos
