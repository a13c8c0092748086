/*
 * Runs the backup window. It has a combo box of the *.tcb scripts in the Windows directory, two
 * list boxes of sources and targets paired by row, two edit fields and a file browser list.
 * ScriptOpen says the list boxes hold a script opened or created here, and ScriptModified says
 * they differ from the file. The handlers test and reset both flags, and most offer to save before
 * the lists are emptied. OK collects the rows into entries and passes them to RunEntries with
 * events that show each entry and report copy failures in message boxes.
 */
#include "filetools/list_entries.h"
#include "filetools/backup_window.h"

#include "app/calc_globals.h"
#include "filetools/backup_run.h"
#include "filetools/file_walk.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stream.h"
#include "platform/ui/application.h"
#include "platform/ui/input_dialog.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

#include <cctype>

namespace {

using R = TResponseKind;
using namespace BackupIds;

// Each child control id goes to one handler; ids not listed fall through to TCalcWindow in
// Respond.
const TResponse<TBackupWindow> kResponses[] = {
    {R::Child, IDOK, &TBackupWindow::RunScript},
    {R::Child, IDCANCEL, &TBackupWindow::Cancel},
    {R::Child, Help, &TBackupWindow::ShowHelp},
    {R::Child, Scripts, &TBackupWindow::ScriptSelected},
    {R::Child, Create, &TBackupWindow::CreateScript},
    {R::Child, Open, &TBackupWindow::OpenScript},
    {R::Child, Add, &TBackupWindow::AddEntry},
    {R::Child, Remove, &TBackupWindow::RemoveEntry},
    {R::Child, Save, &TBackupWindow::SaveScript},
    {R::Child, Files, &TBackupWindow::BrowseNotify},
    {R::Child, BackupIds::RemoveScript, &TBackupWindow::RemoveScript},
};

constexpr const char* kTitle = "Rade Revur Idized";
constexpr const char* kNone = "[-None-]";
constexpr unsigned kListMask = 0x4037;
constexpr unsigned kScriptMask = 0x21;
constexpr int kEntryFontHeight = 14;
constexpr int kEntryExtent = 400;
constexpr int kPathLimit = 128;

} // namespace

TBackupWindow::TBackupWindow(TDialog* parent, std::string resourceName) : TCalcWindow(parent, std::move(resourceName))
{
    TBackupWindow::SetupWindow();
}

void TBackupWindow::SetupWindow()
{
    for (int id : {Sources, Targets, SourceFile, TargetPath})
        SetFixedPitchFont(HWindow, id, kEntryFontHeight);
    ListSetHorizontalExtent(HWindow, Sources, kEntryExtent);
    ListSetHorizontalExtent(HWindow, Targets, kEntryExtent);
    // Every new window starts in the Backup direction, and RunScript reads this check box to
    // choose Backup or Restore.
    CheckDlgButton(HWindow, Backup, 1);
    FillFiles();
    // FillScripts also sets ScriptName to the first script, so there is a name before any
    // selection.
    FillScripts();
    ShowWindow(HWindow, SW_SHOW);
    ScriptModified = false;
    ScriptOpen = false;
}

bool TBackupWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcWindow::Respond(kind, msg);
}

int TBackupWindow::Message(const std::string& text, unsigned flags) { return MessageBox(HWindow, text, kTitle, flags); }

// The script name without ".tcb", for messages.
std::string TBackupWindow::ShortName() const { return ScriptName.substr(0, ScriptName.find('.')); }

std::string TBackupWindow::SelectedScript() { return ListGetText(HWindow, Scripts, ListGetCurSel(HWindow, Scripts)); }

void TBackupWindow::SelectScript(const std::string& name)
{
    ListSetCurSel(HWindow, Scripts, ListFindStringExact(HWindow, Scripts, -1, name));
}

void TBackupWindow::EmptyEntries()
{
    ListResetContent(HWindow, Sources);
    ListResetContent(HWindow, Targets);
    SetDlgItemText(HWindow, SourceFile, "");
    SetDlgItemText(HWindow, TargetPath, "");
}

void TBackupWindow::FillFiles()
{
    ListResetContent(HWindow, Files);
    ListDir(HWindow, Files, kListMask, "*.*");
}

std::vector<TScriptEntry> TBackupWindow::Entries()
{
    std::vector<TScriptEntry> entries;
    // Rows pair by index, so the two list boxes must gain and lose rows together.
    for (int i = 0; i < ListGetCount(HWindow, Sources); ++i)
        entries.push_back({ListGetText(HWindow, Sources, i), ListGetText(HWindow, Targets, i)});
    return entries;
}

void TBackupWindow::FillScripts()
{
    ListResetContent(HWindow, Scripts);
    dos::TFindRecord record;
    std::string first;
    // The first name the search finds becomes the selection.
    for (int found = dos::FindFirst(WindowsDir + "\\*.tcb", kScriptMask, record); found == 0;
         found = dos::FindNext(record)) {
        const std::string name = record.Name.substr(0, record.Name.find('.'));
        if (first.empty())
            first = name;
        ListAddString(HWindow, Scripts, name);
    }
    // With no script found, the list gets the single entry [-None-], and ScriptName becomes
    // "[-None-].tcb".
    if (first.empty()) {
        first = kNone;
        ListAddString(HWindow, Scripts, first);
    }
    SelectScript(first);
    ScriptName = first + ".tcb";
}

