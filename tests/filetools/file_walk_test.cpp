/*
 * Checks how a copy destination turns into a target path, how FoundLine lays out a found file, and
 * how SearchDirectory walks a temporary world. Walk reduces each line passed to the sink to its
 * 12-character name column and its last field, the directory, and can return the count
 * SearchDirectory gives. The walk cases cover the order of visits, hidden files, links, unreadable
 * and unenterable directories, and pseudo file systems.
 */
#include "filetools/copy_target.h"
#include "filetools/file_walk.h"
#include "platform/dos/dos_paths.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(CopyTargetPath, DestinationRules)
{
    // A bare drive or any destination with a backslash is a directory and gets the name, with a
    // backslash added when needed; a name without one, even after a drive letter, is the target
    // itself.
    const std::tuple<const char*, const char*> cases[] = {
        {"A:", "A:\\BOOK.DOC"},           {"D:\\TMP", "D:\\TMP\\BOOK.DOC"},
        {"D:\\TMP\\", "D:\\TMP\\BOOK.DOC"}, {"NEW.TXT", "NEW.TXT"},
        {"D:NEW.TXT", "D:NEW.TXT"},       {"D:\\TMP\\NEW.TXT", "D:\\TMP\\NEW.TXT\\BOOK.DOC"},
    };
    for (const auto& [destination, target] : cases) {
        SCOPED_TRACE(destination);
        EXPECT_EQ(CopyTargetPath(destination, "BOOK.DOC"), target);
    }
}

dos::TFindEntry Entry(const char* name, int size, int year, int month, int day, int hour, int minute)
{
    dos::TFindEntry entry;
    entry.Name = name;
    entry.Size = size;
    // DOS packing: years since 1980 from bit 9, month from bit 5 and day in the low bits; for
    // example 1993-03-05 is (13 << 9) | (3 << 5) | 5. Seconds are left at zero.
    entry.Date = static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
    entry.Time = static_cast<std::uint16_t>((hour << 11) | (minute << 5));
    return entry;
}

TEST(FoundLine, FormatAndTwelveHourClock)
{
    // The name is padded to 12 columns and the size is right-aligned in 8 columns, so the date
    // starts at column 22 and substr(22) skips the name and size columns.
    EXPECT_EQ(FoundLine(Entry("AUTOEXEC.BAT", 1234, 1993, 3, 5, 14, 7), "D:\\"),
              "AUTOEXEC.BAT     1234 03-05-93 02:07p D:\\");
    EXPECT_EQ(FoundLine(Entry("a", 0, 1999, 12, 31, 23, 59), "C:\\X").substr(22), "12-31-99 11:59p C:\\X");
    // The year is shown as years since 1900, so 2000 gives "100". Hour 0 shows as 12a and hour 12
    // as 12p.
    EXPECT_EQ(FoundLine(Entry("a", 0, 2000, 1, 1, 0, 0), "C:\\").substr(22), "01-01-100 12:00a C:\\");
    EXPECT_EQ(FoundLine(Entry("a", 0, 2003, 6, 7, 0, 5), "C:\\").substr(22), "06-07-103 12:05a C:\\");
    EXPECT_EQ(FoundLine(Entry("a", 0, 2003, 6, 7, 12, 30), "C:\\").substr(22), "06-07-103 12:30p C:\\");
    // A name longer than 12 characters and a 9-digit size widen their fields, each still followed
    // by one space, rather than being cut.
    EXPECT_EQ(FoundLine(Entry("a.long.name.txt", 123456789, 1993, 3, 5, 9, 0), "C:\\"),
              "a.long.name.txt 123456789 03-05-93 09:00a C:\\");
}

class FileWalkTest : public TTempWorld {
  protected:
    std::vector<std::string> Walk(const std::string& pattern, int* count = nullptr)
    {
        std::vector<std::string> lines;
        TWalkSink sink;
        // The directory is taken after the last space, so each line ends in the directory with no
        // space in it.
        sink.Found = [&](const std::string& line) { lines.push_back(line.substr(0, 12) + "|" + line.substr(line.rfind(' ') + 1)); };
        const int found = SearchDirectory(pattern, sink);
        if (count)
            *count = found;
        return lines;
    }
};

