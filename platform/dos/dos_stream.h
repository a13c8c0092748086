// File streams on DOS paths, in text mode ("r", "w", "w+": a line feed is written
// as CR LF, a CR is dropped on reading and byte 26 ends the data) or binary mode
// ("rb", "wb", "w+b"). Every write mode replaces the file whole: the new bytes
// reach the file's name only at Close, and only when every write succeeded.
#pragma once

#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stamp.h"
#include "platform/dos/replacing_file.h"

#include <cstdint>
#include <memory>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace dos {

class TDosStream {
  public:
    // Nothing when the file cannot be opened in that mode.
    static std::unique_ptr<TDosStream> Open(const std::string& dosPath, const std::string& mode);
    // newInPlace: see TReplacingFile::Open.
    static std::unique_ptr<TDosStream> Open(const TResolvedPath& path, const std::string& mode,
                                            bool newInPlace = false);
    ~TDosStream(); // closes, as Close does
    TDosStream(const TDosStream&) = delete;
    TDosStream& operator=(const TDosStream&) = delete;

    // Whole items, as fread: a short read still leaves its bytes in buffer.
    std::size_t Read(void* buffer, std::size_t size, std::size_t count);
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count);
    bool Seek(std::int64_t offset); // from the start
    std::int64_t Length() const; // of the open file, as filelength

    // Straight to the handle, without translation: bytes moved, or -1.
    long ReadHandle(void* buffer, std::size_t size);
    long WriteHandle(const void* buffer, std::size_t size);
    int Handle() const { return Fd; }
    // What fstat said of a file opened for reading.
    const struct stat& OpenedInfo() const { return Info; }

    bool GetFTime(TDosStamp& stamp) const;
    bool SetFTime(TDosStamp stamp);

    // A write mode commits here: false when a write failed or the file could
    // not replace the old one (which then stays as it was).
    bool Close();
    // A write mode leaves the old file as it was.
    void Abandon();
    // A write mode commits at Close without waiting for the disk, as cp does.
    void SkipFlushOnClose() { FlushOnClose = false; }

  private:
    TDosStream() = default;
    bool FillTextBuffer();

    int Fd = -1;
    bool Text = false;
    bool Writing = false;
    bool WriteFailed = false;
    bool TextEnded = false;
    bool FlushOnClose = true;
    std::vector<char> Pending; // text mode: raw bytes read ahead
    std::size_t PendingAt = 0;
    TReplacingFile Replacement;
    struct stat Info{};
};

// DOS existence test (mode 0): 0 when a file or directory of that name exists, else -1.
int Access(const std::string& dosPath, int mode);
int MkDir(const std::string& dosPath);
int RmDir(const std::string& dosPath);     // fails when not empty
int Unlink(const std::string& dosPath);    // never removes a directory
int Rename(const std::string& from, const std::string& to); // fails when 'to' exists

} // namespace dos