void TBackupWindow::ScriptSelected(TMessage& msg)
{
    // Only a finished selection change counts; other combo notifications are ignored.
    if (msg.NotifyCode != CBN_SELCHANGE)
        return;
    if (ScriptOpen && ScriptModified) {
        if (Message(ShortName() + " not saved!  Save?", MB_ICONQUESTION | MB_YESNO) == IDYES) {
            WriteScript();
        } else if (dos::Access(WindowsDir + "\\" + ScriptName, 0) != 0) {
            const std::string chosen = SelectedScript();
            FillScripts();
            SelectScript(chosen);
        }
    }
    EmptyEntries();
    // The choice only names the script; its entries load when Open is pressed.
    ScriptName = SelectedScript() + ".tcb";
    ScriptModified = false;
    ScriptOpen = false;
}

void TBackupWindow::CreateScript(TMessage&)
{
    if (ScriptModified) {
        if (Message(ShortName() + " Not Saved!  Save??", MB_ICONQUESTION | MB_YESNO) == IDYES) {
            WriteScript();
        } else {
            // A declined save still refills the list, which drops a created name that has no file.
            ScriptModified = false;
            FillScripts();
        }
    }
    EmptyEntries();
    std::string typed;
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TInputDialog(this, "Derav Script Create", "Enter New Script Name (Max 8 Chars)", typed, 9));
    // Empty input, or input of points only, cancels silently before any message.
    if (typed.find_first_not_of('.') == std::string::npos)
        return;
    // A name must stay a plain file of the Windows directory.
    const auto name = ScriptNameFromInput(typed);
    if (!name) {
        Message("A Script Name May Hold Only Letters, Digits And _^$~!#%&-{}@'()", MB_ICONASTERISK);
        return;
    }
    // The name is added and selected at once, though its file exists only after Save.
    ListSetCurSel(HWindow, Scripts, ListAddString(HWindow, Scripts, *name));
    ScriptName = *name + ".tcb";
    // Marked modified, so changing the selection or leaving offers to save the still-unwritten
    // script.
    ScriptModified = true;
    ScriptOpen = true;
}

void TBackupWindow::OpenScript(TMessage&)
{
    const std::string name = SelectedScript() + ".tcb";
    dos::TFindRecord record;
    // A name with no file, such as a created script not yet saved, is refused here.
    if (dos::FindFirst(WindowsDir + "\\" + name, kScriptMask, record) != 0) {
        Message("Invalid Script!", MB_ICONASTERISK);
        return;
    }
    EmptyEntries();
    ScriptOpen = true;
    ScriptName = name;
    // Rows go into both list boxes in script order, which keeps the pairing Entries relies on.
    for (const TScriptEntry& entry : ReadScript(ScriptName)) {
        ListAddString(HWindow, Sources, entry.Source);
        ListAddString(HWindow, Targets, entry.Target);
    }
}

void TBackupWindow::AddEntry(TMessage&)
{
    if (!ScriptOpen) {
        Message("Script Must Be Open!", MB_ICONASTERISK);
        return;
    }
    const std::string source = GetDlgItemText(HWindow, SourceFile, kPathLimit);
    const std::string targetDirectory = GetDlgItemText(HWindow, TargetPath, kPathLimit);
    if (source.empty() || targetDirectory.empty()) {
        Message("Both Source File & Target Path Must Contain Entries!", MB_ICONASTERISK);
        return;
    }
    const auto target = CompleteTarget(source, targetDirectory);
    if (!target) {
        Message("Source File Must Name A File!", MB_ICONASTERISK);
        return;
    }
    // A duplicate needs each text present somewhere in its list box, not necessarily on the same
    // row.
    if (ListFindStringExact(HWindow, Sources, -1, source) != LB_ERR &&
        ListFindStringExact(HWindow, Targets, -1, *target) != LB_ERR) {
        Message("Duplicate Entry - Not Added!", MB_OK);
        return;
    }
    ListAddString(HWindow, Sources, source);
    ListAddString(HWindow, Targets, *target);
    ListSetCurSel(HWindow, Sources, ListFindString(HWindow, Sources, -1, source));
    ListSetCurSel(HWindow, Targets, ListFindString(HWindow, Targets, -1, *target));
    ScriptModified = true;
    ScriptOpen = true;
}

void TBackupWindow::RemoveEntry(TMessage&)
{
    if (!ScriptOpen) {
        Message("Script Must Be Open!", MB_ICONASTERISK);
        return;
    }
    // Only the Sources selection counts, and the target at the same index goes with it.
    const int index = ListGetCurSel(HWindow, Sources);
    if (index == LB_ERR) {
        Message("Source File Must Be Selected!", MB_ICONASTERISK);
        return;
    }
    ListDeleteString(HWindow, Sources, index);
    ListDeleteString(HWindow, Targets, index);
    ScriptModified = true;
}

