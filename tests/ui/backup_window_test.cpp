// Rade Revur Idized through its window: scripts created, edited, saved, opened,
// chosen, removed and run, with every question and message.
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

using namespace BackupIds;
using Texts = std::vector<std::string>;

// Drives the backup-script window, opened through the calculator's Rade Revur Idized command.
class BackupWindowTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        // The file tools' commands are registered before the base SetUp starts the program, so
        // they already exist when the calculator is created.
        RegisterFileToolsCommands();
        TCalcAppTest::SetUp();
    }

    // Opens the window, runs the steps in it, and closes it with Cancel
    // (answering No to a question about unsaved changes, if any).
    void InWindow(const std::function<void(TWindow*)>& steps)
    {
        bool ran = false;
        // steps and ran are captured by reference, which works because the dialog opens and closes
        // within SendCommand. ran then proves that the dialog was reached.
        Seam.ModalActions.push_back([&](HWND window) {
            ran = true;
            steps(window);
            // If steps already closed the window, nothing more happens. Otherwise a No is queued
            // for a possible unsaved-changes question, and it stays unused if no question comes.
            if (window->isVisible()) {
                Seam.MessageBoxAnswers.push_back(IDNO);
                QTest::mouseClick(window->Control(IDCANCEL), Qt::LeftButton);
            }
        });
        SendCommand(Calc(), Cmd::RadeRevurIdized);
        EXPECT_TRUE(ran);
    }

    void Press(TWindow* window, int id) { QTest::mouseClick(window->Control(id), Qt::LeftButton); }

    void Fields(TWindow* window, const std::string& source, const std::string& target)
    {
        // setText fills the fields directly, with no key events.
        qobject_cast<QLineEdit*>(window->Control(SourceFile))->setText(QString::fromStdString(source));
        qobject_cast<QLineEdit*>(window->Control(TargetPath))->setText(QString::fromStdString(target));
    }

    void Choose(TWindow* window, const std::string& script)
    {
        // findText gives -1 for an unknown name, which leaves nothing selected. activated is
        // emitted here because a programmatic setCurrentIndex does not emit it in Qt.
        auto* combo = static_cast<QComboBox*>(window->Control(Scripts));
        combo->setCurrentIndex(combo->findText(QString::fromStdString(script)));
        emit combo->activated(combo->currentIndex());
    }

    Texts Items(TWindow* window, int id)
    {
        Texts items;
        for (int i = 0; i < ListGetCount(window, id); ++i)
            items.push_back(ListGetText(window, id, i));
        return items;
    }

    // Every box from this window must carry the window's title, and its flags are compared
    // exactly.
    void ExpectLast(const std::string& text, unsigned flags)
    {
        ASSERT_FALSE(Seam.MessageBoxes.empty());
        EXPECT_EQ(Seam.MessageBoxes.back().Text, text);
        EXPECT_EQ(Seam.MessageBoxes.back().Title, "Rade Revur Idized");
        EXPECT_EQ(Seam.MessageBoxes.back().Flags, flags);
    }

    // Script files live in C:\WINDOWS, under the script's name plus .tcb.
    std::string Script(const char* name) { return ReadFile(std::string("WINDOWS/") + name); }
};

TEST_F(BackupWindowTest, NoScriptsYet)
{
    InWindow([&](TWindow* window) {
        EXPECT_EQ(window->windowTitle(), "Derav Rade Revur Idized");
        // With no script files the combo shows the placeholder, and each action that needs a
        // script answers with its own message.
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "[-None-]");
        EXPECT_EQ(IsDlgButtonChecked(window, Backup), 1);
        EXPECT_EQ(window->Control(IDOK)->accessibleName(), "OK");
        Press(window, Open);
        ExpectLast("Invalid Script!", 0x40);
        Press(window, RemoveScript);
        ExpectLast("No Scripts To Remove!", 0x40);
        Press(window, IDOK);
        ExpectLast("Script Not Open!", 0x40);
        Press(window, Add);
        ExpectLast("Script Must Be Open!", 0x40);
        Press(window, Save);
        ExpectLast("Invalid or Unopened Script!", 0x40);
    });
}

