/*
 * Runs RunBackupCommand against a temporary world whose WINDOWS directory holds the script
 * DAILY.tcb, which pairs two files under Data with targets under Bak, and checks the exit codes,
 * the printed text and the files left behind. Exit 0 covers help and finished runs, 2 covers usage
 * errors and scripts that cannot be found, and 1 covers runs that stop part way. The last test
 * compares the command's files and stamps with those of a direct RunEntries call using CopyForRun.
 */
#include "filetools/backup_command.h"
#include "filetools/backup_run.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

class BackupCommandTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        WriteFile("Data/a.txt", "alpha");
        WriteFile("Data/b.txt", "beta");
        MakeDir("Bak");
        // The sources get known, distinct stamps and Bak starts empty, so the first run has both
        // files to copy.
        SetMTime("Data/a.txt", 700000000);
        SetMTime("Data/b.txt", 700000100);
        WriteFile("WINDOWS/DAILY.tcb", "[DERAV]\r\nNumFiles=2\r\n[SOURCE]\r\nFile_1=C:\\DATA\\A.TXT\r\n"
                                       "File_2=C:\\DATA\\B.TXT\r\n[TARGET]\r\nFile_1=C:\\BAK\\A.TXT\r\n"
                                       "File_2=C:\\BAK\\B.TXT\r\n");
    }
    int Run(std::vector<std::string> arguments)
    {
        // Both streams are emptied so that each check sees only the output of the latest run.
        out.str("");
        err.str("");
        return RunBackupCommand(arguments, {out, err, false});
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(BackupCommandTest, UsageErrorsAndMissingScripts)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("Usage: tallycrate-backup"), std::string::npos);
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err.str().find("which script?"), std::string::npos);
    EXPECT_EQ(Run({"--bogus", "DAILY"}), 2);
    EXPECT_EQ(Run({"WEEKLY"}), 2);
    EXPECT_NE(err.str().find("there is no script WEEKLY"), std::string::npos);
    // A name that climbs out of the script directory is refused as a usage error, and so is a
    // --windir that holds no such script.
    EXPECT_EQ(Run({"../etc"}), 2);
    EXPECT_EQ(Run({"--windir", Root + "/elsewhere", "DAILY"}), 2);
}

TEST_F(BackupCommandTest, BackupThenUpToDateThenRestore)
{
    // The lower-case name still finds DAILY.tcb.
    EXPECT_EQ(Run({"daily"}), 0);
    EXPECT_EQ(out.str(), "copied C:\\DATA\\A.TXT -> C:\\BAK\\A.TXT\ncopied C:\\DATA\\B.TXT -> C:\\BAK\\B.TXT\n"
                         "Warp BACKUP Complete!\n");
    EXPECT_EQ(ReadFile("Bak/A.TXT"), "alpha");
    // The copy takes over the source's modification time, which is what lets the next run find
    // both files up to date.
    EXPECT_EQ(MTime("Bak/A.TXT"), 700000000);
    EXPECT_EQ(Run({"DAILY"}), 0);
    EXPECT_EQ(out.str(), "All Files Up To Date - Nothing BACKED Up!\n");

    // Only B's backup now has a stamp different from its source, so the restore copies only B.
    WriteFile("Bak/B.TXT", "edited copy");
    SetMTime("Bak/B.TXT", 700000500);
    EXPECT_EQ(Run({"--restore", "DAILY"}), 0);
    EXPECT_EQ(out.str(), "copied C:\\BAK\\B.TXT -> C:\\DATA\\B.TXT\nWarp RESTORE Complete!\n");
    EXPECT_EQ(ReadFile("Data/b.txt"), "edited copy");
    // Offset 9 is just past "[DERAV]\r\n" (7 + 2 characters), so the script file is unchanged by
    // the runs.
    EXPECT_EQ(ReadFile("WINDOWS/DAILY.tcb").find("NumFiles=2"), 9u); // never written
}

TEST_F(BackupCommandTest, StopsAtAMissingSource)
{
    std::filesystem::remove(Host("Data/b.txt"));
    // The entry before the missing source is copied, and then the run stops with exit 1.
    EXPECT_EQ(Run({"DAILY"}), 1);
    EXPECT_EQ(out.str(), "copied C:\\DATA\\A.TXT -> C:\\BAK\\A.TXT\nstopped at source C:\\DATA\\B.TXT\n"
                         "C:\\DATA\\B.TXT Doesn't Exist - Aborting BACKUP!\n");
}

TEST_F(BackupCommandTest, DryRunCopiesNothingAndSaysWhy)
{
    // The backup is given a later stamp than its source, so the dry run must add the newer-file
    // warning.
    WriteFile("Bak/B.TXT", "newer copy");
    SetMTime("Bak/B.TXT", 900000000);
    EXPECT_EQ(Run({"--dry-run", "DAILY"}), 0);
    EXPECT_EQ(out.str(), "copy C:\\DATA\\A.TXT -> C:\\BAK\\A.TXT (receiving file missing)\n"
                         "copy C:\\DATA\\B.TXT -> C:\\BAK\\B.TXT (stamps differ) - warning: would overwrite a newer file\n"
                         "Warp BACKUP Complete!\n");
    EXPECT_FALSE(Exists("Bak/A.TXT"));
    EXPECT_EQ(ReadFile("Bak/B.TXT"), "newer copy");

    Run({"DAILY"});
    EXPECT_EQ(Run({"--dry-run", "DAILY"}), 0);
    EXPECT_EQ(out.str(), "up to date: C:\\DATA\\A.TXT\nup to date: C:\\DATA\\B.TXT\n"
                         "All Files Up To Date - Nothing BACKED Up!\n");

    WriteFile("WINDOWS/LOST.tcb", "[DERAV]\r\nNumFiles=1\r\n[SOURCE]\r\nFile_1=C:\\DATA\\A.TXT\r\n"
                                  "[TARGET]\r\nFile_1=C:\\NOWHERE\\A.TXT\r\n");
    // A target in a missing directory makes the dry run fail too, with exit 1 and the open error
    // on the error stream.
    EXPECT_EQ(Run({"--dry-run", "LOST"}), 1); // as the real run would
    EXPECT_EQ(Run({"LOST"}), 1);
    EXPECT_NE(err.str().find("Unable to open target file"), std::string::npos);
}

TEST_F(BackupCommandTest, LeavesTheSameFilesAsTheWindowsRun)
{
    ASSERT_EQ(Run({"DAILY"}), 0);
    const std::string byCommand = ReadFile("Bak/A.TXT") + ReadFile("Bak/B.TXT");
    const auto stamps = std::make_pair(GetFileStamp("C:\\BAK\\A.TXT"), GetFileStamp("C:\\BAK\\B.TXT"));
    // Bak is emptied and rebuilt so the direct run has both files to copy again.
    std::filesystem::remove_all(Host("Bak"));
    MakeDir("Bak");
    TCopyBuffer buffer;
    buffer.Allocate();
    TRunEvents events;
    events.Copy = [&](const std::string& from, const std::string& to) {
        TCopyResult result;
        return CopyForRun(from, to, buffer, result);
    };
    RunEntries(ReadScript("DAILY.tcb"), TDirection::Backup, events); // what the OK button runs
    EXPECT_EQ(ReadFile("Bak/A.TXT") + ReadFile("Bak/B.TXT"), byCommand);
    EXPECT_EQ(std::make_pair(GetFileStamp("C:\\BAK\\A.TXT"), GetFileStamp("C:\\BAK\\B.TXT")), stamps);
}

} // namespace
