/*
 * Exercises CopyInChunks and CopyWithStamp with a TCopyBuffer on a temporary world: how many
 * passes the chunk loop takes, byte and stamp equality after a copy, the replacement of existing
 * targets, and each failure result with its text. FileSizeLimit lowers the process file-size limit
 * so that writes fail part way, and the tests then check that an old target keeps its bytes and
 * stamp and that no extra file remains.
 */
#include "filetools/copy_routine.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_stream.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

class CopyRoutineTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        ASSERT_TRUE(buffer.Allocate());
    }

    static std::string Pattern(std::size_t size)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        return bytes;
    }

    dos::TDosStamp Stamp(const std::string& dosPath)
    {
        dos::TFindRecord record;
        // Attribute 0 in FindFirst; the lookup must succeed, or the test fails here.
        EXPECT_EQ(dos::FindFirst(dosPath, 0, record), 0);
        return {record.Date, record.Time};
    }

    std::size_t FilesIn(const std::string& relative)
    {
        // Counts the entries directly in a host directory, so a stray or temporary file shows up
        // as an extra entry.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Host(relative)),
                                                      std::filesystem::directory_iterator()));
    }

    TCopyBuffer buffer;
};

struct TSizeCase {
    std::size_t size;
    // passes is the count of loop passes and lastChunk the size of the last one; an empty file
    // still takes one pass of 0 bytes, and 32768 bytes go as 32767 + 1.
    int passes;
    std::size_t lastChunk;
};

// 100,000 bytes go in 32,767 + 32,767 + 32,767 + 1,699.
const TSizeCase kSizes[] = {
    {0, 1, 0}, {32767, 1, 32767}, {32768, 2, 1}, {65534, 2, 32767}, {100000, 4, 1699},
};

TEST_F(CopyRoutineTest, ChunkLoopCopiesTheWorkedSizes)
{
    for (const TSizeCase& row : kSizes) {
        SCOPED_TRACE(row.size);
        WriteFile("src.bin", Pattern(row.size));
        auto source = dos::TDosStream::Open("SRC.BIN", "rb");
        auto target = dos::TDosStream::Open("DST.BIN", "wb");
        ASSERT_TRUE(source && target);
        const TChunkCopy copy = CopyInChunks(*source, *target, source->Length(), buffer);
        EXPECT_TRUE(copy.Ok);
        EXPECT_EQ(copy.Passes, row.passes);
        EXPECT_EQ(copy.LastChunk, row.lastChunk);
        // Close must succeed before the bytes are compared, so that the written data has reached
        // the file.
        ASSERT_TRUE(target->Close());
        EXPECT_EQ(ReadFile("DST.BIN"), ReadFile("src.bin"));
    }
}

TEST_F(CopyRoutineTest, CopyGivesTheSameBytesAndStamp)
{
    for (const TSizeCase& row : kSizes) {
        SCOPED_TRACE(row.size);
        WriteFile("src.bin", Pattern(row.size));
        SetMTime("src.bin", 600000000 + static_cast<std::time_t>(row.size)); // 1989
        // "\OUT\..\DST.BIN" names DST.BIN in the root, and the copy succeeds even though no OUT
        // directory exists.
        ASSERT_EQ(CopyWithStamp("SRC.BIN", "\\OUT\\..\\DST.BIN", buffer), TCopyResult::Copied);
        EXPECT_EQ(ReadFile("DST.BIN"), ReadFile("src.bin"));
        // Both the DOS stamp and the host modification time must match the source.
        EXPECT_EQ(Stamp("DST.BIN"), Stamp("SRC.BIN"));
        EXPECT_EQ(MTime("DST.BIN"), MTime("src.bin"));
    }
}

TEST_F(CopyRoutineTest, LongerTargetIsCutToTheSource)
{
    WriteFile("src", "short");
    WriteFile("dst", std::string(70000, 'x'));
    ASSERT_EQ(CopyWithStamp("SRC", "DST", buffer), TCopyResult::Copied);
    // The 70,000-byte target is cut down to the five bytes of the source.
    EXPECT_EQ(ReadFile("dst"), "short");
}

TEST_F(CopyRoutineTest, TargetNamedInOtherCaseIsReplaced)
{
    WriteFile("src", "new");
    WriteFile("Bak/book.doc", "old");
    ASSERT_EQ(CopyWithStamp("SRC", "\\BAK\\BOOK.DOC", buffer), TCopyResult::Copied);
    EXPECT_EQ(ReadFile("Bak/book.doc"), "new");
    // The existing lower-case file is overwritten rather than joined by a second file in upper
    // case.
    EXPECT_EQ(FilesIn("Bak"), 1u);
}