using Lines = std::vector<std::string>;

TEST_F(FileWalkTest, DepthFirstHiddenFilesAndNoDirectories)
{
    WriteFile("a.bat", "");
    WriteFile("Dos/b.bat", "");
    WriteFile("Dos/Deep/c.bat", "");
    WriteFile("Dos/.hidden.bat", "");
    MakeDir("dirs.bat");
    WriteFile("zeta/d.bat", "");
    WriteFile("WINDOWS/x.txt", "");
    int count = 0;
    ASSERT_EQ(dos::ChDir("\\"), 0);
    // Each directory's files are reported before its subdirectories, dot names included, and the
    // subdirectories follow in name order. The directory dirs.bat matches the pattern but is not
    // reported.
    EXPECT_EQ(Walk("*.BAT", &count), (Lines{"a.bat       |C:\\", ".hidden.bat |C:\\Dos", "b.bat       |C:\\Dos",
                                           "c.bat       |C:\\Dos\\Deep", "d.bat       |C:\\zeta"}));
    EXPECT_EQ(count, 5);
    // The walk leaves the current directory where it started.
    EXPECT_EQ(dos::GetCwd(80).value_or(""), "C:\\");
}

TEST_F(FileWalkTest, SpecificationWithADirectoryIsSearchedUnchangedEverywhere)
{
    WriteFile("a.bat", "");
    MakeDir("One");
    MakeDir("Two");
    // The pattern names the root, so every directory the walk visits reports the root's a.bat.
    EXPECT_EQ(Walk("\\*.BAT"), (Lines{"a.bat       |C:\\", "a.bat       |C:\\One", "a.bat       |C:\\Two",
                                       "a.bat       |C:\\WINDOWS"}));
}

TEST_F(FileWalkTest, LinksIntoDirectoriesAreNotFollowed)
{
    WriteFile("A/one.txt", "");
    // A link back to the parent would give an endless descent if links were followed.
    ASSERT_EQ(symlink("..", Host("A/loop").c_str()), 0);
    ASSERT_EQ(symlink(Host("A").c_str(), Host("again").c_str()), 0);
    WriteFile("B/two.txt", "");
    EXPECT_EQ(Walk("*.TXT"), (Lines{"one.txt     |C:\\A", "two.txt     |C:\\B"}));
}

TEST_F(FileWalkTest, UnreadableDirectoryIsSkipped)
{
    // The root user can read a directory even with mode 0, so the check could not fail the way it
    // needs to.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every directory";
    WriteFile("Locked/secret.txt", "");
    WriteFile("Open/plain.txt", "");
    chmod(Host("Locked").c_str(), 0);
    EXPECT_EQ(Walk("*.TXT"), (Lines{"plain.txt   |C:\\Open"}));
    // Permissions go back to normal so the temporary world can be removed.
    chmod(Host("Locked").c_str(), 0755);
}

TEST_F(FileWalkTest, DirectoryThatCannotBeEnteredIsSkippedNotSearchedAgain)
{
    // A backslash in a host name cannot be spelled in a DOS path.
    WriteFile("odd\\name/inside.txt", "");
    WriteFile("top.txt", "");
    EXPECT_EQ(Walk("*.TXT"), (Lines{"top.txt     |C:\\"}));
}

TEST_F(FileWalkTest, PseudoFileSystemsAreLeftAlone)
{
    // Drive Z is mapped to the host root.
    dos::Configure({{'Z', "/"}}, "/");
    for (const char* dir : {"Z:\\proc", "Z:\\sys"}) {
        SCOPED_TRACE(dir);
        ASSERT_EQ(dos::ChDir(dir), 0);
        // An empty sink is passed, and walking /proc and /sys must find no files.
        EXPECT_EQ(SearchDirectory("*.*", {}), 0); // /proc/cpuinfo and the like are no files of the user
    }
}

} // namespace
