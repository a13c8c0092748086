// The application object and its message loop: accelerators first, translated
// for the main window; then the dialog keyboard of the active window; else the
// key goes its usual way. Modal dialogs run their own loop, without accelerators.
// The main window's destruction ends the program.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/resource_types.h"

#include <memory>
#include <string>

// A typed key, as the accelerators see it.
struct TKeyMessage {
    int Character = 0;  // the typed character, 0 for none
    int VirtualKey = 0; // a numeric keypad key: 96 to 111; 0 otherwise
    int Letter = 0;     // 'A' to 'Z' for a letter key, whatever the modifiers
    bool Alt = false;
    bool Control = false;
    HWND Window = nullptr; // our window that has the key
};

class TApplication {
  public:
    TApplication(std::string name, int& argc, char** argv, const TResources& resources);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // InitInstance, then the message loop; the program's exit status.
    int Run();
    // Takes ownership: the object lives until its window is destroyed.
    // Nothing when the window cannot be made (the object is deleted then).
    HWND MakeWindow(TDialog* window);
    // Runs a modal dialog and deletes it; its result, below 1 on failure.
    int ExecDialog(TDialog* dialog);

    virtual void InitInstance();
    virtual void InitMainWindow() = 0;
    // True when the key was taken and must go no further.
    virtual bool ProcessAppMsg(const TKeyMessage& key);
    bool ProcessAccels(const TKeyMessage& key);
    bool ProcessDlgMsg(const TKeyMessage& key);

    std::string Name;
    TDialog* MainWindow = nullptr;
    const TAcceleratorTable* HAccTable = nullptr;
    int Status = 0;
    int CmdShow = SW_SHOWNORMAL;

  private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

TApplication* GetApplication();

// Sends a command (a menu item or an accelerator) to a window, by the route that
// the dialog class comment describes.
void SendCommand(HWND receiver, int command);