TEST_F(BackupWindowTest, CreateAddSaveRemoveEntryAndSaveAgain)
{
    InWindow([&](TWindow* window) {
        // The answer is queued before Create so the input dialog finds it. "day.bak" ends up as
        // the script DAY, so the extension is dropped and the name upper-cased.
        Seam.AnswerInput(std::string("day.bak"));
        Press(window, Create);
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "DAY");
        EXPECT_FALSE(Exists("WINDOWS/DAY.tcb")); // only the first Save makes it

        Fields(window, "D:\\DATA\\BOOK.DOC", "A:\\BAK");
        Press(window, Add);
        // The target entry is the target path plus the source's file name.
        EXPECT_EQ(Items(window, Targets), Texts{"A:\\BAK\\BOOK.DOC"});
        // With a trailing backslash the pair is still the same as the first one, so it is refused.
        Fields(window, "D:\\DATA\\BOOK.DOC", "A:\\BAK\\");
        Press(window, Add);
        ExpectLast("Duplicate Entry - Not Added!", 0);
        // In C++ source this literal is two backslashes, which name no file.
        Fields(window, "\\\\", "A:\\BAK");
        Press(window, Add);
        ExpectLast("Source File Must Name A File!", 0x40);
        Fields(window, "", "A:\\BAK");
        Press(window, Add);
        ExpectLast("Both Source File & Target Path Must Contain Entries!", 0x40);
        for (const char* source : {"D:\\AUTOEXEC.BAT", "D:\\CONFIG.SYS"}) {
            Fields(window, source, "A:\\BAK");
            Press(window, Add);
        }
        // Saving clears the lists, so the second Save finds nothing modified.
        Press(window, Save);
        EXPECT_TRUE(Items(window, Sources).empty());
        Press(window, Save);
        ExpectLast("Script Hasn't Been Modified", 0x40);

        Press(window, Open);
        // Reopening gives the entries back in the order they were added.
        ASSERT_EQ(Items(window, Sources), (Texts{"D:\\DATA\\BOOK.DOC", "D:\\AUTOEXEC.BAT", "D:\\CONFIG.SYS"}));
        Press(window, Save);
        ExpectLast("Script Hasn't Been Modified", 0x40);
        // Index 1 is D:\AUTOEXEC.BAT, so the saved file keeps BOOK.DOC and CONFIG.SYS.
        ListSetCurSel(window, Sources, 1);
        Press(window, Remove);
        Press(window, Save);
    });
    // NumFiles counts the pairs, File_n numbering starts at 1, and every line ends in CRLF.
    EXPECT_EQ(Script("DAY.tcb"), "[DERAV]\r\nNumFiles=2\r\n"
                                 "[SOURCE]\r\nFile_1=D:\\DATA\\BOOK.DOC\r\nFile_2=D:\\CONFIG.SYS\r\n"
                                 "[TARGET]\r\nFile_1=A:\\BAK\\BOOK.DOC\r\nFile_2=A:\\BAK\\CONFIG.SYS\r\n");
}

TEST_F(BackupWindowTest, ChoosingAnotherScriptWhileModified)
{
    WriteFile("WINDOWS/ALPHA.tcb", "[DERAV]\r\nNumFiles=1\r\n[SOURCE]\r\nFile_1=C:\\A\r\n[TARGET]\r\nFile_1=C:\\B\\A\r\n");
    WriteFile("WINDOWS/BETA.tcb", "[DERAV]\r\nNumFiles=0\r\n");
    InWindow([&](TWindow* window) {
        Choose(window, "ALPHA");
        Press(window, Open);
        Fields(window, "C:\\X", "C:\\B");
        Press(window, Add);
        // The answer is queued before Choose, because the save question comes while the selection
        // changes.
        Seam.MessageBoxAnswers.push_back(IDNO);
        Choose(window, "BETA");
        ExpectLast("ALPHA not saved!  Save?", 0x24);
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "BETA");
        // Answering No drops ALPHA's change and loads BETA, which is empty.
        EXPECT_TRUE(Items(window, Sources).empty());

        Choose(window, "ALPHA");
        Press(window, Open);
        Fields(window, "C:\\Y", "C:\\B");
        Press(window, Add);
        Seam.MessageBoxAnswers.push_back(IDYES);
        Choose(window, "BETA");
        // Answering Yes saves ALPHA and leaves it chosen, rather than moving to BETA.
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "ALPHA"); // the saved one stays chosen
    });
    // Only the change that was saved is in the file, and the change refused earlier is not.
    EXPECT_NE(Script("ALPHA.tcb").find("File_2=C:\\Y"), std::string::npos);
    EXPECT_EQ(Script("ALPHA.tcb").find("C:\\X"), std::string::npos);
}

TEST_F(BackupWindowTest, ScriptNamesThatCannotBeFilesAreRefused)
{
    InWindow([&](TWindow* window) {
        Seam.AnswerInput(std::string("..\\evil"));
        Press(window, Create);
        ExpectLast("A Script Name May Hold Only Letters, Digits And _^$~!#%&-{}@'()", 0x40);
        // The refused name creates no script, so the placeholder stays.
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "[-None-]");
    });
}

