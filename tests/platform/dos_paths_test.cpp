/*
 * Tests the mapping between DOS paths and host paths. This covers case-insensitive lookup of each
 * component, the current drive with a current directory per drive, and the drive table that ties
 * letters to host roots. Fixture tests start on drive C at its root, as the expected paths show.
 * They reconfigure drives with dos::Configure where they need more.
 */
#include "platform/dos/dos_paths.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DosPathsTest : public TTempWorld {};

TEST_F(DosPathsTest, ComponentsMatchWithoutRegardToCase)
{
    WriteFile("Data/Book.doc", "x");
    // Dos() rebuilds the path from the names found on disk, so the host spelling replaces the
    // typed one.
    const auto path = dos::Resolve("C:\\DATA\\BOOK.DOC");
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->Exists);
    EXPECT_EQ(path->Host, Host("Data/Book.doc"));
    EXPECT_EQ(path->Dos(), "C:\\Data\\Book.doc");
}

TEST_F(DosPathsTest, ExactMatchWinsOverOtherCases)
{
    WriteFile("abc", "lower");
    WriteFile("ABC", "upper");
    EXPECT_EQ(dos::Resolve("abc")->Host, Host("abc"));
    EXPECT_EQ(dos::Resolve("ABC")->Host, Host("ABC"));
    // When no name matches exactly, the first candidate in byte order wins, and ABC sorts before
    // abc.
    EXPECT_EQ(dos::Resolve("Abc")->Host, Host("ABC")); // first in byte order
}

TEST_F(DosPathsTest, NamesMadeByOthersAreFoundAfterALookupMissed)
{
    MakeDir("Dir");
    // A miss is not remembered: files added or renamed by other programs afterwards are found on
    // the next lookup.
    EXPECT_FALSE(dos::Resolve("\\DIR\\NOTES.TXT")->Exists);
    WriteFile("Dir/Notes.txt", "x"); // another program adds it
    EXPECT_EQ(dos::Resolve("\\DIR\\NOTES.TXT")->Host, Host("Dir/Notes.txt"));
    std::filesystem::rename(Host("Dir/Notes.txt"), Host("Dir/notes.TXT"));
    EXPECT_EQ(dos::Resolve("\\DIR\\NOTES.TXT")->Host, Host("Dir/notes.TXT"));
}

TEST_F(DosPathsTest, RelativeAbsoluteDotAndDotDot)
{
    MakeDir("A/B");
    ASSERT_EQ(dos::ChDir("\\A\\B"), 0);
    // Extra .. at the root stays at the root, and C:x is relative to C's current directory.
    // Forward slashes and lower case are accepted, and .. cancels NEW by name even though NEW does
    // not exist.
    const std::pair<const char*, const char*> cases[] = {
        {".", "C:\\A\\B"},        {"..", "C:\\A"},         {"..\\..\\..\\..", "C:\\"},
        {"\\", "C:\\"},           {"x.txt", "C:\\A\\B\\x.txt"}, {".\\..\\B\\y", "C:\\A\\B\\y"},
        {"C:x", "C:\\A\\B\\x"},   {"c:/a/b", "C:\\A\\B"},  {"\\A\\NEW\\..\\B", "C:\\A\\B"},
    };
    for (const auto& [dosPath, expected] : cases) {
        SCOPED_TRACE(dosPath);
        const auto path = dos::Resolve(dosPath);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->Dos(), expected);
    }
    EXPECT_TRUE(dos::Resolve("\\A\\NEW\\..\\B")->Exists);
    // A letter with no configured root gives no result.
    EXPECT_FALSE(dos::Resolve("Q:\\X"));
}

TEST_F(DosPathsTest, DriveLetterInChDirChangesThatDriveOnly)
{
    const std::string d = Root + "/d";
    std::filesystem::create_directories(d + "/Work");
    MakeDir("Here");
    dos::Configure({{'C', DriveC}, {'D', d}}, DriveC + "/Here");
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('C'));
    EXPECT_EQ(dos::GetCurDir(0), "Here");

    // ChDir with a drive letter changes that drive's directory and leaves the current disk on C.
    EXPECT_EQ(dos::ChDir("d:\\work"), 0);
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('C'));
    // GetCurDir numbers drives from A as 1, with 0 meaning the current disk. It returns the path
    // without drive or leading backslash.
    EXPECT_EQ(dos::GetCurDir(4), "Work");
    EXPECT_EQ(*dos::GetCwd(80), "C:\\Here");

    ASSERT_TRUE(dos::SetDisk(dos::DriveNumber('D')));
    EXPECT_EQ(*dos::GetCwd(80), "D:\\Work");
    EXPECT_FALSE(dos::SetDisk(dos::DriveNumber('E')));
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('D'));
    // E has no root, so its directory reads as empty.
    EXPECT_EQ(dos::GetCurDir(5), "");
}

TEST_F(DosPathsTest, ChDirFailsForMissingDirectoryAndFile)
{
    WriteFile("file.txt", "x");
    EXPECT_EQ(dos::ChDir("\\MISSING"), -1);
    // A plain file is not a directory, and a failed ChDir leaves the current directory at the
    // root.
    EXPECT_EQ(dos::ChDir("\\FILE.TXT"), -1);
    EXPECT_EQ(*dos::GetCwd(80), "C:\\");
}

TEST_F(DosPathsTest, GetCwdNeedsRoomForTheZero)
{
    MakeDir("DATA");
    ASSERT_EQ(dos::ChDir("DATA"), 0);
    // C:\DATA is 7 characters plus the terminating zero, so 8 is the least size that succeeds.
    EXPECT_EQ(dos::GetCwd(8).value_or("too small"), "C:\\DATA"); // exactly fitting
    EXPECT_FALSE(dos::GetCwd(7));                                 // one short
}

TEST_F(DosPathsTest, StartOutsideEveryDriveIsCRoot)
{
    dos::Configure({{'C', DriveC}}, "/");
    EXPECT_EQ(*dos::GetCwd(80), "C:\\");
}

TEST_F(DosPathsTest, HostPathsMapToTheDeepestDrive)
{
    dos::Configure({{'C', DriveC}, {'Z', "/"}}, "/");
    // Both roots contain DriveC, and the deeper C root wins; /usr lies only under Z.
    EXPECT_EQ(dos::DosPathOfHost(DriveC + "/x/y").value_or(""), "C:\\x\\y");
    EXPECT_EQ(dos::DosPathOfHost("/usr").value_or(""), "Z:\\usr");
    // Starting at / maps into Z, so Z becomes the current disk.
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('Z'));
}

TEST(DriveTable, ParsesEntriesAndSkipsBadOnes)
{
    // Entries split on ';'. The letter d is upper-cased and its root loses the trailing slash. A
    // relative root, an empty entry, a non-letter and an entry without '=' are each dropped, and
    // the table comes back ordered by letter.
    const auto table = dos::ParseDriveTable("d=/mnt/data/;C=/home/ann;X=relative;;7=/x;E");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Letter, 'C');
    EXPECT_EQ(table[0].Root, "/home/ann");
    EXPECT_EQ(table[1].Letter, 'D');
    EXPECT_EQ(table[1].Root, "/mnt/data");
}

TEST(DriveTable, DefaultIsHomeAndRoot)
{
    const auto table = dos::DefaultDriveTable("/home/ann");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Root, "/home/ann");
    EXPECT_EQ(table[1].Letter, 'Z');
    EXPECT_EQ(table[1].Root, "/");
}

} // namespace
