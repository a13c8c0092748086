/*
 * Tests three list-box helpers. The first gives the insertion point that keeps a sorted list
 * ordered. The second finds an item by prefix or whole text. The third builds a directory listing
 * from a DOS search pattern and attribute mask.
 */
#include "platform/ui/list_rules.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

TEST(ListRules, SortedListsIgnoreCaseAndKeepEqualItemsInArrivalOrder)
{
    Items items;
    for (const char* text : {"beta", "Alpha", "[..]", "alpha", "Gamma", "[-c-]", "10"})
        items.insert(items.begin() + SortedInsertIndex(items, text), text);
    EXPECT_EQ(items, (Items{"10", "[-c-]", "[..]", "Alpha", "alpha", "beta", "Gamma"}));
}

TEST(ListRules, FindStringMatchesPrefixOrWholeTextFromAfterStart)
{
    const Items items{"DAILY.tcb", "daily2.tcb", "Weekly.tcb"};
    struct Case {
        const char* name;
        int start;
        const char* text;
        bool exact;
        int found;
    };
    // Start -1 searches from the top; otherwise the search begins after start, wraps round, and
    // reaches start itself last. Both prefix and exact matching ignore case.
    const Case cases[] = {
        {"prefix any case", -1, "daily", false, 0},
        {"starts after start", 0, "daily", false, 1},
        {"wraps round", 1, "daily", false, 0},
        {"start itself last", 2, "weekly", false, 2},
        {"exact whole text", -1, "daily2.TCB", true, 1},
        {"exact refuses a prefix", -1, "daily", true, LB_ERR},
        {"nothing", -1, "monthly", false, LB_ERR},
        {"empty text matches the first", -1, "", false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FindListItem(items, row.start, row.text, row.exact), row.found);
    }
    EXPECT_EQ(FindListItem({}, -1, "x", false), LB_ERR);
}

class DirectoryListingTest : public TTempWorld {};

TEST_F(DirectoryListingTest, FilesDirectoriesParentAndDrives)
{
    WriteFile("DATA/book.doc", "x");
    WriteFile("DATA/.hidden", "x");
    MakeDir("DATA/Sub");
    Items entries = DirectoryListing("\\DATA\\*.*", 0x4037);
    // Directories appear in brackets with [..] for the parent, . is left out, and drive entries
    // such as [-c-] follow the files. The second mask drops .hidden.
    EXPECT_EQ(entries, (Items{"[..]", ".hidden", "[Sub]", "book.doc", "[-c-]"})); // in search order
    entries = DirectoryListing("\\DATA\\*.*", 0x4010);
    EXPECT_EQ(entries, (Items{"[..]", "[Sub]", "book.doc", "[-c-]"}));
    // A missing directory yields no entries at all, not even drives.
    EXPECT_TRUE(DirectoryListing("\\NOPE\\*.*", 0x0010).empty());
}

} // namespace
