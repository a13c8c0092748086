// A test's stand-in for the user: answers message boxes and input dialogs from
// queues, records every message box, beep and help call, and runs a test's
// action while a modal dialog is open.
#pragma once

#include "platform/ui/test_seam.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TMessageBoxCall {
    HWND Owner;
    std::string Text;
    std::string Title;
    unsigned Flags;
};

struct THelpCall {
    std::string File;
    unsigned Command;
    std::string Keyword;
};

struct TLaunch {
    std::string CommandLine;
    std::string HostDir;
    friend bool operator==(const TLaunch&, const TLaunch&) = default;
};

class TRecordingSeam : public TUiSeam {
  public:
    TRecordingSeam() { InstallUiSeam(this); }
    ~TRecordingSeam() override { InstallUiSeam(nullptr); }

    int MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags) override;
    void Beep(unsigned type) override { Beeps.push_back(type); }
    void WinHelp(HWND, const std::string& file, unsigned command, const std::string& keyword) override
    {
        HelpCalls.push_back({file, command, keyword});
    }
    bool WinExec(const std::string& commandLine, const std::string& hostDir) override
    {
        Launches.push_back({commandLine, hostDir});
        return RunPrograms;
    }
    void ModalDialogRunning(HWND dialog) override;
    // Queues an answer to an input dialog: the text typed and OK, or Cancel.
    void AnswerInput(const std::optional<std::string>& text);

    std::deque<int> MessageBoxAnswers;                 // IDOK when empty
    std::deque<std::function<void(HWND)>> ModalActions;  // each closes its dialog

    std::vector<TMessageBoxCall> MessageBoxes;
    std::vector<unsigned> Beeps;
    std::vector<THelpCall> HelpCalls;
    std::vector<TLaunch> Launches;
    bool RunPrograms = false; // programs really start only when a test says so
};
