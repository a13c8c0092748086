// Where tests stand in for the user: they answer message boxes, see every
// message box, beep and help call, and drive modal dialogs (the input dialog
// among them) while they run. With no seam installed every call goes to the screen.
#pragma once

#include "platform/ui/win_types.h"

#include <string>

class TUiSeam {
  public:
    virtual ~TUiSeam() = default;
    // The button the user presses (IDOK, IDYES, ...).
    virtual int MessageBox(HWND owner, const std::string& text, const std::string& title,
                           unsigned flags) = 0;
    virtual void Beep(unsigned type) = 0;
    virtual void WinHelp(HWND owner, const std::string& file, unsigned command,
                         const std::string& keyword) = 0;
    // A program is to be started in the host directory hostDir; true lets it start.
    virtual bool WinExec(const std::string& commandLine, const std::string& hostDir) = 0;
    // A modal dialog's loop has started; the test acts on it and closes it.
    virtual void ModalDialogRunning(HWND dialog) = 0;
};

void InstallUiSeam(TUiSeam* seam); // nullptr removes it
TUiSeam* InstalledUiSeam();
