#include "platform/ui/list_rules.h"

#include "platform/dos/dos_find.h"
#include "platform/dos/dos_paths.h"

#include <algorithm>
#include <cctype>

namespace {

} // namespace

// The fold is done byte by byte with std::tolower, so only single-byte letters change case.
std::string FoldedListKey(const std::string& text)
{
    std::string folded = text;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The result is the index of the first item whose folded key is greater, which puts text after
// equal items. For {"apple","Banana","cherry"}, "banana" gives 2. It is a sorted position only
// when the items are already in folded order.
int SortedInsertIndex(const std::vector<std::string>& items, const std::string& text)
{
    const std::string key = FoldedListKey(text);
    const auto at = std::find_if(items.begin(), items.end(),
                                 [&](const std::string& item) { return FoldedListKey(item) > key; });
    return static_cast<int>(at - items.begin());
}

int FindListItem(const std::vector<std::string>& items, int start, const std::string& text, bool exact)
{
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return LB_ERR;
    const std::string key = FoldedListKey(text);
    // A start of -1 or one past the end begins at item 0.
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    // The search wraps round, so each item is tried once, start itself last. With 3 items and
    // start 1, the order is 2, 0, 1. An empty text matches the first item tried when exact is
    // false.
    for (int step = 0; step < count; ++step) {
        const int i = (first + step) % count;
        const std::string item = FoldedListKey(items[static_cast<std::size_t>(i)]);
        if (exact ? item == key : item.compare(0, key.size(), key) == 0)
            return i;
    }
    return LB_ERR;
}

std::vector<std::string> DirectoryListing(const std::string& pattern, unsigned attrib)
{
    std::vector<std::string> entries;
    // The mask keeps only the low byte, less the volume-label bit, so DDL_DRIVES never reaches
    // FindFirst.
    const unsigned fileMask = attrib & 0xFF & ~static_cast<unsigned>(dos::FA_LABEL);
    dos::TFindRecord record;
    for (int found = dos::FindFirst(pattern, fileMask, record); found == 0; found = dos::FindNext(record)) {
        const bool directory = record.Attrib & dos::FA_DIREC;
        // "." is skipped but ".." is kept, and it shows as "[..]".
        if (record.Name == ".")
            continue;
        if (directory)
            entries.push_back("[" + record.Name + "]");
        else
            entries.push_back(record.Name);
    }
    if (attrib & DDL_DRIVES)
        for (const dos::TDrive& drive : dos::Drives())
            entries.push_back(std::string("[-") + static_cast<char>(std::tolower(drive.Letter)) + "-]");
    return entries;
}
