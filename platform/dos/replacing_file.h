// A file written whole that replaces its target only when it is complete:
// the bytes go into a temporary file beside the target, and Commit renames it
// over the target. A crash, a full disk or Discard leaves the old target as it was.
// It keeps what "wb" would keep of an existing target: its permission bits,
// its owner where allowed, and a symbolic link (the file it points to is replaced).
#pragma once

#include <string>

namespace dos {

class TReplacingFile {
  public:
    TReplacingFile() = default;
    ~TReplacingFile(); // discards what was not committed
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    // False, with nothing created, when the target could not be opened for
    // writing: its directory is missing, it is a directory, or it is read-only.
    // newInPlace: a target that does not exist yet is written under its own name
    // (there is no old file to keep; Discard removes it). A file copy wants this,
    // since it saves two directory changes a file; the program's own files do not.
    bool Open(const std::string& hostTarget, bool newInPlace = false);
    int Handle() const { return Fd; }
    // Renames the temporary file over the target; false (and nothing changed) on
    // failure. flush waits for the bytes to reach the disk first, as the settings
    // and scripts want; a file copy does without, as cp does.
    bool Commit(bool flush = true);
    void Discard();

  private:
    int Fd = -1;
    std::string TempPath;
    std::string TargetPath;
};

} // namespace dos
