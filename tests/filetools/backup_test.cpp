/*
 * Covers reading and writing backup scripts, the helpers that complete a target path and turn
 * typed input into a script name, and RunEntries over a temporary world. In BackupRunTest the
 * run's copy event goes to CopyForRun with one buffer allocated in SetUp, and a test may replace
 * that event to make copies fail. The checks cover the result text, the TRunEnd value, the count
 * of copies, and the files and stamps left behind.
 */
#include "filetools/backup_run.h"
#include "filetools/backup_script.h"
#include "platform/dos/dos_find.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Entries = std::vector<TScriptEntry>;

class BackupScriptTest : public TTempWorld {};

TEST_F(BackupScriptTest, ShorterSaveLeavesNoStaleKeys)
{
    WriteScript("DAILY.tcb", {{"D:\\A", "A:\\BAK\\A"}, {"D:\\B", "A:\\BAK\\B"}, {"D:\\C", "A:\\BAK\\C"}});
    // Writing a shorter list over a longer one rewrites the whole file, so no File_3 key from the
    // first save remains.
    WriteScript("DAILY.tcb", {{"D:\\A", "A:\\BAK\\A"}, {"D:\\C", "A:\\BAK\\C"}});
    EXPECT_EQ(ReadFile("WINDOWS/DAILY.tcb"), "[DERAV]\r\nNumFiles=2\r\n"
                                             "[SOURCE]\r\nFile_1=D:\\A\r\nFile_2=D:\\C\r\n"
                                             "[TARGET]\r\nFile_1=A:\\BAK\\A\r\nFile_2=A:\\BAK\\C\r\n");
}

TEST_F(BackupScriptTest, HandWrittenScriptsOpenAsTheyAre)
{
    // Section and key names are matched regardless of case, and values come back upper-cased
    // ("d:\s12" reads as "D:\S12").
    std::string text = "[derav]\r\nnumfiles=12\r\n[source]\r\n";
    for (int i = 1; i <= 12; ++i)
        text += "file_" + std::to_string(i) + "=d:\\s" + std::to_string(i) + "\r\n";
    text += "[Target]\r\n";
    for (int i = 1; i <= 12; ++i)
        text += "File_" + std::to_string(i) + "=a:\\t" + std::to_string(i) + "\r\n";
    WriteFile("WINDOWS/HAND.tcb", text);
    const Entries entries = ReadScript("HAND.tcb");
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[11], (TScriptEntry{"D:\\S12", "A:\\T12"}));

    WriteFile("WINDOWS/SHORT.tcb", "[DERAV]\nNumFiles=3\n[SOURCE]\nFile_1=x\n[TARGET]\nFile_2=y\n");
    // NumFiles decides the count of entries; keys it names that are missing read as empty strings.
    EXPECT_EQ(ReadScript("SHORT.tcb"), (Entries{{"X", ""}, {"", "Y"}, {"", ""}}));
    WriteFile("WINDOWS/CUT.tcb", "[DERAV]\nNumFiles=000002\n[SOURCE]\nFile_1=x\n");
    EXPECT_EQ(ReadScript("CUT.tcb").size(), 0u); // "0000" of the cut value
    WriteFile("WINDOWS/LONG.tcb", "[DERAV]\nNumFiles=1\n[SOURCE]\nFile_1=" + std::string(200, 'p') + "\n");
    // Values are cut to 127 characters.
    EXPECT_EQ(ReadScript("LONG.tcb")[0].Source, std::string(127, 'P'));
}

