// The launch commands and the user applications of the "&Opts" menu, used
// through the menu and the two dialogs as a user would.
#include "app/calc_config.h"
#include "app/calc_globals.h"
#include "launcher/launcher_commands.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/ui/calc_app_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// One application as typed into the Add dialog: its menu title, the command line and the DOS
// directory it runs from.
struct TAppEntry {
    std::string Title;
    std::string File;
    std::string Directory;
};

// Dialogs are answered by actions queued on Seam.ModalActions, which run in order as each modal
// dialog opens, so an action must be queued before the command that opens it.
class LauncherTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        RegisterLauncherCommands();
        TCalcAppTest::SetUp();
        // Gives C:\APPS a real program so entries naming NAME.EXE or name.exe there are accepted;
        // without it every Add would be refused as in AddRefusesWhatItCannotFind.
        WriteFile("Apps/name.exe", "#!/bin/sh\n");
    }

    // Adds through the dialog; the dialog closes unless it refuses.
    void Add(const TAppEntry& entry, bool expectClosed = true)
    {
        // Set inside the action so the test fails if the command never opened the dialog, as
        // happens once ten entries exist.
        bool ran = false;
        Seam.ModalActions.push_back([&](HWND dialog) {
            ran = true;
            qobject_cast<QLineEdit*>(dialog->Control(AddItemIds::Title))->setText(QString::fromStdString(entry.Title));
            qobject_cast<QLineEdit*>(dialog->Control(AddItemIds::Command))->setText(QString::fromStdString(entry.File));
            qobject_cast<QLineEdit*>(dialog->Control(AddItemIds::Directory))->setText(QString::fromStdString(entry.Directory));
            QTest::mouseClick(dialog->Control(IDOK), Qt::LeftButton);
            EXPECT_EQ(dialog->isVisible(), !expectClosed);
            // A refused entry leaves the dialog open; Cancel ends its modal loop so SendCommand
            // can return.
            if (dialog->isVisible())
                QTest::mouseClick(dialog->Control(IDCANCEL), Qt::LeftButton);
        });
        SendCommand(Calc(), Cmd::AddApplication);
        EXPECT_TRUE(ran);
    }

    void Delete(int line)
    {
        // Selects the zero-based list line and confirms; nothing checks that the dialog opened,
        // and on an empty list OK simply closes it.
        Seam.ModalActions.push_back([line](HWND dialog) {
            ListSetCurSel(dialog, DelBoxIds::Titles, line);
            QTest::mouseClick(dialog->Control(IDOK), Qt::LeftButton);
        });
        SendCommand(Calc(), Cmd::DeleteApplication);
    }

    // The "&Opts" popup as (command, text) lines, from its top down to "Add A&pplication...".
    std::vector<std::pair<int, std::string>> OptsTop()
    {
        // Returns nothing if the bar has no "&Opts" popup; stopping at Add A&pplication keeps the
        // lines below it out of every comparison.
        std::vector<std::pair<int, std::string>> lines;
        for (QAction* popup : Calc()->Menu.Bar->actions()) {
            if (popup->text() != "&Opts")
                continue;
            for (QAction* action : popup->menu()->actions()) {
                const int command = action->data().toInt();
                // Separators are shown as "-" so the expected lists can mark where the separator
                // sits.
                lines.emplace_back(command, action->isSeparator() ? "-" : action->text().toStdString());
                if (command == Cmd::AddApplication)
                    break;
            }
        }
        return lines;
    }

    using Lines = std::vector<std::pair<int, std::string>>;
};

TEST_F(LauncherTest, BuiltInCommandsPassTheirCommandLinesAndKeepTheDirectory)
{
    MakeDir("Here");
    // Changing to \HERE first lets the test show that launches report that directory and leave it
    // current afterwards.
    ASSERT_EQ(dos::ChDir("\\HERE"), 0);
    const std::string before = *dos::GetCwd(80);
    SendCommand(Calc(), 1114);
    SendCommand(Calc(), 1113);
    SendCommand(Calc(), 1117);
    ASSERT_EQ(Seam.Launches.size(), 3u);
    // Program and argument arrive as one command line, with the host path of \HERE as the
    // directory.
    EXPECT_EQ(Seam.Launches[0], (TLaunch{"notepad.exe win.ini", Host("Here")}));
    EXPECT_EQ(Seam.Launches[1].CommandLine, "command.com");
    EXPECT_EQ(Seam.Launches[2].CommandLine, "sol.exe");
    EXPECT_EQ(*dos::GetCwd(80), before);
}

