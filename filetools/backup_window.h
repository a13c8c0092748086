// Rade Revur Idized: named backup scripts of source files and target paths,
// created, opened, edited, saved, removed and run (Backup or Restore) here.
// The entries live in the two lists; a script is open (its entries may be
// edited, saved and run) and possibly modified since it was opened or saved.
#pragma once

#include "app/calc_window.h"
#include "filetools/backup_script.h"

class TBackupWindow : public TCalcWindow {
  public:
    TBackupWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void FillScripts();
    void ScriptSelected(TMessage& msg);
    void CreateScript(TMessage& msg);
    void OpenScript(TMessage& msg);
    void AddEntry(TMessage& msg);
    void RemoveEntry(TMessage& msg);
    void SaveScript(TMessage& msg);
    void WriteScript();
    void RemoveScript(TMessage& msg);
    void BrowseNotify(TMessage& msg);
    void BrowseOpen();
    void ShowHelp(TMessage& msg);
    void Cancel(TMessage& msg);
    void RunScript(TMessage& msg);

    std::string ScriptName;
    bool ScriptOpen = false;
    bool ScriptModified = false;

  private:
    int Message(const std::string& text, unsigned flags);
    // ScriptName cut at its first ".".
    std::string ShortName() const;
    std::string SelectedScript();
    void SelectScript(const std::string& name);
    void EmptyEntries();
    void FillFiles();
    std::vector<TScriptEntry> Entries();
};
