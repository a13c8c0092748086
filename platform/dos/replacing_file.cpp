/*
 * Writes a file under a temporary name in the target's directory, and Commit renames it over the
 * target. With newInPlace, a target that does not exist yet is written under its own name. Open
 * must come first, and Commit or Discard ends the write; the destructor discards whatever was not
 * committed. A successful Commit tells the host-name cache of the name.
 */
#include "platform/dos/replacing_file.h"

#include "platform/dos/host_names.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

mode_t CreationMode()
{
    // umask can be read only by setting it, so it is set to 0, restored at once, and the result is
    // computed a single time. With mask 022 the result is 0644.
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

} // namespace

TReplacingFile::~TReplacingFile() { Discard(); }

bool TReplacingFile::Open(const std::string& hostTarget, bool newInPlace)
{
    Discard();
    TargetPath = hostTarget;
    if (newInPlace) {
        // O_EXCL makes this fail with EEXIST when the file exists. That case then takes the
        // temporary route, so the old contents survive until Commit.
        Fd = open(TargetPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd >= 0) {
            // TempPath equal to TargetPath marks the in-place case: Commit skips the rename, and
            // Discard unlinks the new target itself.
            TempPath = TargetPath;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    // Writing through a symbolic link changes the file it points to.
    struct stat existing{};
    bool exists = lstat(TargetPath.c_str(), &existing) == 0;
    if (exists && S_ISLNK(existing.st_mode)) {
        char real[PATH_MAX];
        // realpath follows the whole chain of links, so the rename lands on the final file and the
        // link itself stays.
        if (realpath(hostTarget.c_str(), real) != nullptr)
            TargetPath = real;
        exists = stat(TargetPath.c_str(), &existing) == 0;
    }
    // A directory, or an existing file the real user may not write, refuses the open before any
    // temporary file is made.
    if (exists && (S_ISDIR(existing.st_mode) || access(TargetPath.c_str(), W_OK) != 0))
        return false;

    const auto slash = TargetPath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : TargetPath.substr(0, slash + 1);
    const std::string name = TargetPath.substr(slash + 1);
    // The temporary file sits beside the target so the rename stays within one file system.
    // "/x/set.ini" gives "/x/.set.ini.tc-" plus six characters that mkostemp picks.
    std::string temp = dir + "." + name + ".tc-XXXXXX";
    Fd = mkostemp(temp.data(), O_CLOEXEC);
    if (Fd < 0)
        return false;
    TempPath = temp;
    if (exists) {
        // mkostemp creates the file as 0600, so the old file's bits are copied in their place,
        // setuid, setgid and sticky included.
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
    const bool inPlace = TempPath == TargetPath;
    // Any failure removes the temporary file (in the in-place case, the new target itself) and
    // leaves Fd closed, so a later Discard has nothing left to do.
    if (!written || !closed || (!inPlace && rename(TempPath.c_str(), TargetPath.c_str()) != 0)) {
        unlink(TempPath.c_str());
        TempPath.clear();
        return false;
    }
    TempPath.clear();
    NoteNameCreated(TargetPath);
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
