// Where tests stand in for the user: they answer message boxes and input
// dialogs, see every message box, beep and help call, and drive modal dialogs
// while they run. With no seam installed every call goes to the screen.
#pragma once

#include "platform/ui/win_types.h"

#include <optional>
#include <string>

class TUiSeam {
  public:
    virtual ~TUiSeam() = default;
    // The button the user presses (IDOK, IDYES, ...).
    virtual int MessageBox(HWND owner, const std::string& text, const std::string& title,
                           unsigned flags) = 0;
    // The text typed, or nothing for Cancel.
    virtual std::optional<std::string> Input(HWND owner, const std::string& title,
                                             const std::string& prompt,
                                             const std::string& initial) = 0;
    virtual void Beep(unsigned type) = 0;
    virtual void WinHelp(HWND owner, const std::string& file, unsigned command,
                         const std::string& keyword) = 0;
    // A modal dialog's loop has started; the test acts on it and closes it.
    virtual void ModalDialogRunning(HWND dialog) = 0;
};

void InstallUiSeam(TUiSeam* seam); // nullptr removes it
TUiSeam* InstalledUiSeam();