TEST_F(LauncherTest, MissingProgramDoesNothingVisible)
{
    // Real processes are started here; PATH points at an empty directory so the program cannot be
    // found, and it is restored before any assertion can end the test.
    Seam.RunPrograms = true;
    const std::string path = getenv("PATH");
    setenv("PATH", (Root + "/empty").c_str(), 1);
    SendCommand(Calc(), 1101); // clock.exe, no stand-in on this machine
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(Seam.MessageBoxes.empty());
    // The failure must leave no message box and no window beyond the calculator.
    EXPECT_EQ(LiveWindows().size(), 1u);
}

TEST_F(LauncherTest, AddsGoAboveTheSeparatorInEntryOrder)
{
    EXPECT_EQ(OptsTop(), (Lines{{Cmd::AddApplication, "Add A&pplication..."}}));
    Add({"&Editor", "NAME.EXE", "C:\\APPS"});
    // The first add brings the separator; each entry takes the next id from 2501 and goes above
    // it.
    EXPECT_EQ(OptsTop(), (Lines{{2501, "&Editor"}, {2500, "-"}, {Cmd::AddApplication, "Add A&pplication..."}}));
    Add({"Second", "name.exe", "C:\\APPS\\"});
    EXPECT_EQ(OptsTop(), (Lines{{2501, "&Editor"}, {2502, "Second"}, {2500, "-"},
                                {Cmd::AddApplication, "Add A&pplication..."}}));
    // The count is stored as two little-endian bytes: 2 entries give 02 00.
    EXPECT_EQ(ConfigBytes(2, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(ConfigBytes(14, 8), std::string("&Editor\0", 8));
    EXPECT_EQ(ConfigBytes(264, 9), std::string("NAME.EXE\0", 9));
    // The second entry's directory is stored as typed, trailing backslash included.
    EXPECT_EQ(ConfigBytes(394 + 128, 9), std::string("C:\\APPS\\\0", 9));

    // Restart rebuilds the menu from the saved configuration, so the same lines must come back.
    Restart();
    EXPECT_EQ(OptsTop(), (Lines{{2501, "&Editor"}, {2502, "Second"}, {2500, "-"},
                                {Cmd::AddApplication, "Add A&pplication..."}}));
}

TEST_F(LauncherTest, AddRefusesWhatItCannotFind)
{
    // A command with an argument is refused, so the dialog stays open and Add cancels it.
    Add({"Args", "NAME.EXE X", "C:\\APPS"}, false);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "Cannot Find Specified File");
    EXPECT_EQ(Seam.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(Seam.MessageBoxes[0].Flags, MB_ICONQUESTION);
    EXPECT_NE(Seam.MessageBoxes[0].Owner, Calc()); // the dialog owns it
    EXPECT_EQ(Seam.Beeps, std::vector<unsigned>{0});
    Add({"Nothing", "NAME.EXE", ""}); // no directory: closes, adds nothing, says nothing
    EXPECT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(CalcConfig.AppCount, 0);
    // Without entries the separator must not exist either.
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::UserAppSeparator), -1);
}

TEST_F(LauncherTest, LongTitlesAreCutAtTwentyFourCharacters)
{
    Add({"An application title that is long", "NAME.EXE", "C:\\APPS"});
    EXPECT_EQ(GetMenuString(MainMenu, 2501), "An application title tha");
    // 24 kept characters plus the terminating zero make 25 bytes; the 33 typed characters are cut.
    EXPECT_EQ(ConfigBytes(14, 25), std::string("An application title tha\0", 25));
}

