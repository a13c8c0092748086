// How the old list boxes ordered, searched and filled themselves, as plain
// functions over the items' texts (no window needed to test them).
//   sorted insert: without regard to case, after equal items;
//   LB_FINDSTRING: a prefix, without regard to case, from the item after
//   `start` round to `start` itself; LB_FINDSTRINGEXACT: the whole text.
#pragma once

#include <string>
#include <vector>

inline constexpr int LB_ERR = -1;

// Attribute flags of LB_DIR beyond the file attributes.
enum : unsigned { DDL_DRIVES = 0x4000 };

// The key by which sorted lists order their items: the text without regard to case.
std::string FoldedListKey(const std::string& text);
// Where a sorted list puts text.
int SortedInsertIndex(const std::vector<std::string>& items, const std::string& text);
// LB_FINDSTRING (exact false) or LB_FINDSTRINGEXACT (exact true); LB_ERR when none.
int FindListItem(const std::vector<std::string>& items, int start, const std::string& text, bool exact);
// The entries LB_DIR adds for a DOS pattern: file names, "[name]" for
// directories (with "[..]"), "[-c-]" for each drive. Nothing for a bad pattern.
std::vector<std::string> DirectoryListing(const std::string& pattern, unsigned attrib);
