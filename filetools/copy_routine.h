// The one way the file tools copy a file: byte for byte into a temporary file
// beside the target, the source's stamp set after the last write, then renamed
// over the target. A failed copy leaves the old target as it was; a target that
// is the source itself is refused. No messages here: the callers show them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dos {
class TDosStream;
}

// The 32,767-byte block a copy moves its bytes through (0x7FFF, not 32,768).
// The file maintenance window allocates one per copy, a backup run one per run.
class TCopyBuffer {
  public:
    static constexpr std::size_t kSize = 0x7FFF;
    bool Allocate(); // false when the memory cannot be had
    bool Allocated() const { return Block != nullptr; }
    char* Data() { return Block.get(); }

  private:
    std::unique_ptr<char[]> Block;
};

enum class TCopyResult {
    Copied,
    NoMemory,         // the buffer was not allocated
    SourceOpenFailed,
    TargetOpenFailed, // nothing was created
    SameFile,         // the target names the source; nothing was touched
    ReadFailed,       // the old target stays as it was
    WriteFailed,      // the old target stays as it was
};

// The text of a failure's message box; empty for Copied.
std::string CopyResultText(TCopyResult result);

// Copies dosSource to dosTarget (DOS paths, full or relative to the current
// drive and directory) through buffer, using the kernel's copy where it can.
TCopyResult CopyWithStamp(const std::string& dosSource, const std::string& dosTarget,
                          TCopyBuffer& buffer);

// The chunk loop: reads and writes chunks of at most 32,767 bytes through the
// buffer, each at its offset, from offset `from` to length.
struct TChunkCopy {
    bool Ok = true;
    bool ReadOk = true;
    int Passes = 0;            // a 0-byte copy still makes one empty pass
    std::size_t LastChunk = 0;
};
TChunkCopy CopyInChunks(dos::TDosStream& source, dos::TDosStream& target, std::int64_t length,
                        TCopyBuffer& buffer, std::int64_t from = 0);
