/*
 * Opens files by DOS path. Reads go straight through a descriptor, while writes go through the
 * Replacement member, whose Commit at close or Discard after a failed write decides whether the
 * file changes. Text mode, meaning any mode without "b", drops carriage returns and stops at byte
 * 26 (Ctrl-Z) when reading, and puts a carriage return before each line feed when writing. The
 * free functions resolve the DOS path first, then call the host, and report names they create or
 * remove through NoteNameCreated and NoteNameRemoved.
 */
#include "platform/dos/dos_stream.h"

#include "platform/dos/dos_paths.h"
#include "platform/dos/host_names.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

constexpr char kEndOfFile = 26;
// Text reads fetch this many bytes per read from the descriptor.
constexpr std::size_t kTextChunk = 4096;

// Interrupted writes are retried and partial writes continue from where they stopped; any other
// error or a zero-byte write fails.
bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool RenameNoReplace(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the rename fail atomically when the target exists.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    struct stat info{};
    // EINVAL means the file system lacks the flag; only then is a plain rename tried, and only
    // while the target is missing.
    if (errno != EINVAL || lstat(to.c_str(), &info) == 0)
        return false;
    // A file system without RENAME_NOREPLACE: the test above is the best we have.
    return rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::unique_ptr<TDosStream> TDosStream::Open(const std::string& dosPath, const std::string& mode)
{
    // A file that opens as written is the one Resolve would find (an exact name wins).
    if (!mode.empty() && mode[0] == 'r') {
        // A read first tries the path as written, so a file with its exact name opens without
        // Resolve's case search. Only ENOENT falls through to that search.
        if (const auto spelled = SpellOut(dosPath)) {
            auto stream = Open(*spelled, mode);
            if (stream || errno != ENOENT)
                return stream;
        }
    }
    const auto path = Resolve(dosPath);
    return path ? Open(*path, mode) : nullptr;
}

std::unique_ptr<TDosStream> TDosStream::Open(const TResolvedPath& path, const std::string& mode,
                                             bool newInPlace)
{
    // Only modes starting with "r" or "w" are accepted; "a" gives null.
    if (mode.empty() || (mode[0] != 'r' && mode[0] != 'w'))
        return nullptr;
    std::unique_ptr<TDosStream> stream(new TDosStream);
    stream->Text = mode.find('b') == std::string::npos;
    stream->Writing = mode[0] == 'w';
    if (stream->Writing) {
        // A write never opens the host file itself; the Replacement object owns the descriptor,
        // and newInPlace is passed on to it.
        if (!stream->Replacement.Open(path.Host, newInPlace))
            return nullptr;
        stream->Fd = stream->Replacement.Handle();
        return stream;
    }
    // "r+" opens read-write, but Writing stays false, so its writes go straight to the file.
    const int flags = (mode.find('+') != std::string::npos ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    stream->Fd = open(path.Host.c_str(), flags);
    if (stream->Fd < 0 || fstat(stream->Fd, &stream->Info) != 0)
        return nullptr;
    // On this failure the destructor still closes the descriptor, since Fd is already set.
    if (!S_ISREG(stream->Info.st_mode)) {
        errno = EISDIR; // no file of DOS
        return nullptr;
    }
    return stream;
}

TDosStream::~TDosStream() { Close(); }

bool TDosStream::FillTextBuffer()
{
    // Consumed bytes are dropped before up to 4096 more are appended. At end of file or on error
    // the function returns false with Pending unchanged.
    Pending.erase(Pending.begin(), Pending.begin() + static_cast<long>(PendingAt));
    PendingAt = 0;
    const std::size_t had = Pending.size();
    Pending.resize(had + kTextChunk);
    const long got = ReadHandle(Pending.data() + had, kTextChunk);
    Pending.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    return got > 0;
}

std::size_t TDosStream::Read(void* buffer, std::size_t size, std::size_t count)
{
    if (Fd < 0 || size == 0)
        return 0;
    // The result counts whole items: 10 bytes read with size 4 returns 2, though all 10 bytes are
    // in the buffer.
    const std::size_t wanted = size * count;
    char* out = static_cast<char*>(buffer);
    std::size_t have = 0;
    if (!Text) {
        while (have < wanted) {
            const long got = ReadHandle(out + have, wanted - have);
            if (got <= 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        return have / size;
    }
    // Every carriage return is dropped, not only one before a line feed. After Ctrl-Z, reads
    // return 0 until Seek.
    while (have < wanted && !TextEnded) {
        if (PendingAt == Pending.size() && !FillTextBuffer())
            break;
        const char c = Pending[PendingAt++];
        if (c == kEndOfFile)
            TextEnded = true;
        else if (c != '\r')
            out[have++] = c;
    }
    return have / size;
}

std::size_t TDosStream::Write(const void* buffer, std::size_t size, std::size_t count)
{
    if (Fd < 0 || size == 0)
        return 0;
    const char* in = static_cast<const char*>(buffer);
    const std::size_t total = size * count;
    bool ok = true;
    if (Text) {
        std::string translated;
        // One eighth is reserved for the carriage returns that line feeds add.
        translated.reserve(total + total / 8);
        for (std::size_t i = 0; i < total; ++i) {
            if (in[i] == '\n')
                translated.push_back('\r');
            translated.push_back(in[i]);
        }
        ok = WriteAll(Fd, translated.data(), translated.size());
    } else {
        ok = WriteAll(Fd, in, total);
    }
    if (!ok) {
        WriteFailed = true;
        return 0;
    }
    // Either every item is written and count is returned, or 0 is returned and WriteFailed is set.
    return count;
}

bool TDosStream::Seek(std::int64_t offset)
{
    // The text buffer and the Ctrl-Z state are cleared, so reading starts fresh at the absolute
    // offset.
    Pending.clear();
    PendingAt = 0;
    TextEnded = false;
    return Fd >= 0 && lseek(Fd, offset, SEEK_SET) == offset;
}

std::int64_t TDosStream::Length() const
{
    struct stat info{};
    return Fd >= 0 && fstat(Fd, &info) == 0 ? info.st_size : -1;
}

// Raw reads with no text translation, retried on EINTR: byte count, 0 at end, -1 on error.
long TDosStream::ReadHandle(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(Fd, buffer, size);
        if (got < 0 && errno == EINTR)
            continue;
        return static_cast<long>(got);
    }
}

// Raw writes with no translation; a failure marks the stream so Close discards the replacement.
long TDosStream::WriteHandle(const void* buffer, std::size_t size)
{
    if (!WriteAll(Fd, static_cast<const char*>(buffer), size)) {
        WriteFailed = true;
        return -1;
    }
    return static_cast<long>(size);
}

bool TDosStream::GetFTime(TDosStamp& stamp) const
{
    struct stat info{};
    if (Fd < 0 || fstat(Fd, &info) != 0)
        return false;
    stamp = StampFromTime(info.st_mtime);
    return true;
}

bool TDosStream::SetFTime(TDosStamp stamp)
{
    // UTIME_OMIT leaves the access time as it is; the modification time takes the stamp's whole
    // seconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {TimeFromStamp(stamp), 0}};
    return Fd >= 0 && futimens(Fd, times) == 0;
}

bool TDosStream::Close()
{
    if (Fd < 0)
        return false;
    if (!Writing) {
        const bool closed = close(Fd) == 0;
        Fd = -1;
        return closed;
    }
    // The descriptor of a writing stream belongs to Replacement and is not closed here; setting Fd
    // to -1 makes a second Close return false.
    Fd = -1;
    // Any failed write since opening discards the new contents, so the old file stays.
    if (WriteFailed) {
        Replacement.Discard();
        return false;
    }
    return Replacement.Commit(FlushOnClose);
}

void TDosStream::Abandon()
{
    // A writing stream is marked failed so Close discards it; a reading stream is just closed.
    if (Writing)
        WriteFailed = true;
    Close();
}

// The mode is ignored: 0 whenever the path resolves to something that exists.
int Access(const std::string& dosPath, int /*mode*/)
{
    const auto path = Resolve(dosPath);
    return path && path->Exists ? 0 : -1;
}

int MkDir(const std::string& dosPath)
{
    const auto path = Resolve(dosPath);
    // A name that exists in any letter case counts as taken. 0777 is further limited by the umask.
    if (!path || path->Exists || mkdir(path->Host.c_str(), 0777) != 0)
        return -1;
    NoteNameCreated(path->Host);
    return 0;
}

int RmDir(const std::string& dosPath)
{
    const auto path = Resolve(dosPath);
    // A drive root, with no components, is never removed.
    if (!path || !path->Exists || path->Components.empty() || rmdir(path->Host.c_str()) != 0)
        return -1;
    NoteNameRemoved(path->Host);
    return 0;
}

int Unlink(const std::string& dosPath)
{
    const auto path = Resolve(dosPath);
    struct stat info{};
    // lstat refuses a real directory but lets a link to one be removed as a link.
    if (!path || lstat(path->Host.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return -1;
    if (unlink(path->Host.c_str()) != 0)
        return -1;
    NoteNameRemoved(path->Host);
    return 0;
}

int Rename(const std::string& from, const std::string& to)
{
    const auto source = Resolve(from);
    const auto target = Resolve(to);
    if (!source || !source->Exists || !target || source->Components.empty())
        return -1;
    std::string targetHost = target->Host;
    if (target->Exists) {
        // The new name found the old file itself: only the case of its name changes.
        const std::string wanted = to.substr(to.find_last_of("\\/:") + 1);
        // An existing target is accepted only when it resolved to the source itself and the name
        // was typed differently. Renaming "readme.txt" to "README.TXT" changes only the case.
        if (target->Host != source->Host || wanted.empty() || wanted == source->Components.back())
            return -1;
        // The name as typed goes into the source's own host directory.
        targetHost = source->Host.substr(0, source->Host.find_last_of('/') + 1) + wanted;
    }
    if (!RenameNoReplace(source->Host, targetHost))
        return -1;
    NoteNameRemoved(source->Host);
    NoteNameRemoved(targetHost);
    return 0;
}

} // namespace dos
