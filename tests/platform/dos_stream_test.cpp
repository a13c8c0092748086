/*
 * Tests TDosStream, a DOS-style file stream opened through the same name resolution as
 * dos::Resolve. It also tests the DOS-style directory, delete, access and rename calls. Text modes
 * turn line feeds into CR LF on write, and on read they drop CR and stop at byte 26; binary modes
 * pass bytes through. New contents reach the file only when Close succeeds, and Abandon throws
 * them away.
 */
#include "platform/dos/dos_stream.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class DosStreamTest : public TTempWorld {};

// Reads one byte at a time until Read returns anything but 1.
std::string ReadAll(dos::TDosStream& stream)
{
    std::string text;
    char c;
    while (stream.Read(&c, 1, 1) == 1)
        text.push_back(c);
    return text;
}

TEST_F(DosStreamTest, TextModeWritesCrLf)
{
    auto stream = dos::TDosStream::Open("T.TXT", "w");
    ASSERT_TRUE(stream);
    const std::string text = "a\nb\r\n";
    EXPECT_EQ(stream->Write(text.data(), text.size(), 1), 1u);
    EXPECT_TRUE(stream->Close());
    // Each line feed becomes CR LF even when a CR already precedes it, so b\r\n is written as
    // b\r\r\n.
    EXPECT_EQ(ReadFile("T.TXT"), "a\r\nb\r\r\n");
}

TEST_F(DosStreamTest, TextModeDropsCrAndStopsAtByte26)
{
    WriteFile("t.txt", std::string("a\r\nb\rc\x1A" "after", 11));
    auto stream = dos::TDosStream::Open("T.TXT", "r");
    ASSERT_TRUE(stream);
    // Every CR is dropped, even the lone one between b and c, and nothing after byte 26 is read.
    EXPECT_EQ(ReadAll(*stream), "a\nbc");
}

TEST_F(DosStreamTest, BinaryModeKeepsEveryByte)
{
    const std::string bytes("a\r\n\x1A\0z", 6);
    auto out = dos::TDosStream::Open("B.BIN", "wb");
    ASSERT_TRUE(out);
    // Write takes an item size and a count, so six one-byte items write all six bytes, including
    // the zero.
    out->Write(bytes.data(), 1, bytes.size());
    ASSERT_TRUE(out->Close());
    auto in = dos::TDosStream::Open("b.bin", "rb");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Length(), 6);
    EXPECT_EQ(ReadAll(*in), bytes);
}

TEST_F(DosStreamTest, ReadingOpensTheNameAsResolutionFindsIt)
{
    WriteFile("abc", "lower");
    WriteFile("ABC", "upper");
    EXPECT_EQ(ReadAll(*dos::TDosStream::Open("abc", "rb")), "lower");
    EXPECT_EQ(ReadAll(*dos::TDosStream::Open("Abc", "rb")), "upper"); // first in byte order
    MakeDir("Dir");
    EXPECT_FALSE(dos::TDosStream::Open("dir", "rb"));
}

TEST_F(DosStreamTest, ShortReadLeavesItsBytes)
{
    WriteFile("short", "abc");
    auto stream = dos::TDosStream::Open("SHORT", "r");
    char buffer[8] = "-------";
    // One item of 8 bytes cannot be completed from 3, so 0 items are reported. The 3 bytes are
    // still stored, and the rest of the buffer is left as it was.
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, 1), 0u);
    EXPECT_EQ(std::string(buffer, 4), "abc-");
}

TEST_F(DosStreamTest, OpenFailures)
{
    MakeDir("dir");
    EXPECT_FALSE(dos::TDosStream::Open("MISSING", "r"));
    EXPECT_FALSE(dos::TDosStream::Open("DIR", "rb"));
    EXPECT_FALSE(dos::TDosStream::Open("DIR", "wb"));
    // Opening for writing in a missing directory fails without creating that directory.
    EXPECT_FALSE(dos::TDosStream::Open("\\NODIR\\X", "wb"));
    EXPECT_FALSE(Exists("NODIR"));
    EXPECT_FALSE(dos::TDosStream::Open("Q:\\X", "r"));
}

