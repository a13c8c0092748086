/*
 * Tests reading and writing INI-style profile files kept in the WINDOWS directory of the test
 * world. Get reads a key with the default dflt, and Script returns the raw file so tests can check
 * exact bytes after writes. A write with a null key removes a section, and a null value removes a
 * key. Other writes add or replace, and the rewritten file uses CR LF line ends.
 */
#include "platform/system/profile.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

namespace {

class ProfileTest : public TTempWorld {
  protected:
    std::string Script() const { return ReadFile("WINDOWS/daily.tcb"); }
    std::string Get(const char* section, const char* key, std::size_t size = 128)
    {
        // The bare name daily.tcb is read from WINDOWS, as the path in Script shows.
        return GetPrivateProfileString(section, key, "dflt", size, "daily.tcb");
    }
};

TEST_F(ProfileTest, MissingFileOrKeyGivesTheDefault)
{
    EXPECT_EQ(Get("DERAV", "NumFiles"), "dflt");
    WriteFile("WINDOWS/daily.tcb", "[DERAV]\r\nNumFiles=2\r\n");
    EXPECT_EQ(Get("DERAV", "Other"), "dflt");
    EXPECT_EQ(Get("SOURCE", "NumFiles"), "dflt");
}

TEST_F(ProfileTest, SectionsAndKeysMatchWithoutCaseAndEitherLineEnd)
{
    // Comment lines are skipped, blanks around the value are trimmed, and LF and CR LF lines both
    // work.
    WriteFile("WINDOWS/daily.tcb", "; comment\n[derav]\nnumfiles = 12 \n[Source]\r\nFILE_1=D:\\A.DOC\r\n");
    EXPECT_EQ(Get("DERAV", "NumFiles"), "12");
    EXPECT_EQ(Get("SOURCE", "File_1"), "D:\\A.DOC");
}

TEST_F(ProfileTest, ValueIsCutToTheBuffer)
{
    WriteFile("WINDOWS/daily.tcb", "[DERAV]\r\nNumFiles=12345\r\n");
    // The size counts the terminating zero, so 6 holds five characters and 1 holds none; the
    // default is cut the same way.
    EXPECT_EQ(Get("DERAV", "NumFiles", 6), "12345"); // exactly fitting
    EXPECT_EQ(Get("DERAV", "NumFiles", 5), "1234");  // one too small
    EXPECT_EQ(Get("DERAV", "NumFiles", 1), "");
    EXPECT_EQ(Get("DERAV", "Missing", 3), "df");
}

TEST_F(ProfileTest, ScriptWrittenInOrderMakesTheDocumentedFile)
{
    WritePrivateProfileString("SOURCE", nullptr, nullptr, "daily.tcb");
    WritePrivateProfileString("TARGET", nullptr, nullptr, "daily.tcb");
    WritePrivateProfileString("DERAV", "NumFiles", "2", "daily.tcb");
    WritePrivateProfileString("SOURCE", "File_1", "D:\\DATA\\BOOK.DOC", "daily.tcb");
    WritePrivateProfileString("TARGET", "File_1", "A:\\BAK\\BOOK.DOC", "daily.tcb");
    WritePrivateProfileString("SOURCE", "File_2", "D:\\AUTOEXEC.BAT", "daily.tcb");
    WritePrivateProfileString("TARGET", "File_2", "A:\\BAK\\AUTOEXEC.BAT", "daily.tcb");
    // Removing the absent SOURCE and TARGET writes nothing, so DERAV is created first. The other
    // sections follow in the order they first get a key.
    EXPECT_EQ(Script(), "[DERAV]\r\nNumFiles=2\r\n"
                        "[SOURCE]\r\nFile_1=D:\\DATA\\BOOK.DOC\r\nFile_2=D:\\AUTOEXEC.BAT\r\n"
                        "[TARGET]\r\nFile_1=A:\\BAK\\BOOK.DOC\r\nFile_2=A:\\BAK\\AUTOEXEC.BAT\r\n");
}

TEST_F(ProfileTest, RemovingSectionsLeavesNoStaleKeysAndKeepsOtherLines)
{
    WriteFile("WINDOWS/daily.tcb", "; mine\n[SOURCE]\nFile_1=A\nFile_2=B\nFile_3=C\n"
                                   "[DERAV]\nNumFiles=3\nNote=kept\n[TARGET]\nFile_1=X\n");
    WritePrivateProfileString("SOURCE", nullptr, nullptr, "daily.tcb");
    WritePrivateProfileString("TARGET", nullptr, nullptr, "daily.tcb");
    WritePrivateProfileString("DERAV", "NumFiles", "1", "daily.tcb");
    WritePrivateProfileString("SOURCE", "File_1", "A", "daily.tcb");
    WritePrivateProfileString("TARGET", "File_1", "X", "daily.tcb");
    // The comment and the Note line in DERAV stay, and line ends become CR LF. SOURCE and TARGET
    // come back at the end with only the keys written again.
    EXPECT_EQ(Script(), "; mine\r\n[DERAV]\r\nNumFiles=1\r\nNote=kept\r\n"
                        "[SOURCE]\r\nFile_1=A\r\n[TARGET]\r\nFile_1=X\r\n");
    EXPECT_EQ(Get("SOURCE", "File_3"), "dflt");
}

TEST_F(ProfileTest, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines)
{
    WriteFile("WINDOWS/daily.tcb", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    WritePrivateProfileString("a", "z", "3", "daily.tcb");
    WritePrivateProfileString("A", "X", "9", "daily.tcb");
    WritePrivateProfileString("B", "y", nullptr, "daily.tcb");
    // Section a matches [A], and the header keeps its spelling. Key X replaces x with the new
    // spelling, z goes after it but before the blank line, and y with a null value is removed.
    EXPECT_EQ(Script(), "[A]\r\nX=9\r\nz=3\r\n\r\n[B]\r\n");
}

TEST_F(ProfileTest, RemovingWhatIsNotThereWritesNothing)
{
    EXPECT_TRUE(WritePrivateProfileString("DERAV", nullptr, nullptr, "daily.tcb"));
    EXPECT_TRUE(WritePrivateProfileString("DERAV", "NumFiles", nullptr, "daily.tcb"));
    EXPECT_FALSE(Exists("WINDOWS/daily.tcb"));
}

} // namespace
