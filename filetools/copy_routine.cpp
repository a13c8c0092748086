/*
 * Copies one file's bytes from an opened source stream to a target stream and maps each way it can
 * fail to a TCopyResult. CopyWithStamp opens both ends and refuses a target that has the source's
 * device and inode. It then lets CopyInKernel move the bytes with copy_file_range; when the file
 * systems refuse, CopyInChunks carries on through the caller's buffer from the count the kernel
 * already copied. The source's modification time is set on the target only after every byte is
 * written, and the target is closed only on success, otherwise abandoned.
 */
#include "filetools/copy_routine.h"

#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stream.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class TKernelCopy { Done, Unsupported, ReadFailed, WriteFailed };

// Moves the bytes inside the kernel; Unsupported before the first byte when the
// file systems cannot, so the chunk loop takes over from `copied`.
TKernelCopy CopyInKernel(int from, int to, std::int64_t length, std::int64_t& copied)
{
    copied = 0;
    while (copied < length) {
        // Each request is capped at 1 << 30 bytes, so a 3 GiB file takes at least three calls; a
        // short call just loops again from the new count.
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length - copied, 1 << 30));
        const ssize_t done = copy_file_range(from, nullptr, to, nullptr, want, 0);
        if (done < 0 && errno == EINTR)
            continue;
        // These errors mean the kernel cannot copy between these two descriptors, so the caller
        // falls back to the chunk loop, starting from `copied`.
        if (done < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                         errno == EOPNOTSUPP || errno == EBADF))
            return TKernelCopy::Unsupported;
        if (done < 0)
            return errno == EIO ? TKernelCopy::ReadFailed : TKernelCopy::WriteFailed;
        if (done == 0)
            return TKernelCopy::ReadFailed; // the source ended before its length
        copied += done;
    }
    return TKernelCopy::Done;
}

bool SameFile(const struct stat& source, const dos::TResolvedPath& target)
{
    // The target counts as the source only when it exists and has the source's device and inode,
    // so a second name for the same file is caught too.
    struct stat info{};
    return target.Exists && stat(target.Host.c_str(), &info) == 0 && source.st_dev == info.st_dev &&
           source.st_ino == info.st_ino;
}

// The exact modification time, so the two DOS stamps read equal.
bool CopyStamp(const struct stat& source, dos::TDosStream& target)
{
    const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    return futimens(target.Handle(), times) == 0;
}

} // namespace

bool TCopyBuffer::Allocate()
{
    // The block is allocated once and kept, so later calls reuse it; nothrow turns a failed
    // allocation into a null block instead of an exception.
    if (!Block)
        Block.reset(new (std::nothrow) char[kSize]());
    return Block != nullptr;
}

std::string CopyResultText(TCopyResult result)
{
    switch (result) {
    case TCopyResult::Copied:
        return {};
    case TCopyResult::NoMemory:
        return "Can't Allocate Memory";
    case TCopyResult::SourceOpenFailed:
        return "Unable to open source file";
    case TCopyResult::TargetOpenFailed:
        return "Unable to open target file";
    case TCopyResult::SameFile:
        return "Source and target are the same file";
    case TCopyResult::ReadFailed:
        return "Unable to read source file";
    case TCopyResult::WriteFailed:
        return "Unable to write target file";
    }
    return {};
}

TChunkCopy CopyInChunks(dos::TDosStream& source, dos::TDosStream& target, std::int64_t length,
                        TCopyBuffer& buffer, std::int64_t from)
{
    TChunkCopy result;
    std::int64_t offset = from;
    // The first chunk is the whole rest when that is shorter than the block. For a length of 70000
    // from 0, the chunks are 32767 at 0, 32767 at 32767 and 4466 at 65534: three passes, with
    // LastChunk 4466.
    auto chunk = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(TCopyBuffer::kSize), length - offset));
    do {
        ++result.Passes;
        result.LastChunk = chunk;
        source.Seek(offset);
        std::size_t got = 0;
        // A read may return fewer bytes than asked, so it is repeated until the chunk is full;
        // zero or an error leaves it short.
        while (got < chunk) {
            const long n = source.ReadHandle(buffer.Data() + got, chunk - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got != chunk) {
            // A short read clears ReadOk, while a failed write leaves it set; CopyWithStamp tells
            // the two failures apart by it.
            result.Ok = result.ReadOk = false;
            return result;
        }
        offset += static_cast<std::int64_t>(chunk);
        target.Seek(offset - static_cast<std::int64_t>(chunk));
        if (target.WriteHandle(buffer.Data(), chunk) != static_cast<long>(chunk)) {
            result.Ok = false;
            return result;
        }
        // Shrinks the next chunk to what is left; at the end that is zero, which stops the loop.
        if (offset + static_cast<std::int64_t>(chunk) > length)
            chunk = static_cast<std::size_t>(length - offset);
    } while (chunk != 0);
    return result;
}

TCopyResult CopyWithStamp(const std::string& dosSource, const std::string& dosTarget,
                          TCopyBuffer& buffer)
{
    if (!buffer.Allocated())
        return TCopyResult::NoMemory;
    auto source = dos::TDosStream::Open(dosSource, "rb");
    if (!source)
        return TCopyResult::SourceOpenFailed;
    const struct stat& sourceInfo = source->OpenedInfo();
    const auto targetPath = dos::Resolve(dosTarget);
    if (targetPath && SameFile(sourceInfo, *targetPath))
        return TCopyResult::SameFile;
    // A new target is written under its own name: until its stamp is set at the
    // end it carries the copy's time, so a half copy never passes as up to date.
    auto target = targetPath ? dos::TDosStream::Open(*targetPath, "wb", true) : nullptr;
    if (!target)
        return TCopyResult::TargetOpenFailed;
    target->SkipFlushOnClose();

    const std::int64_t length = sourceInfo.st_size;
    std::int64_t copied = 0;
    TCopyResult result = TCopyResult::Copied;
    // copied comes back filled even when the kernel gives up part way, so the chunk loop skips the
    // bytes already written.
    switch (CopyInKernel(source->Handle(), target->Handle(), length, copied)) {
    case TKernelCopy::Done:
        break;
    case TKernelCopy::Unsupported: {
        const TChunkCopy chunks = CopyInChunks(*source, *target, length, buffer, copied);
        if (!chunks.Ok)
            result = chunks.ReadOk ? TCopyResult::WriteFailed : TCopyResult::ReadFailed;
        break;
    }
    case TKernelCopy::ReadFailed:
        result = TCopyResult::ReadFailed;
        break;
    case TKernelCopy::WriteFailed:
        result = TCopyResult::WriteFailed;
        break;
    }
    // The stamp is set only after a full copy; failing to set it counts as a write failure.
    if (result == TCopyResult::Copied && !CopyStamp(sourceInfo, *target))
        result = TCopyResult::WriteFailed;
    source->Close();
    // The source is closed either way; a failed copy abandons the target, and a successful one
    // still fails if closing the target fails.
    if (result != TCopyResult::Copied) {
        target->Abandon();
        return result;
    }
    return target->Close() ? TCopyResult::Copied : TCopyResult::WriteFailed;
}