TEST_F(DosStreamTest, WritingReplacesOnlyAtClose)
{
    WriteFile("keep.txt", "old contents");
    auto stream = dos::TDosStream::Open("KEEP.TXT", "wb");
    ASSERT_TRUE(stream);
    stream->Write("new", 1, 3);
    // Until Close the old contents stay in place, and Abandon leaves them untouched.
    EXPECT_EQ(ReadFile("keep.txt"), "old contents");
    stream->Abandon();
    EXPECT_EQ(ReadFile("keep.txt"), "old contents");

    stream = dos::TDosStream::Open("KEEP.TXT", "wb");
    stream->Write("new", 1, 3);
    EXPECT_TRUE(stream->Close());
    // After replacement the drive root should hold only keep.txt and WINDOWS, hence the count of 2
    // below.
    EXPECT_EQ(ReadFile("keep.txt"), "new");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DriveC),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(DosStreamTest, ReplacingKeepsPermissionsAndLinks)
{
    WriteFile("real.txt", "old");
    chmod(Host("real.txt").c_str(), 0640);
    ASSERT_EQ(symlink("real.txt", Host("link.txt").c_str()), 0);
    // Writing through a link replaces the target's contents; the link stays a link and the target
    // keeps mode 0640.
    auto stream = dos::TDosStream::Open("LINK.TXT", "wb");
    ASSERT_TRUE(stream);
    stream->Write("new", 1, 3);
    ASSERT_TRUE(stream->Close());
    struct stat link{};
    struct stat real{};
    lstat(Host("link.txt").c_str(), &link);
    stat(Host("real.txt").c_str(), &real);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(real.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile("real.txt"), "new");
}

TEST_F(DosStreamTest, StampSetOnTheHandleSurvivesClose)
{
    // 4 March 1992 at 05:06:14, with 7 two-second units for 14 seconds.
    const dos::TDosStamp stamp{static_cast<std::uint16_t>((12 << 9) | (3 << 5) | 4),
                               static_cast<std::uint16_t>((5 << 11) | (6 << 5) | 7)};
    auto stream = dos::TDosStream::Open("S.TXT", "w+");
    ASSERT_TRUE(stream);
    stream->Write("x", 1, 1);
    // The stamp is set before Close, so the replacement made by Close must carry it over.
    ASSERT_TRUE(stream->SetFTime(stamp));
    ASSERT_TRUE(stream->Close());
    auto again = dos::TDosStream::Open("S.TXT", "r");
    dos::TDosStamp read;
    ASSERT_TRUE(again->GetFTime(read));
    EXPECT_EQ(read, stamp);
}

TEST_F(DosStreamTest, DirectoriesFilesAndNames)
{
    EXPECT_EQ(dos::MkDir("NEW"), 0);
    // Existence checks ignore case, so new collides with NEW.
    EXPECT_EQ(dos::MkDir("new"), -1); // exists already
    WriteFile("NEW/inside", "x");
    EXPECT_EQ(dos::RmDir("NEW"), -1); // not empty
    EXPECT_EQ(dos::Unlink("NEW"), -1); // never a directory
    EXPECT_EQ(dos::Unlink("NEW\\INSIDE"), 0);
    EXPECT_EQ(dos::RmDir("NEW"), 0);
    EXPECT_EQ(dos::Access("NEW", 0), -1);
    // Mode 0 asks only whether the name exists.
    EXPECT_EQ(dos::Access("WINDOWS", 0), 0);
}

TEST_F(DosStreamTest, RenameRefusesAnExistingName)
{
    WriteFile("a.txt", "a");
    WriteFile("b.txt", "b");
    // An existing target is refused and left unchanged, and a missing source fails too.
    EXPECT_EQ(dos::Rename("A.TXT", "B.TXT"), -1);
    EXPECT_EQ(ReadFile("b.txt"), "b");
    EXPECT_EQ(dos::Rename("A.TXT", "C.TXT"), 0);
    EXPECT_EQ(ReadFile("C.TXT"), "a");
    EXPECT_EQ(dos::Rename("MISSING", "D.TXT"), -1);
}

TEST_F(DosStreamTest, RenameMayChangeOnlyTheCase)
{
    WriteFile("readme", "r");
    EXPECT_EQ(dos::Rename("README", "ReadMe"), 0);
    EXPECT_TRUE(Exists("ReadMe"));
    EXPECT_FALSE(Exists("readme"));
    // After the first rename, readme resolves to ReadMe itself, so the target is the same name and
    // is refused.
    EXPECT_EQ(dos::Rename("readme", "ReadMe"), -1); // the same name
}

} // namespace
