/*
 * Exercises the DOS-style directory search over a temporary tree: wildcard matching, attribute
 * masks, the fields a search record receives, and packed DOS date and time stamps. A search starts
 * with FindFirst, which returns 0 on a match and -1 otherwise, and continues with FindNext on the
 * same record until it stops returning 0. Each search keeps its position in its own record, so
 * searches can nest.
 */
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_paths.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class DosFindTest : public TTempWorld {
  protected:
    // Collects every name one search yields, in the order the search returns them.
    std::vector<std::string> Find(const std::string& pattern, unsigned mask)
    {
        std::vector<std::string> names;
        dos::TFindRecord record;
        for (int done = dos::FindFirst(pattern, mask, record); done == 0; done = dos::FindNext(record))
            names.push_back(record.Name);
        return names;
    }
};

using Names = std::vector<std::string>;

TEST(WildcardMatch, DosRules)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Matching ignores case. *.* and BOOK.* also match names with no dot, *. matches only names
    // without an extension, and ? stands for exactly one character, so BOK.DOC fails B?OK.DOC.
    const Case cases[] = {
        {"*.*", "README", true},      {"*.*", "a.b.c", true},        {"*", "x.txt", true},
        {"*.TXT", "notes.txt", true}, {"*.TXT", "notes.doc", false}, {"BOOK.*", "book", true},
        {"BOOK.*", "book.doc", true}, {"BOOK.*", "books", false},    {"B?OK.DOC", "BOOK.DOC", true},
        {"B?OK.DOC", "BOK.DOC", false}, {"*.", "README", true},      {"*.", "a.txt", false},
        {"A*B", "AxxB", true},        {"A*B", "AxxC", false},        {"*OK*", "book.doc", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.pattern) + " ~ " + row.name);
        EXPECT_EQ(dos::WildcardMatch(row.pattern, row.name), row.matches);
    }
}

TEST_F(DosFindTest, MaskSelectsKindsAndPlainFilesAlwaysShow)
{
    WriteFile("DIR/a.txt", "abc");
    WriteFile("DIR/.hidden", "x");
    MakeDir("DIR/Sub");
    // A zero mask shows only plain files, and a leading dot counts as hidden, so .hidden needs its
    // bit. Adding the directory bit brings in . and .. as well as Sub. The expected lists are in
    // byte order, so Sub comes before a.txt.
    EXPECT_EQ(Find("\\DIR\\*.*", 0), (Names{"a.txt"}));
    EXPECT_EQ(Find("\\DIR\\*.*", dos::FA_DIREC), (Names{".", "..", "Sub", "a.txt"}));
    EXPECT_EQ(Find("\\DIR\\*.*", dos::FA_HIDDEN), (Names{".hidden", "a.txt"}));
    EXPECT_EQ(Find("\\DIR\\*.TXT", 0x37), (Names{"a.txt"}));
}

TEST_F(DosFindTest, RootHasNoDotEntries)
{
    MakeDir("Sub");
    // The drive root lists no . or .. entries; WINDOWS is already present in the test world.
    EXPECT_EQ(Find("C:\\*.*", dos::FA_DIREC), (Names{"Sub", "WINDOWS"}));
}

TEST_F(DosFindTest, MissingDirectoryOrNoMatchFails)
{
    dos::TFindRecord record;
    EXPECT_EQ(dos::FindFirst("\\NOPE\\*.*", 0x37, record), -1);
    EXPECT_EQ(dos::FindFirst("\\*.XYZ", 0x37, record), -1);
}

TEST_F(DosFindTest, RecordHoldsSizeAttributesAndStamp)
{
    WriteFile("f.bin", std::string(1234, 'x'));
    std::tm local{};
    local.tm_year = 1994 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 17;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 31;
    local.tm_isdst = -1;
    SetMTime("f.bin", std::mktime(&local));

    dos::TFindRecord record;
    ASSERT_EQ(dos::FindFirst("F.BIN", 0, record), 0);
    EXPECT_EQ(record.Name, "f.bin");
    EXPECT_EQ(record.Size, 1234);
    EXPECT_EQ(record.Attrib & dos::FA_ARCH, dos::FA_ARCH);
    // DOS dates pack (year − 1980) << 9 | month << 5 | day, so 17 June 1994 is 14, 6, 17; tm_mon 5
    // is June because tm_mon counts from 0. Times count seconds in two-second units, so 13:45:31
    // gives 15.
    EXPECT_EQ(record.Date, (14 << 9) | (6 << 5) | 17);
    EXPECT_EQ(record.Time, (13 << 11) | (45 << 5) | 15);
}

TEST_F(DosFindTest, DatesBefore1980ReadAsItsFirstDay)
{
    WriteFile("old", "x");
    // 365 days past the epoch falls in 1971, before the DOS range, so the date reads as 1 January
    // 1980 with a zero time.
    SetMTime("old", 86400 * 365);
    dos::TFindRecord record;
    ASSERT_EQ(dos::FindFirst("OLD", 0, record), 0);
    EXPECT_EQ(record.Date, (0 << 9) | (1 << 5) | 1);
    EXPECT_EQ(record.Time, 0);
}

TEST_F(DosFindTest, ReadOnlyFileHasItsBit)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    WriteFile("ro.txt", "x");
    chmod(Host("ro.txt").c_str(), 0444);
    dos::TFindRecord record;
    ASSERT_EQ(dos::FindFirst("RO.TXT", 0, record), 0);
    EXPECT_EQ(record.Attrib & dos::FA_RDONLY, dos::FA_RDONLY);
}

TEST_F(DosFindTest, SearchesNestWithTheirOwnRecords)
{
    WriteFile("A/1", "");
    WriteFile("A/2", "");
    WriteFile("B/3", "");
    std::vector<std::string> seen;
    dos::TFindRecord outer;
    for (int o = dos::FindFirst("\\*.*", dos::FA_DIREC, outer); o == 0; o = dos::FindNext(outer)) {
        // Skipping WINDOWS keeps the result to the directories made here.
        if (outer.Name == "WINDOWS")
            continue;
        // A fresh record for each inner search leaves the outer search's position untouched.
        dos::TFindRecord inner;
        for (int i = dos::FindFirst("\\" + outer.Name + "\\*.*", 0, inner); i == 0;
             i = dos::FindNext(inner))
            seen.push_back(outer.Name + "/" + inner.Name);
    }
    EXPECT_EQ(seen, (Names{"A/1", "A/2", "B/3"}));
}

TEST_F(DosFindTest, SymbolicLinksAreMarked)
{
    MakeDir("real");
    ASSERT_EQ(symlink(Host("real").c_str(), Host("link").c_str()), 0);
    dos::TFindRecord record;
    ASSERT_EQ(dos::FindFirst("LINK", dos::FA_DIREC, record), 0);
    // A link to a directory is flagged and still carries the directory bit, so its attributes come
    // from the target.
    EXPECT_TRUE(record.IsLink);
    EXPECT_EQ(record.Attrib & dos::FA_DIREC, dos::FA_DIREC);
}

TEST(DosStamp, RoundTripsThroughLocalTime)
{
    // 29 February 2000 at 23:59:58 is year 20 after 1980, with 29 two-second units for 58 seconds,
    // so a leap day crosses both conversions.
    const dos::TDosStamp stamp{static_cast<std::uint16_t>((20 << 9) | (2 << 5) | 29),
                               static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29)};
    EXPECT_EQ(dos::StampFromTime(dos::TimeFromStamp(stamp)), stamp);
}

} // namespace