TEST_F(LauncherTest, TenEntriesAreTheLimit)
{
    for (int i = 0; i < 10; ++i)
        Add({"App " + std::to_string(i), "NAME.EXE", "C:\\APPS"});
    SendCommand(Calc(), Cmd::AddApplication); // no dialog may open: no modal action queued
    // At the limit the refusal comes from the calculator window itself, before any dialog.
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "No more than 10 Items!");
    EXPECT_EQ(Seam.MessageBoxes[0].Title, "Limit");
    EXPECT_EQ(Seam.MessageBoxes[0].Flags, MB_ICONASTERISK);
    EXPECT_EQ(Seam.MessageBoxes[0].Owner, Calc());

    WriteFile("Apps/other.exe", "#!/bin/sh\n");
    // Entry 6 gets its own command so the test can see commands shift with titles: after Delete(4)
    // removes "App 4", it must sit at index 5.
    CalcConfig.SetAppCommand(6, "OTHER.EXE");
    SaveConfig();
    Delete(4);
    EXPECT_EQ(CalcConfig.AppCount, 9);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // Titles above the deleted line stay; from index 4 on each holds the title one higher, so
        // index 4 holds "App 5".
        EXPECT_EQ(CalcConfig.AppTitleText(k), "App " + std::to_string(k < 4 ? k : k + 1));
        EXPECT_EQ(GetMenuString(MainMenu, 2501 + k), CalcConfig.AppTitleText(k));
        EXPECT_EQ(CalcConfig.AppDirText(k), "C:\\APPS");
    }
    EXPECT_EQ(CalcConfig.AppCommandText(5), "OTHER.EXE");
    // Nine entries use ids 2501 to 2509, so 2510 must be gone.
    EXPECT_EQ(GetMenuState(MainMenu, 2510), -1);
}

TEST_F(LauncherTest, DeletingRenumbersAndTheLastTakesTheSeparator)
{
    for (const char* title : {"One", "Two", "Three"})
        Add({title, "NAME.EXE", "C:\\APPS"});
    // Deleting "Two" moves "Three" from 2503 to 2502.
    Delete(1);
    EXPECT_EQ(OptsTop(), (Lines{{2501, "One"}, {2502, "Three"}, {2500, "-"},
                                {Cmd::AddApplication, "Add A&pplication..."}}));
    Delete(0);
    Delete(0);
    // Removing the last entry removes the separator as well, and the stored count drops to zero.
    EXPECT_EQ(OptsTop(), (Lines{{Cmd::AddApplication, "Add A&pplication..."}}));
    EXPECT_EQ(ConfigBytes(2, 2), std::string("\x00\x00", 2));
    Delete(0); // an empty list: OK just closes
    EXPECT_EQ(CalcConfig.AppCount, 0);
    Add({"Back", "NAME.EXE", "C:\\APPS"});
    EXPECT_EQ(OptsTop(), (Lines{{2501, "Back"}, {2500, "-"}, {Cmd::AddApplication, "Add A&pplication..."}}));
}

TEST_F(LauncherTest, UserApplicationStartsFromItsDirectory)
{
    Add({"Editor", "NAME.EXE", "C:\\APPS"});
    const std::string before = *dos::GetCwd(80);
    SendCommand(Calc(), 2501);
    ASSERT_EQ(Seam.Launches.size(), 1u);
    EXPECT_EQ(Seam.Launches[0], (TLaunch{"C:\\APPS\\NAME.EXE", Host("Apps")}));
    EXPECT_EQ(*dos::GetCwd(80), before);
}

TEST_F(LauncherTest, UserApplicationReallyStartsInItsDirectory)
{
    const std::string marker = Root + "/marker";
    // The script writes pwd to a temporary file and renames it, so the marker never appears half
    // written.
    WriteFile("Apps/mark", "#!/bin/sh\npwd > " + marker + ".tmp && /bin/mv " + marker + ".tmp " + marker + "\n");
    std::filesystem::permissions(Host("Apps/mark"), std::filesystem::perms::owner_all);
    Add({"Mark", "MARK", "C:\\APPS"});
    Seam.RunPrograms = true;
    SendCommand(Calc(), 2501);
    // Waits at most 200 × 25 ms, five seconds, for the process to write the marker.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        QTest::qWait(25);
    std::ifstream in(marker);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, Host("Apps"));
}

TEST_F(LauncherTest, DamagedCountStaysWithinTheTenEntries)
{
    // The running app is dropped before the damaged configuration is written, so StartApp reads it
    // fresh.
    App.reset();
    std::string record(kConfigSize, '\0');
    record[2] = '\x2C'; // AppCount 300
    record[3] = '\x01';
    WriteFile("WINDOWS/tc.cfg", record);
    StartApp();
    // A count of 300 is held to ten entries: ids 2501 to 2510 exist, 2511 does not.
    EXPECT_EQ(GetMenuState(MainMenu, 2510), 0);
    EXPECT_EQ(GetMenuState(MainMenu, 2511), -1);
    SendCommand(Calc(), Cmd::AddApplication);
    // With ten entries loaded, Add must refuse just as at the limit.
    EXPECT_EQ(Seam.MessageBoxes.back().Text, "No more than 10 Items!");
}

} // namespace