void TBackupWindow::SaveScript(TMessage&)
{
    if (!ScriptOpen) {
        Message("Invalid or Unopened Script!", MB_ICONASTERISK);
        return;
    }
    // An unchanged script is not written again.
    if (!ScriptModified) {
        Message("Script Hasn't Been Modified", MB_ICONASTERISK);
        return;
    }
    WriteScript();
}

void TBackupWindow::WriteScript()
{
    ::WriteScript(ScriptName, Entries());
    // The lists are emptied after the write, while ScriptOpen keeps its value.
    EmptyEntries();
    // FillScripts overwrites ScriptName with the first script, so the saved name is put back
    // afterwards.
    const std::string saved = ScriptName;
    FillScripts();
    SelectScript(saved.substr(0, saved.find('.')));
    ScriptName = saved;
    ScriptModified = false;
}

void TBackupWindow::RemoveScript(TMessage&)
{
    const std::string question = "Remove Warp Script - " + ShortName();
    // With no script in the list the name is [-None-], and searching the question text finds it.
    if (question.find(kNone) != std::string::npos) {
        Message("No Scripts To Remove!", MB_ICONASTERISK);
        return;
    }
    if (Message(question, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // After the delete, the script list and the browser are rebuilt from disk.
    dos::Unlink(WindowsDir + "\\" + ScriptName);
    FillScripts();
    ListResetContent(HWindow, Sources);
    ListResetContent(HWindow, Targets);
    FillFiles();
    ScriptModified = false;
    ScriptOpen = false;
}

void TBackupWindow::BrowseNotify(TMessage& msg)
{
    // Only a double-click browses; a single click just selects.
    if (msg.NotifyCode == LBN_DBLCLK)
        BrowseOpen();
}

void TBackupWindow::BrowseOpen()
{
    const int index = ListGetCurSel(HWindow, Files);
    if (index == LB_ERR)
        return;
    const std::string entry = ListGetText(HWindow, Files, index);
    // A row that EnterListEntry does not take goes into the Source File field as a file of the
    // current directory; otherwise the browser is refilled.
    if (!EnterListEntry(entry)) {
        // A failed getcwd gives an empty path, which leaves "\" and the entry.
        const std::string path = dos::GetCwd(128).value_or("");
        // In capitals, as DOS gave its paths and as the scripts keep them.
        SetDlgItemText(HWindow, SourceFile, Capitals(path + (path.ends_with('\\') ? "" : "\\") + entry));
        return;
    }
    FillFiles();
}

void TBackupWindow::ShowHelp(TMessage&) { WinHelp(HWindow, kHelpFile, HELP_KEY, "Rade Revur Idized"); }

void TBackupWindow::Cancel(TMessage&)
{
    // Only a modified script asks, and the window closes whatever the answer.
    if (ScriptModified && Message(ShortName() + " Not Saved!  Save?", MB_ICONQUESTION | MB_YESNO) == IDYES)
        WriteScript();
    CloseWindow(IDCANCEL);
}

void TBackupWindow::RunScript(TMessage&)
{
    if (!ScriptOpen) {
        Message("Script Not Open!", MB_ICONASTERISK);
        return;
    }
    TCopyBuffer buffer;
    // One buffer serves every copy of the run, so it is allocated once, before any entry is looked
    // at.
    if (!buffer.Allocate()) {
        Message("Can't Allocate Memory", MB_ICONERROR);
        return;
    }
    SetCursor(TCursor::Wait);
    const TDirection direction = IsDlgButtonChecked(HWindow, Backup) ? TDirection::Backup : TDirection::Restore;
    const std::vector<TScriptEntry> entries = Entries();
    if (entries.empty()) {
        SetCursor(TCursor::Arrow);
        Message("No Script Entries", MB_ICONASTERISK);
        return;
    }
    // Stays until the first entry's paths replace it in the Looking event.
    SetDlgItemText(HWindow, TargetPath, "Accessing Drive...");
    UpdateWindow(HWindow);
    TRunEvents events;
    events.Looking = [this](const TScriptEntry& entry) {
        SetDlgItemText(HWindow, SourceFile, entry.Source);
        SetDlgItemText(HWindow, TargetPath, entry.Target);
        UpdateWindow(HWindow); // the user sees where a long run is
    };
    // The buffer is captured by reference and outlives the run, because RunEntries returns before
    // RunScript does.
    events.Copy = [this, &buffer](const std::string& from, const std::string& to) {
        TCopyResult result;
        const int failed = CopyForRun(from, to, buffer, result);
        if (failed)
            Message(CopyResultText(result), MB_ICONERROR);
        return failed;
    };
    const TRunResult result = RunEntries(entries, direction, events);
    SetCursor(TCursor::Arrow);
    Message(result.Text, MB_ICONEXCLAMATION);
    // Unsaved row changes are offered for saving after the run; the lists are emptied either way.
    if (ScriptModified && Message("Current Script Not Saved!  Save?", MB_ICONQUESTION | MB_YESNO) == IDYES)
        WriteScript();
    ScriptModified = false;
    EmptyEntries();
    FillFiles();
    // After any run the script counts as closed, so running again needs Open first.
    ScriptOpen = false;
}
