// File maintenance ("Directory Stuff"): the current directory with its
// subdirectories and the drives, and Copy, Delete, Rename, Mk Dir and Rm Dir on
// the selected entry. Other windows may move the program's current directory
// while this one is open; every operation first makes the directory this
// window shows current again, so it never acts on a file of another directory.
#pragma once

#include "app/calc_window.h"

#include <optional>

class TDirWindow : public TCalcWindow {
  public:
    TDirWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void CalcKey(char key) override;

    void FileListNotify(TMessage& msg);
    void ChangeDir();
    void DeleteEntry(TMessage& msg);
    void CopyEntry(TMessage& msg);
    void RenameEntry(TMessage& msg);
    void MakeDir(TMessage& msg);
    void RemoveDir(TMessage& msg);

    std::string CurrentDir;

  private:
    void FillList();
    void ShowCurrentDir();
    // Makes the directory shown current; when it is gone, shows where the
    // program is instead and answers false.
    bool EnterShownDirectory();
    // The selected entry as listed, or nothing (after the warning of title).
    std::optional<std::string> SelectedEntry(const char* text, const char* title);
    std::string Ask(const std::string& title, const std::string& prompt, int bufferSize);
};
