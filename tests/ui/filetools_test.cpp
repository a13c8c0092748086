// File maintenance and the file locater on fixture trees in a temporary drive.
#include "app/calc_globals.h"
#include "filetools/filetools_commands.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/ui/calc_app_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

class FileToolsTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        // The order is: commands registered, then the base setup (which supplies Root and DriveC),
        // then a D tree with Tmp is made. Finally drive letters C and D are mapped to host
        // directories, with C made current.
        RegisterFileToolsCommands();
        TCalcAppTest::SetUp();
        const std::string d = Root + "/d";
        std::filesystem::create_directories(d + "/Tmp");
        dos::Configure({{'C', DriveC}, {'D', d}}, DriveC);
    }

    TWindow* OpenDir()
    {
        // Takes the newest live window as the one this command opened.
        SendCommand(Calc(), Cmd::DirectoryStuff);
        return LiveWindows().back();
    }

    Texts Items(TWindow* window, int id)
    {
        Texts items;
        for (int i = 0; i < ListGetCount(window, id); ++i)
            items.push_back(ListGetText(window, id, i));
        return items;
    }

    void Select(TWindow* window, const std::string& entry)
    {
        // Selects an entry by its whole text.
        ListSetCurSel(window, DirIds::Files, ListFindStringExact(window, DirIds::Files, -1, entry));
    }

    void DoubleClick(TWindow* window, const std::string& entry)
    {
        // A single click comes before the double click, the same press pattern the list needs
        // elsewhere.
        Select(window, entry);
        auto* list = static_cast<QListWidget*>(window->Control(DirIds::Files));
        const QRect rect = list->visualItemRect(list->currentItem());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void Press(TWindow* window, int id) { Click(window, id); }

    // The path label is read with a limit of 128.
    std::string Label(TWindow* window) { return GetDlgItemText(window, DirIds::Path, 128); }

    void ExpectMessage(std::size_t index, const char* text, const char* title, unsigned flags, HWND owner)
    {
        // If fewer boxes were recorded, the ASSERT leaves only this helper and skips the field
        // checks.
        ASSERT_GT(Seam.MessageBoxes.size(), index);
        EXPECT_EQ(Seam.MessageBoxes[index].Text, text);
        EXPECT_EQ(Seam.MessageBoxes[index].Title, title);
        EXPECT_EQ(Seam.MessageBoxes[index].Flags, flags);
        EXPECT_EQ(Seam.MessageBoxes[index].Owner, owner);
    }
};

TEST_F(FileToolsTest, ListShowsFilesDirectoriesParentAndDrives)
{
    WriteFile("Work/readme.txt", "r");
    MakeDir("Work/Sub");
    // The window opens on the process's current directory, which is moved here first.
    ASSERT_EQ(dos::ChDir("\\WORK"), 0);
    TWindow* dir = OpenDir();
    EXPECT_EQ(dir->windowTitle(), "Derav File Maintenance");
    EXPECT_EQ(Label(dir), "C:\\Work");
    EXPECT_EQ(Items(dir, DirIds::Files), (Texts{"[-c-]", "[-d-]", "[..]", "[Sub]", "readme.txt"}));

    // Double-clicking a file leaves the path alone. A bracketed directory enters it, "[..]" twice
    // climbs from Sub to Work and then to the root, and "[-d-]" switches the shown drive and the
    // process's current drive.
    DoubleClick(dir, "readme.txt"); // a file: nothing happens
    EXPECT_EQ(Label(dir), "C:\\Work");
    DoubleClick(dir, "[Sub]");
    EXPECT_EQ(Label(dir), "C:\\Work\\Sub");
    DoubleClick(dir, "[..]");
    DoubleClick(dir, "[..]");
    EXPECT_EQ(Label(dir), "C:\\");
    DoubleClick(dir, "[-d-]");
    EXPECT_EQ(Label(dir), "D:\\");
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('D'));
}