TEST_F(BackupWindowTest, FileListFillsTheSourceField)
{
    // The host file is lower case in a mixed-case folder, yet the field gets the upper-case DOS
    // path.
    WriteFile("Data/book.doc", "b");
    // The current DOS directory is set first, so the window's file list shows DATA.
    ASSERT_EQ(dos::ChDir("\\DATA"), 0);
    InWindow([&](TWindow* window) {
        auto* files = static_cast<QListWidget*>(window->Control(Files));
        ListSetCurSel(window, Files, ListFindStringExact(window, Files, -1, "book.doc"));
        const QRect rect = files->visualItemRect(files->currentItem());
        // Mouse events go to the list's viewport, at the item's centre. A single click comes
        // before the double click, as a real user's would.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(GetDlgItemText(window, SourceFile, 128), "C:\\DATA\\BOOK.DOC");
    });
}

TEST_F(BackupWindowTest, RunsBothWaysAndClosesTheScript)
{
    WriteFile("Data/a.txt", "alpha");
    MakeDir("Bak");
    WriteFile("WINDOWS/DAILY.tcb", "[DERAV]\r\nNumFiles=1\r\n[SOURCE]\r\nFile_1=C:\\DATA\\A.TXT\r\n"
                                   "[TARGET]\r\nFile_1=C:\\BAK\\A.TXT\r\n");
    InWindow([&](TWindow* window) {
        // DAILY is the only script, so it is chosen at start. Backup is checked by default, as
        // NoScriptsYet shows.
        Press(window, Open);
        Press(window, IDOK);
        ExpectLast("Warp BACKUP Complete!", 0x30);
        // A completed run closes the script and clears the lists and the source field.
        EXPECT_TRUE(Items(window, Sources).empty());
        EXPECT_EQ(GetDlgItemText(window, SourceFile, 128), "");
        Press(window, IDOK);
        ExpectLast("Script Not Open!", 0x40);

        Press(window, Open);
        Press(window, IDOK);
        // The copy from the first run still matches, so nothing is copied.
        ExpectLast("All Files Up To Date - Nothing BACKED Up!", 0x30);

        // With the source gone, Restore brings the backup back, and its bytes are checked after
        // the window closes.
        std::filesystem::remove(Host("Data/a.txt"));
        Press(window, Open);
        Click(window, Restore);
        Press(window, IDOK);
        ExpectLast("Warp RESTORE Complete!", 0x30);

        Press(window, Open);
        Click(window, Backup);
        Fields(window, "C:\\DATA\\A.TXT", "C:\\NOWHERE");
        Press(window, Add);
        // The queue is replaced: two OKs for the error boxes, then No to the save question.
        // C:\NOWHERE does not exist.
        Seam.MessageBoxAnswers = {IDOK, IDOK, IDNO};
        Press(window, IDOK);
        const std::size_t n = Seam.MessageBoxes.size();
        ASSERT_GE(n, 3u);
        // The last three boxes, in order: the open failure, the path error, then the save
        // question.
        EXPECT_EQ(Seam.MessageBoxes[n - 3].Text, "Unable to open target file");
        EXPECT_EQ(Seam.MessageBoxes[n - 3].Flags, 0x10u);
        EXPECT_EQ(Seam.MessageBoxes[n - 2].Text, "C:\\NOWHERE\\A.TXT - Error in Path Statement!");
        EXPECT_EQ(Seam.MessageBoxes[n - 2].Flags, 0x30u);
        EXPECT_EQ(Seam.MessageBoxes[n - 1].Text, "Current Script Not Saved!  Save?");
        EXPECT_EQ(Seam.MessageBoxes[n - 1].Flags, 0x24u);
    });
    EXPECT_EQ(ReadFile("Data/A.TXT"), "alpha");
    EXPECT_EQ(Script("DAILY.tcb").find("NOWHERE"), std::string::npos); // answered No
}

// Removing a script asks first. No keeps the file, while Yes deletes it and resets the combo.
TEST_F(BackupWindowTest, RemoveScriptAsksAndDeletes)
{
    WriteFile("WINDOWS/OLD.tcb", "[DERAV]\r\nNumFiles=0\r\n");
    InWindow([&](TWindow* window) {
        Seam.MessageBoxAnswers.push_back(IDNO);
        Press(window, RemoveScript);
        ExpectLast("Remove Warp Script - OLD", 0x24);
        EXPECT_TRUE(Exists("WINDOWS/OLD.tcb"));
        Seam.MessageBoxAnswers.push_back(IDYES);
        Press(window, RemoveScript);
        EXPECT_FALSE(Exists("WINDOWS/OLD.tcb"));
        EXPECT_EQ(GetDlgItemText(window, Scripts, 20), "[-None-]");
        Press(window, Help);
        // Help is asked with the window's title as its keyword.
        EXPECT_EQ(Seam.HelpCalls.back().Keyword, "Rade Revur Idized");
    });
}

} // namespace
