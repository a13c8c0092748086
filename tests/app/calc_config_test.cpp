/*
 * Tests loading and saving of WINDOWS/tc.cfg in a temporary tree. It covers first-start defaults,
 * the byte layout of the colours and the application count, and short, empty, oversized and
 * missing files. It also covers an unwritable directory and the cutting of texts. File reads the
 * saved bytes and Bytes gives the serialized record, for byte-by-byte comparison.
 */
#include "app/calc_config.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <filesystem>


namespace {

class CalcConfigTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        // Without this reset, a test would see the record an earlier test left behind.
        CalcConfig = TCalcConfig{};
    }
    std::string File() const { return ReadFile("WINDOWS/tc.cfg"); }
    static std::string Bytes(const TCalcConfig& config)
    {
        const auto bytes = SerializeConfig(config);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(CalcConfigTest, FirstStartCreatesTheDefaults)
{
    LoadOrCreateConfig();
    std::string expected(kConfigSize, '\0');
    // Bytes 6 to 9 hold the back colour and 10 to 13 the text colour, red first: 0, 20, 109, then
    // 255, 255, 0. Every other byte of the default file is zero.
    const char colours[] = {0, 20, 109, 0, '\xFF', '\xFF', 0, 0};
    expected.replace(6, 8, colours, 8);
    EXPECT_EQ(File(), expected);
    EXPECT_EQ(CalcConfig.BackColor, RGB(0, 20, 109));
    EXPECT_EQ(CalcConfig.TextColor, RGB(255, 255, 0));
}

TEST_F(CalcConfigTest, SchemeColoursAreStoredLowByteRed)
{
    LoadOrCreateConfig();
    CalcConfig.BackColor = RGB(0, 128, 128);
    CalcConfig.TextColor = RGB(255, 255, 255);
    SaveConfig();
    const std::string file = File();
    ASSERT_EQ(file.size(), kConfigSize);
    EXPECT_EQ(file.substr(6, 8), std::string("\x00\x80\x80\x00\xFF\xFF\xFF\x00", 8));
}

TEST_F(CalcConfigTest, TenApplicationsMakeA1675ByteFileThatReadsBack)
{
    LoadOrCreateConfig();
    CalcConfig.AppCount = 10;
    CalcConfig.AlwaysOnTop = 1;
    for (int i = 0; i < kMaxApps; ++i) {
        CalcConfig.SetAppTitle(i, "App " + std::to_string(i));
        CalcConfig.SetAppCommand(i, "APP" + std::to_string(i) + ".EXE");
        CalcConfig.SetAppDir(i, "C:\\APPS\\" + std::to_string(i));
    }
    const std::string written = Bytes(CalcConfig);
    SaveConfig();
    const std::string file = File();
    // AppCount 10 is the byte 0x0A at offset 2. The file carries it as CR LF, so the file is one
    // byte longer than the record, yet loading gives back the same bytes.
    ASSERT_EQ(file.size(), kConfigSize + 1);
    EXPECT_EQ(file.substr(2, 3), std::string("\r\n\0", 3));

    CalcConfig = TCalcConfig{};
    LoadOrCreateConfig();
    EXPECT_EQ(Bytes(CalcConfig), written);
    EXPECT_EQ(CalcConfig.AppsInUse(), 10);
    EXPECT_EQ(CalcConfig.AppTitleText(9), "App 9");
}

TEST_F(CalcConfigTest, TruncatedFileReplacesOnlyTheStart)
{
    LoadOrCreateConfig();
    CalcConfig.AppCount = 1;
    CalcConfig.SetAppTitle(0, "Editor");
    CalcConfig.OpenMinimized = 1;
    CalcConfig.BackColor = RGB(1, 2, 3);
    SaveConfig();
    // The first 14 bytes reach through both colours. Loading them overwrites only that part of the
    // freshly reset record, so application 0's title stays empty.
    const std::string first14 = File().substr(0, 14);
    CalcConfig = TCalcConfig{}; // as at program start
    WriteFile("WINDOWS/tc.cfg", first14);
    LoadOrCreateConfig();
    EXPECT_EQ(CalcConfig.OpenMinimized, 1);
    EXPECT_EQ(CalcConfig.AppCount, 1);
    EXPECT_EQ(CalcConfig.BackColor, RGB(1, 2, 3));
    EXPECT_EQ(CalcConfig.AppTitleText(0), ""); // the record in memory: empty at start
}

TEST_F(CalcConfigTest, EmptyFileLeavesTheRecordAllZero)
{
    WriteFile("WINDOWS/tc.cfg", "");
    LoadOrCreateConfig();
    // An empty file gives an all-zero record, not the defaults, unlike a missing file, which gets
    // the defaults.
    EXPECT_EQ(Bytes(CalcConfig), std::string(kConfigSize, '\0'));
    EXPECT_EQ(File(), ""); // not rewritten
}

TEST_F(CalcConfigTest, GarbageFileIsReadWithinItsFields)
{
    std::string garbage(3000, '\x7F');
    garbage[2] = '\xFF'; // AppCount 0x7FFF
    garbage[3] = '\x7F';
    WriteFile("WINDOWS/tc.cfg", garbage);
    LoadOrCreateConfig();
    EXPECT_EQ(CalcConfig.AppCount, 0x7FFF);
    // The stored count 0x7FFF is reported as 10 in use. Texts without a zero run to their full
    // field size, and index 10 yields an empty text.
    EXPECT_EQ(CalcConfig.AppsInUse(), 10);
    EXPECT_EQ(CalcConfig.AppTitleText(9), std::string(kAppTitleSize, '\x7F'));
    EXPECT_EQ(CalcConfig.AppDirText(9), std::string(kAppDirSize, '\x7F'));
    EXPECT_EQ(CalcConfig.AppTitleText(10), "");

    CalcConfig.AppCount = -3;
    EXPECT_EQ(CalcConfig.AppsInUse(), 0);
}

TEST_F(CalcConfigTest, DeletedFileIsCreatedAgainWithTheDefaults)
{
    LoadOrCreateConfig();
    CalcConfig.AlwaysOnTop = 1;
    SaveConfig();
    std::filesystem::remove(Host("WINDOWS/tc.cfg"));
    LoadOrCreateConfig();
    EXPECT_EQ(CalcConfig.AlwaysOnTop, 0);
    EXPECT_EQ(File().size(), kConfigSize);
}

TEST_F(CalcConfigTest, UnwritableDirectoryKeepsTheRecordInMemory)
{
    // A Windows directory below a plain file can be made by nobody, root included.
    WriteFile("plain", "x");
    // The directory named here lies under a plain file, so it cannot be made. Loading falls back
    // to defaults in memory, and nothing saved can be read back.
    setenv("TALLYCRATE_WINDIR", Host("plain/WINDOWS").c_str(), 1);
    LoadOrCreateConfig();
    EXPECT_EQ(CalcConfig.BackColor, kDefaultBackColor);
    CalcConfig.AlwaysOnTop = 1;
    SaveConfig();
    LoadOrCreateConfig();
    EXPECT_EQ(CalcConfig.AlwaysOnTop, 0); // created anew in memory: nothing could be read
    EXPECT_EQ(CalcConfig.TextColor, kDefaultTextColor);
}

TEST_F(CalcConfigTest, TextsAreCutToFitWithTheirZero)
{
    CalcConfig.SetAppTitle(0, std::string(40, 'T'));
    CalcConfig.SetAppCommand(0, "VERYLONGNAME.EXE");
    // A title keeps 24 characters and a command 12, leaving room for the terminating zero.
    EXPECT_EQ(CalcConfig.AppTitleText(0), std::string(24, 'T'));
    EXPECT_EQ(CalcConfig.AppCommandText(0), "VERYLONGNAME");
}

} // namespace
