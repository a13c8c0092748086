// Directory search: find first with a pattern and an attribute mask, then find
// next until it fails. Each record holds its own search, so searches nest.
// Plain files are always found; hidden files and directories only when their
// bits are in the mask. "*.*" matches every name, also one without a point.
#pragma once

#include "platform/dos/dos_stamp.h"

#include <cstdint>
#include <sys/stat.h>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

enum : unsigned {
    FA_RDONLY = 0x01,
    FA_HIDDEN = 0x02,
    FA_SYSTEM = 0x04,
    FA_LABEL = 0x08,
    FA_DIREC = 0x10,
    FA_ARCH = 0x20,
};

struct TFindEntry {
    std::string Name;            // the host name as it is
    std::uint8_t Attrib = 0;
    std::uint16_t Time = 0;
    std::uint16_t Date = 0;
    std::int32_t Size = 0;       // files over 2 GiB read as 2 GiB - 1
    bool IsLink = false;         // reached through a symbolic link
};

// Full: every match with every field of the record. Subdirectories: only the
// subdirectories among the matches (never a symbolic link), with their name and
// attributes but no stamp or size, taking a directory just searched as it was
// then: what a walk of a tree needs, without reading every entry.
enum class TFindDetail { Full, Subdirectories };

class TFindRecord : public TFindEntry {
  public:
    unsigned long DirectoryDevice = 0; // the device that holds the directory searched

  private:
    friend int FindFirst(const std::string&, unsigned, TFindRecord&, TFindDetail);
    friend int FindNext(TFindRecord&);
    std::vector<TFindEntry> Found;
    std::size_t Next = 0;
};

// 0 and the first match in record, or -1 when nothing matches.
int FindFirst(const std::string& pattern, unsigned attrib, TFindRecord& record,
              TFindDetail detail = TFindDetail::Full);
// 0 and the next match, or -1 when the search is done.
int FindNext(TFindRecord& record);

// DOS wildcard match without regard to case: "*" any run, "?" one character;
// "NAME.*" also matches "NAME", "NAME." matches only names without a point.
bool WildcardMatch(const std::string& pattern, std::string_view name);

// The file a resolved path names, as a search with that attribute mask would
// find it; false when such a search would find nothing.
bool FindResolved(const struct TResolvedPath& path, unsigned attrib, TFindEntry& entry);

// Attributes and stamp of a host file; false when it cannot be read. linkInfo,
// when given, is what lstat has said of it already.
bool DescribeHostFile(const std::string& hostPath, TFindEntry& entry, const struct stat* linkInfo = nullptr);

} // namespace dos