TEST(BackupScript, TargetsAndNames)
{
    // The last component of the source is added to the target directory, with a backslash inserted
    // only when the directory lacks one. A source ending in a backslash gives its last directory
    // name, and a source made only of backslashes gives no result.
    EXPECT_EQ(CompleteTarget("D:\\DATA\\BOOK.DOC", "A:\\BAK"), "A:\\BAK\\BOOK.DOC");
    EXPECT_EQ(CompleteTarget("D:\\DATA\\BOOK.DOC", "A:\\BAK\\"), "A:\\BAK\\BOOK.DOC");
    EXPECT_EQ(CompleteTarget("BOOK.DOC", "A:\\"), "A:\\BOOK.DOC");
    EXPECT_EQ(CompleteTarget("D:\\DATA\\", "A:\\BAK"), "A:\\BAK\\DATA");
    EXPECT_FALSE(CompleteTarget("\\\\\\", "A:\\BAK"));

    // The typed text is upper-cased, leading points are dropped, and the name ends at the next
    // point, so "day.bak" gives "DAY" and ".AB" gives "AB".
    const std::pair<const char*, const char*> names[] = {
        {"day.bak", "DAY"}, {"A.B", "A"}, {".AB", "AB"}, {"weekly", "WEEKLY"}, {"my-1_(x)", "MY-1_(X)"},
    };
    for (const auto& [typed, name] : names)
        EXPECT_EQ(ScriptNameFromInput(typed).value_or("refused"), name) << typed;
    // Only points ("...") leave an empty name; path separators, spaces, wildcards, tabs and a
    // leading colon are refused too.
    for (const char* refused : {"...", "a\\b", "a/b", "a b", "a*", "a?", "x\ty", ":x"})
        EXPECT_FALSE(ScriptNameFromInput(refused)) << refused;
}

class BackupRunTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        // A buffer that cannot be allocated ends the test here, before any run.
        ASSERT_TRUE(buffer.Allocate());
        events.Copy = [this](const std::string& from, const std::string& to) {
            TCopyResult result;
            return CopyForRun(from, to, buffer, result);
        };
    }
    TRunResult Run(const Entries& entries, TDirection direction = TDirection::Backup)
    {
        return RunEntries(entries, direction, events);
    }
    TCopyBuffer buffer;
    TRunEvents events;
};

TEST_F(BackupRunTest, BackupCopiesWhatDiffersAndThenNothing)
{
    WriteFile("Data/a.txt", "alpha");
    WriteFile("Data/b.txt", "beta");
    MakeDir("Bak");
    // Only a.txt gets a set stamp; with Bak empty both files are copied on the first run.
    SetMTime("Data/a.txt", 700000000);
    const Entries entries{{"C:\\DATA\\A.TXT", "C:\\BAK\\A.TXT"}, {"C:\\DATA\\B.TXT", "C:\\BAK\\B.TXT"}};
    TRunResult result = Run(entries);
    EXPECT_EQ(result.Text, "Warp BACKUP Complete!");
    EXPECT_EQ(result.Copied, 2);
    EXPECT_EQ(ReadFile("Bak/A.TXT"), "alpha");
    // After the copy the target's stamp equals the source's, so the second run copies nothing.
    EXPECT_EQ(GetFileStamp("C:\\BAK\\A.TXT"), GetFileStamp("C:\\DATA\\A.TXT"));
    result = Run(entries);
    EXPECT_EQ(result.Text, "All Files Up To Date - Nothing BACKED Up!");
    EXPECT_EQ(result.Copied, 0);

    // Rewriting the target gives it a new stamp that differs from the source, so the next run
    // copies again.
    WriteFile("Bak/A.TXT", "changed target"); // changed in place after the last backup
    EXPECT_EQ(Run(entries).Text, "Warp BACKUP Complete!");
    EXPECT_EQ(ReadFile("Bak/A.TXT"), "alpha");
}