TEST_F(CopyRoutineTest, MissingSourceCreatesNoTarget)
{
    EXPECT_EQ(CopyWithStamp("NOPE", "DST", buffer), TCopyResult::SourceOpenFailed);
    EXPECT_FALSE(Exists("DST"));
    EXPECT_EQ(CopyResultText(TCopyResult::SourceOpenFailed), "Unable to open source file");
}

TEST_F(CopyRoutineTest, TargetInMissingDirectoryLeavesSourceAlone)
{
    WriteFile("src", "data");
    EXPECT_EQ(CopyWithStamp("SRC", "\\NODIR\\DST", buffer), TCopyResult::TargetOpenFailed);
    // No directory is created for the target.
    EXPECT_FALSE(Exists("NODIR"));
    EXPECT_EQ(ReadFile("src"), "data");
    EXPECT_EQ(CopyResultText(TCopyResult::TargetOpenFailed), "Unable to open target file");
}

TEST_F(CopyRoutineTest, SourceAsItsOwnTargetIsRefused)
{
    WriteFile("Data/book.doc", "precious");
    // Different case and a "." component still name the same file, which is refused as SameFile
    // and left untouched.
    EXPECT_EQ(CopyWithStamp("\\DATA\\BOOK.DOC", "\\data\\.\\Book.Doc", buffer), TCopyResult::SameFile);
    EXPECT_EQ(ReadFile("Data/book.doc"), "precious");
    EXPECT_EQ(FilesIn("Data"), 1u);
}

TEST_F(CopyRoutineTest, NoBufferNoCopy)
{
    WriteFile("src", "data");
    TCopyBuffer none;
    // An unallocated buffer fails as NoMemory before any target is created.
    EXPECT_EQ(CopyWithStamp("SRC", "DST", none), TCopyResult::NoMemory);
    EXPECT_FALSE(Exists("DST"));
    EXPECT_EQ(CopyResultText(TCopyResult::NoMemory), "Can't Allocate Memory");
}

// A file-size limit makes the writes fail part way, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past the limit the kernel sends SIGXFSZ, which ends the process by default. Ignoring it
        // makes the write fail with an error instead, and the previous handler is kept for the
        // destructor.
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can
        // raise the soft limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the old handler, so the signal is still ignored for as long
        // as the lowered limit holds.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }

  private:
    rlimit previous{};
    void (*previousSignal)(int);
};

TEST_F(CopyRoutineTest, WriteErrorKeepsTheOldTargetByteForByte)
{
    WriteFile("src", Pattern(100000));
    WriteFile("dst", "old target");
    SetMTime("dst", 700000000);
    TCopyResult result;
    {
        // The limit lives only in this scope, so the reads and counts that follow run without it.
        FileSizeLimit limit(50000);
        result = CopyWithStamp("SRC", "DST", buffer);
    }
    EXPECT_EQ(result, TCopyResult::WriteFailed);
    EXPECT_EQ(ReadFile("dst"), "old target");
    // Writing 100,000 bytes under a 50,000-byte limit fails part way, yet the old target's bytes
    // and stamp are unchanged.
    EXPECT_EQ(MTime("dst"), 700000000);
    EXPECT_EQ(FilesIn(""), 3u); // src, dst, WINDOWS: no temporary file left
    EXPECT_EQ(CopyResultText(result), "Unable to write target file");
}

TEST_F(CopyRoutineTest, WriteErrorOnANewTargetLeavesNoFile)
{
    WriteFile("src", Pattern(100000));
    TCopyResult result;
    {
        FileSizeLimit limit(50000);
        result = CopyWithStamp("SRC", "DST", buffer);
    }
    EXPECT_EQ(result, TCopyResult::WriteFailed);
    // For a target that did not exist, a failed copy leaves nothing behind.
    EXPECT_FALSE(Exists("DST"));
    EXPECT_EQ(FilesIn(""), 2u); // src, WINDOWS
}

TEST_F(CopyRoutineTest, ChunkLoopReportsAWriteError)
{
    WriteFile("src", Pattern(100000));
    auto source = dos::TDosStream::Open("SRC", "rb");
    auto target = dos::TDosStream::Open("DST", "wb");
    TChunkCopy copy;
    {
        FileSizeLimit limit(50000);
        copy = CopyInChunks(*source, *target, source->Length(), buffer);
    }
    EXPECT_FALSE(copy.Ok);
    // ReadOk shows the source was read without error, so the failure lies on the write side.
    EXPECT_TRUE(copy.ReadOk);
    // Closing after a failed write reports failure, and the file opened with "wb" is not left
    // behind.
    EXPECT_FALSE(target->Close());
    EXPECT_FALSE(Exists("DST"));
}

} // namespace
