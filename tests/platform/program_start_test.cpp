/*
 * Tests how a DOS command line becomes a host program start. It splits the line into program and
 * arguments and finds the program by case-insensitive name through the current directory and PATH.
 * It maps some program names to replacement commands and starts the program without a shell. The
 * fixture points PATH at an empty directory under the test root, so only programs a test writes
 * are found.
 */
#include "platform/dos/dos_paths.h"
#include "platform/system/program_start.h"
#include "tests/support/temp_world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace {

class ProgramStartTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        // PATH is saved so TearDown can restore it for later tests.
        savedPath = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (Root + "/path").c_str(), 1);
        std::filesystem::create_directories(Root + "/path");
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        TTempWorld::TearDown();
    }
    void WriteProgram(const std::string& hostPath, const std::string& script)
    {
        std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path());
        FILE* file = fopen(hostPath.c_str(), "w");
        fputs(script.c_str(), file);
        fclose(file);
        // Mode 0755 makes the script executable, which FindProgram requires, as plain.txt shows.
        chmod(hostPath.c_str(), 0755);
    }
    std::string savedPath;
};

TEST(SplitCommandLine, BlanksSeparateAndQuotesKeep)
{
    struct Case {
        const char* line;
        const char* program;
        std::vector<std::string> arguments;
    };
    // Quotes keep blanks inside one word and are removed, and a pair of quotes alone yields an
    // empty argument.
    const Case cases[] = {
        {"notepad.exe win.ini", "notepad.exe", {"win.ini"}},
        {"command.com", "command.com", {}},
        {"  tool   a  b ", "tool", {"a", "b"}},
        {"\"C:\\MY APPS\\X.EXE\" \"one two\" \"\"", "C:\\MY APPS\\X.EXE", {"one two", ""}},
        {"", "", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.line);
        const TCommandLine split = SplitCommandLine(row.line);
        EXPECT_EQ(split.Program, row.program);
        EXPECT_EQ(split.Arguments, row.arguments);
    }
}

TEST_F(ProgramStartTest, ProgramsAreFoundWithoutRegardToCaseOrExtension)
{
    WriteProgram(Host("Bin/Tool"), "#!/bin/sh\n");
    WriteProgram(Root + "/path/mything", "#!/bin/sh\n");
    WriteFile("Bin/plain.txt", "not a program");
    // An .EXE or .COM extension may be missing from the host file. A name without a directory is
    // searched in the current directory, then in PATH.
    EXPECT_EQ(FindProgram("C:\\BIN\\TOOL.EXE").value_or(""), Host("Bin/Tool"));
    EXPECT_EQ(FindProgram("C:\\BIN\\tool").value_or(""), Host("Bin/Tool"));
    EXPECT_FALSE(FindProgram("C:\\BIN\\PLAIN.TXT"));
    EXPECT_FALSE(FindProgram("tool.exe")); // not in the current directory yet
    ASSERT_EQ(dos::ChDir("\\BIN"), 0);
    EXPECT_EQ(FindProgram("tool.exe").value_or(""), Host("Bin/Tool"));
    EXPECT_EQ(FindProgram("MYTHING.COM").value_or(""), Root + "/path/mything");
    EXPECT_FALSE(FindProgram("missing.exe"));
}

TEST_F(ProgramStartTest, AccessoriesMapToStandInsThatLaunchIniOverrides)
{
    EXPECT_FALSE(StandInFor("mything.exe"));
    // An unknown name gives no result, and a known name whose commands are absent gives an empty
    // list.
    EXPECT_EQ(StandInFor("clock.exe"), std::vector<std::string>{}); // none installed here
    WriteProgram(Root + "/path/gnome-clocks", "#!/bin/sh\n");
    EXPECT_EQ(StandInFor("CLOCK.EXE"), std::vector<std::string>{"gnome-clocks"});

    WriteProgram(Root + "/path/myeditor", "#!/bin/sh\n");
    WriteFile("WINDOWS/launch.ini", "[Programs]\r\nnotepad.exe=myeditor --new-window\r\n");
    // A [Programs] entry in launch.ini replaces the built-in choice and is split into words.
    EXPECT_EQ(StandInFor("notepad.exe"), (std::vector<std::string>{"myeditor", "--new-window"}));
    const auto argv = ResolveCommandLine("notepad.exe win.ini");
    ASSERT_TRUE(argv);
    // The program becomes the full path of the replacement, and win.ini is expected as a host path
    // inside WINDOWS.
    EXPECT_EQ(*argv, (std::vector<std::string>{Root + "/path/myeditor", "--new-window",
                                               Host("WINDOWS") + "/win.ini"}));
}

TEST_F(ProgramStartTest, ProgramStartsInTheCurrentDirectoryWithItsArgumentsAndNoShell)
{
    const std::string marker = Root + "/marker";
    // The script writes to a temporary file and moves it into place, so the polling below never
    // reads a half-written marker.
    WriteProgram(Host("Bin/marker"), "#!/bin/sh\npwd > " + marker + ".tmp\nfor a in \"$@\"; do echo \"$a\" >> " +
                                         marker + ".tmp; done\n/bin/mv " + marker + ".tmp " + marker + "\n");
    MakeDir("Work");
    ASSERT_EQ(dos::ChDir("\\WORK"), 0);
    // Values of 32 and above mean success, as with WinExec, and each blank-separated word arrives
    // literally as one argument.
    EXPECT_GE(StartProgram("C:\\BIN\\MARKER a;b $(touch x) `id` |"), 32);
    // Polls for up to 200 × 25 ms, five seconds in all, since the program runs apart from the
    // test.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(marker);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), Host("Work") + "\na;b\n$(touch\nx)\n`id`\n|\n");
    // No file x means the $(touch x) text was never run by a shell.
    EXPECT_FALSE(Exists("Work/x"));
}

TEST_F(ProgramStartTest, MissingProgramsStartNothing)
{
    // A missing program, an accessory with no command installed and an empty line each return 2.
    EXPECT_EQ(StartProgram("C:\\NOPE\\X.EXE"), 2);
    EXPECT_EQ(StartProgram("clock.exe"), 2); // no stand-in installed
    EXPECT_EQ(StartProgram(""), 2);
}

} // namespace