TEST_F(FileToolsTest, ButtonsWithNothingSelectedWarn)
{
    TWindow* dir = OpenDir();
    // Copy, Delete and Rename share one warning text and title. Remove Directory uses its own text
    // and title.
    for (int button : {DirIds::Copy, DirIds::Delete, DirIds::Rename})
        Press(dir, button);
    Press(dir, DirIds::RemoveDir);
    ASSERT_EQ(Seam.MessageBoxes.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        ExpectMessage(i, "Nothing Selected", "Derav File Maintenance", 0x30, dir);
    ExpectMessage(3, "Nothing Selected!", "Derav Remove Directory", 0x30, dir);
    EXPECT_TRUE(Seam.ModalActions.empty());
}

TEST_F(FileToolsTest, DeleteAsksAndSelectsTheSameIndex)
{
    WriteFile("a.txt", "");
    WriteFile("b.txt", "");
    MakeDir("Sub");
    TWindow* dir = OpenDir();
    Select(dir, "[Sub]");
    Seam.MessageBoxAnswers = {IDOK};
    Press(dir, DirIds::Delete);
    // The prompt shows the name in upper case. Confirming on a directory entry leaves the
    // directory in place, and the selection stays on it.
    ExpectMessage(0, "Delete [SUB] ???", "Derav File Maintenance", 0x21, dir);
    EXPECT_TRUE(Exists("Sub"));
    EXPECT_EQ(ListGetText(dir, DirIds::Files, ListGetCurSel(dir, DirIds::Files)), "[Sub]");

    Select(dir, "a.txt");
    Seam.MessageBoxAnswers = {IDCANCEL};
    Press(dir, DirIds::Delete);
    EXPECT_TRUE(Exists("a.txt"));
    const int index = ListGetCurSel(dir, DirIds::Files);
    Seam.MessageBoxAnswers = {IDOK};
    // The Cancel prompt was box 1, so this is box 2. Once a.txt is gone the selection keeps its
    // index, which now holds b.txt.
    Press(dir, DirIds::Delete);
    ExpectMessage(2, "Delete A.TXT ???", "Derav File Maintenance", 0x21, dir);
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(ListGetCurSel(dir, DirIds::Files), index);
    EXPECT_EQ(ListGetText(dir, DirIds::Files, index), "b.txt");
}

TEST_F(FileToolsTest, CopyToEachKindOfDestination)
{
    WriteFile("book.doc", "words");
    TWindow* dir = OpenDir();
    // A bare drive copies into that drive's current directory, which is the root here. A directory
    // path, with or without a trailing backslash, copies into it under the same name. After each
    // copy the selection is back on the source.
    for (const char* destination : {"D:", "D:\\TMP", "D:\\TMP\\"}) {
        SCOPED_TRACE(destination);
        std::filesystem::remove_all(Root + "/d/Tmp/book.doc");
        std::filesystem::remove_all(Root + "/d/book.doc");
        Select(dir, "book.doc");
        Seam.AnswerInput(std::string(destination));
        Press(dir, DirIds::Copy);
        EXPECT_TRUE(std::filesystem::exists(Root + (std::string(destination) == "D:" ? "/d/book.doc" : "/d/Tmp/book.doc")));
        EXPECT_EQ(ListGetText(dir, DirIds::Files, ListGetCurSel(dir, DirIds::Files)), "book.doc");
    }
    Select(dir, "book.doc");
    // A plain name copies into the shown directory, and the new file appears in the list.
    Seam.AnswerInput(std::string("NEW.TXT"));
    Press(dir, DirIds::Copy);
    EXPECT_EQ(ReadFile("NEW.TXT"), "words");
    EXPECT_NE(ListFindStringExact(dir, DirIds::Files, -1, "NEW.TXT"), LB_ERR);

    Select(dir, "book.doc");
    // Cancel records no box, so box 0 comes from the missing target directory. The same-file check
    // leaves the contents intact.
    Seam.AnswerInput(std::nullopt); // Cancel: nothing at all
    Press(dir, DirIds::Copy);
    Seam.AnswerInput(std::string("D:\\NOWHERE\\"));
    Press(dir, DirIds::Copy);
    ExpectMessage(0, "Unable to open target file", "Derav Copy File", MB_ICONERROR, dir);
    Select(dir, "book.doc");
    Seam.AnswerInput(std::string("book.doc"));
    Press(dir, DirIds::Copy);
    ExpectMessage(1, "Source and target are the same file", "Derav Copy File", MB_ICONERROR, dir);
    EXPECT_EQ(ReadFile("book.doc"), "words");
    EXPECT_EQ(Seam.MessageBoxes.size(), 2u);
}

TEST_F(FileToolsTest, RenameMakeAndRemoveDirectories)
{
    WriteFile("readme.txt", "r");
    WriteFile("other.txt", "o");
    WriteFile("Full/inside", "");
    TWindow* dir = OpenDir();
    Select(dir, "readme.txt");
    Seam.AnswerInput(std::string("x.txt"));
    // A successful rename reselects the entry under its new name. Renaming onto an existing file
    // fails and leaves that file untouched.
    Press(dir, DirIds::Rename);
    ExpectMessage(0, "File Successfully Renamed", "Derav Rename", 0x30, dir);
    EXPECT_EQ(ListGetText(dir, DirIds::Files, ListGetCurSel(dir, DirIds::Files)), "x.txt");

    Select(dir, "x.txt");
    Seam.AnswerInput(std::string("other.txt"));
    Press(dir, DirIds::Rename);
    ExpectMessage(1, "Error In Renaming File", "Derav Rename", MB_ICONERROR, dir);
    EXPECT_EQ(ReadFile("other.txt"), "o");

    Seam.AnswerInput(std::string("NEWDIR"));
    Press(dir, DirIds::MakeDir);
    ExpectMessage(2, "Directory Successfully Created!", "Derav Make Directory", 0x30, dir);
    EXPECT_NE(ListFindStringExact(dir, DirIds::Files, -1, "[NEWDIR]"), LB_ERR);
    Seam.AnswerInput(std::string("NEWDIR"));
    // Making a directory that already exists fails.
    Press(dir, DirIds::MakeDir);
    ExpectMessage(3, "Error In Creating Directory", "Derav Make Directory", MB_ICONERROR, dir);

    Select(dir, "[Full]");
    // A directory that is not empty and a plain file both get the same removal error.
    Press(dir, DirIds::RemoveDir);
    ExpectMessage(4, "Error Or Directory Not Empty", "Derav Remove Directory", MB_ICONERROR, dir);
    Select(dir, "other.txt");
    Press(dir, DirIds::RemoveDir);
    ExpectMessage(5, "Error Or Directory Not Empty", "Derav Remove Directory", MB_ICONERROR, dir);
    Select(dir, "[NEWDIR]");
    Press(dir, DirIds::RemoveDir);
    ExpectMessage(6, "Directory Successfully Removed!", "Derav Remove Directory", 0x30, dir);
    EXPECT_FALSE(Exists("NEWDIR"));
}

TEST_F(FileToolsTest, WindowActsOnlyOnTheDirectoryItShows)
{
    WriteFile("Here/victim.txt", "here");
    WriteFile("Elsewhere/victim.txt", "elsewhere");
    ASSERT_EQ(dos::ChDir("\\HERE"), 0);
    TWindow* dir = OpenDir();
    // The window keeps the directory it opened on. Moving the process's directory and drive
    // afterwards must not redirect the delete.
    ASSERT_EQ(dos::ChDir("\\ELSEWHERE"), 0); // another window moves the program
    dos::SetDisk(dos::DriveNumber('D'));
    Select(dir, "victim.txt");
    Seam.MessageBoxAnswers = {IDOK};
    Press(dir, DirIds::Delete);
    EXPECT_FALSE(Exists("Here/victim.txt"));
    EXPECT_TRUE(Exists("Elsewhere/victim.txt"));
}

TEST_F(FileToolsTest, LocaterFindsAndRestoresTheDirectory)
{
    WriteFile("a.bat", "");
    WriteFile("Dos/b.bat", "12345");
    MakeDir("Dos/dir.bat");
    WriteFile("Work/.hidden.bat", "");
    ASSERT_EQ(dos::ChDir("\\WORK"), 0);
    bool ran = false;
    // The queued action runs once the locater's dialog comes up, and receives that dialog. It
    // checks that the drive list holds C and D with C chosen, and that the search started from
    // C:\.
    Seam.ModalActions.push_back([&](HWND find) {
        ran = true;
        EXPECT_EQ(Items(find, FindIds::Drives), (Texts{"C", "D"}));
        EXPECT_EQ(GetDlgItemText(find, FindIds::Drives, 2), "C");
        EXPECT_EQ(*dos::GetCwd(80), "C:\\");
        qobject_cast<QLineEdit*>(find->Control(FindIds::FileSpec))->setText("*.BAT");
        QTest::mouseClick(find->Control(IDOK), Qt::LeftButton);
        // "*.BAT" matches three files across C, including Work's dot file, but not the directory
        // "dir.bat". Each line starts with the name and size in its first 22 characters and ends
        // with the file's directory.
        const Texts lines = Items(find, FindIds::Results);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].substr(0, 22), "a.bat               0 ");
        EXPECT_EQ(lines[1].substr(0, 22), "b.bat               5 ");
        EXPECT_TRUE(lines[1].ends_with(" C:\\Dos"));
        EXPECT_TRUE(lines[2].ends_with(" C:\\Work"));
        EXPECT_EQ(GetDlgItemText(find, FindIds::Total, 10), "3");

        // An empty spec clears the results and shows a total of 0. Beyond that, it records the one
        // "Nothing To Locate" box and a single beep with value 0.
        qobject_cast<QLineEdit*>(find->Control(FindIds::FileSpec))->clear();
        QTest::mouseClick(find->Control(IDOK), Qt::LeftButton);
        EXPECT_EQ(ListGetCount(find, FindIds::Results), 0);
        EXPECT_EQ(GetDlgItemText(find, FindIds::Total, 10), "0");

        auto* drives = static_cast<QComboBox*>(find->Control(FindIds::Drives));
        drives->setFocus();
        // Choosing the next drive moves the current directory to D:\.
        QTest::keyClick(drives, Qt::Key_Down);
        EXPECT_EQ(*dos::GetCwd(80), "D:\\");
        QTest::mouseClick(find->Control(IDCANCEL), Qt::LeftButton);
    });
    SendCommand(Calc(), Cmd::FileLocater);
    EXPECT_TRUE(ran);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    ExpectMessage(0, "Nothing To Locate", "Derav File Locater", 0x30, Seam.MessageBoxes[0].Owner);
    EXPECT_EQ(Seam.Beeps, std::vector<unsigned>{0});
    // The directory comes back; the drive stays the one chosen last.
    EXPECT_EQ(dos::GetDisk(), dos::DriveNumber('D'));
    // The directory saved at opening, Work, is set again.
    EXPECT_EQ(dos::GetCurDir(3), "Work");
}

} // namespace