TEST_F(BackupRunTest, RestoreRecreatesAndOverwritesWithTheOlderCopy)
{
    WriteFile("Data/a.txt", "old");
    MakeDir("Bak");
    const Entries entries{{"C:\\DATA\\A.TXT", "C:\\BAK\\A.TXT"}};
    Run(entries);
    WriteFile("Data/a.txt", "newer source");
    SetMTime("Data/a.txt", 800000000);
    // The restore copies whenever the stamps differ, so the older backup overwrites the newer
    // source.
    EXPECT_EQ(Run(entries, TDirection::Restore).Text, "Warp RESTORE Complete!");
    EXPECT_EQ(ReadFile("Data/a.txt"), "old");
    std::filesystem::remove(Host("Data/a.txt"));
    // A source that no longer exists is recreated from the backup.
    EXPECT_EQ(Run(entries, TDirection::Restore).Text, "Warp RESTORE Complete!");
    EXPECT_EQ(ReadFile("Data/A.TXT"), "old");
    std::filesystem::remove(Host("Bak/A.TXT"));
    // In a restore the backup is the side that is read, so a missing backup aborts and is named.
    EXPECT_EQ(Run(entries, TDirection::Restore).Text, "C:\\BAK\\A.TXT Doesn't Exist - Aborting RESTORE!");
}

TEST_F(BackupRunTest, MissingSourceStopsTheRunAfterTheEntriesBefore)
{
    WriteFile("one", "1");
    WriteFile("three", "3");
    MakeDir("Bak");
    const Entries entries{{"C:\\ONE", "C:\\BAK\\ONE"}, {"C:\\TWO", "C:\\BAK\\TWO"}, {"C:\\THREE", "C:\\BAK\\THREE"}};
    const TRunResult result = Run(entries);
    // The run stops at the first missing source: ONE before it is copied and THREE after it is
    // not.
    EXPECT_EQ(result.Text, "C:\\TWO Doesn't Exist - Aborting BACKUP!");
    EXPECT_EQ(result.End, TRunEnd::Missing);
    EXPECT_TRUE(Exists("Bak/ONE"));
    EXPECT_FALSE(Exists("Bak/THREE"));
    // Wildcards are not expanded; such a source is reported as missing.
    EXPECT_EQ(Run({{"C:\\*.TXT", "C:\\BAK\\X"}}).Text, "C:\\*.TXT Doesn't Exist - Aborting BACKUP!");
}

TEST_F(BackupRunTest, TargetDirectoryMissingStopsWithThePath)
{
    WriteFile("one", "1");
    const TRunResult result = Run({{"C:\\ONE", "C:\\NOWHERE\\ONE"}});
    EXPECT_EQ(result.End, TRunEnd::CopyFailed);
    EXPECT_EQ(result.Text, "C:\\NOWHERE\\ONE - Error in Path Statement!");
}

TEST_F(BackupRunTest, HiddenSourceReadsAsStampZero)
{
    WriteFile(".hidden", "h");
    MakeDir("Bak");
    // A dot-named source gives the stamp {0, 0}.
    EXPECT_EQ(GetFileStamp("C:\\.HIDDEN"), (dos::TDosStamp{0, 0}));
    // Missing target: stamps 0 and 0 agree, so it is never copied.
    EXPECT_EQ(Run({{"C:\\.HIDDEN", "C:\\BAK\\.HIDDEN"}}).Text, "All Files Up To Date - Nothing BACKED Up!");
    EXPECT_FALSE(Exists("Bak/.HIDDEN"));
}

TEST_F(BackupRunTest, FailedCopyLeavesNoTargetThatPassesAsUpToDate)
{
    WriteFile("big", std::string(100000, 'b'));
    WriteFile("Bak/BIG", "old backup");
    SetMTime("Bak/BIG", 600000000);
    // A nonzero return from the copy event ends the run as CopyFailed.
    events.Copy = [](const std::string&, const std::string&) { return 1; }; // the disk gave out
    EXPECT_EQ(Run({{"C:\\BIG", "C:\\BAK\\BIG"}}).End, TRunEnd::CopyFailed);
    EXPECT_EQ(ReadFile("Bak/BIG"), "old backup");
    // The old target keeps a stamp different from the source, so a later run still copies it.
    EXPECT_NE(GetFileStamp("C:\\BAK\\BIG"), GetFileStamp("C:\\BIG"));
}

} // namespace
