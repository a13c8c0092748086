// TCalcWindow: the calculator window, and the base of every window that its
// menu opens. It joins the engine to the window: a keypad click reaches CalcKey
// through DefChildProc, a typed key (an accelerator command) through
// DefCommandProc, which flashes the key's button first. It answers the colour
// question of every control from its Brush and TextColor, and its set-up reads
// the settings anew each time it runs.
#pragma once

#include "engine/calc_engine.h"
#include "platform/ui/dialog.h"

class TCalcWindow : public TDialog, private TDisplayPort, public TCalcEngine {
  public:
    TCalcWindow(TDialog* parent, std::string resourceName);
    ~TCalcWindow() override;

    void GetWindowClass(TWndClass& wndClass) override;
    std::string GetClassName() override;
    void DefCommandProc(TMessage& msg) override;
    void DefChildProc(TMessage& msg) override;
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    TCtlColor WMCtlColor(TCtlColorKind kind) override;

    // Starts a program, keeping the current directory as it was.
    void LaunchProgram(const std::string& commandLine);
    // Puts the user applications and their separator on the menu, unless there.
    void BuildUserAppMenu();

    // Responses of the menu commands.
    void CMAlwaysOnTop(TMessage& msg);
    void CMOpenMinimized(TMessage& msg);
    void CMColorScheme(TMessage& msg);
    void CMHelpContents(TMessage& msg);
    void CMHelpKeyword(TMessage& msg);
    void CMAbout(TMessage& msg);
    void CMExit(TMessage& msg);

    HBRUSH Brush = nullptr;
    COLORREF TextColor = 0;

  protected:
    // Replaces Brush with a new one of that colour.
    void SetBrushColor(COLORREF color);

  private:
    std::string ReadDisplay() override;
    void WriteDisplay(const std::string& text) override;
    void FlashButton(int controlId) override;

};

inline constexpr const char* kHelpFile = "derav.hlp";
