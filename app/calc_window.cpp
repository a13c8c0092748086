/*
 * Runs the calculator dialog. It sends keypad clicks and accelerator commands into the engine and
 * answers menu commands from its own table or from actions other folders registered. It also
 * paints controls with its brush and text colour and saves option and colour changes through
 * CalcConfig. Its set-up loads the settings, publishes MainWnd and MainMenu and applies the stored
 * options. The constructor calls that set-up, so building any derived window runs it again.
 */
#include "app/calc_window.h"

#include "app/about_dialog.h"
#include "app/calc_config.h"
#include "app/calc_globals.h"
#include "app/color_schemes.h"
#include "app/menu_commands.h"
#include "platform/dos/dos_paths.h"
#include "platform/system/windows_dir.h"
#include "platform/ui/application.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

#include <chrono>
#include <thread>

namespace {

using R = TResponseKind;

// The colour-scheme and help-keyword handlers each serve several ids and tell them apart by
// msg.Id.
const TResponse<TCalcWindow> kResponses[] = {
    {R::Command, Cmd::AlwaysOnTop, &TCalcWindow::CMAlwaysOnTop},
    {R::Command, Cmd::OpenMinimized, &TCalcWindow::CMOpenMinimized},
    {R::Command, Cmd::FirstScheme, &TCalcWindow::CMColorScheme, Cmd::LastScheme},
    {R::Command, Cmd::HelpContents, &TCalcWindow::CMHelpContents},
    {R::Command, Cmd::HelpDirectoryStuff, &TCalcWindow::CMHelpKeyword, Cmd::HelpRadeRevurIdized},
    {R::Command, Cmd::About, &TCalcWindow::CMAbout},
    {R::Command, Cmd::Exit, &TCalcWindow::CMExit},
};

// How long a typed key's button looks pushed.
constexpr auto kFlashTime = std::chrono::milliseconds(50);

// Key codes are below 256; numbers from there on are menu commands and controls.
constexpr int kFirstNonKey = 256;

// Any id other than the two named ones gets the third keyword.
const char* HelpKeyword(int command)
{
    switch (command) {
    case Cmd::HelpDirectoryStuff:
        return "Directory Stuff";
    case Cmd::HelpFileLocater:
        return "File Locater";
    default:
        return "Rade Revur Idized";
    }
}

} // namespace

// The engine writes and reads the display through this window's private TDisplayPort overrides.
TCalcWindow::TCalcWindow(TDialog* parent, std::string resourceName)
    : TDialog(parent, std::move(resourceName)), TCalcEngine(static_cast<TDisplayPort&>(*this))
{
    TCalcWindow::SetupWindow();
}

TCalcWindow::~TCalcWindow()
{
    WinHelp(MainWnd, kHelpFile, HELP_QUIT, "");
    DeleteObject(Brush);
    // Only the main window clears the globals, so closing a module or the About box leaves MainWnd
    // and MainMenu valid.
    if (TApplication* app = GetApplication(); app && app->MainWindow == this) {
        MainWnd = nullptr;
        MainMenu = nullptr;
    }
}

void TCalcWindow::GetWindowClass(TWndClass& wndClass)
{
    TDialog::GetWindowClass(wndClass);
    wndClass.Icon = "tc";
    // Clearing Started at class registration lets the next set-up apply OpenMinimized.
    Started = false;
}

std::string TCalcWindow::GetClassName() { return "RAVEDUD"; }

void TCalcWindow::DefCommandProc(TMessage& msg)
{
    // Ids below 256 are typed key codes: the button flashes first, then the engine gets the key,
    // then default handling still runs.
    if (msg.Id < kFirstNonKey) {
        FlashKey(static_cast<char>(msg.Id));
        CalcKey(static_cast<char>(msg.Id));
    }
    TDialog::DefCommandProc(msg);
}

void TCalcWindow::DefChildProc(TMessage& msg)
{
    // Only button clicks on keypad ids reach the engine; other notifications pass straight to the
    // dialog.
    if (msg.Id >= 0 && msg.Id < kFirstNonKey && msg.NotifyCode == BN_CLICKED)
        CalcKey(static_cast<char>(msg.Id));
    TDialog::DefChildProc(msg);
}

void TCalcWindow::SetupWindow()
{
    WindowsDir = GetWindowsDirectory();
    SetDlgItemText(HWindow, CalcIds::Label, LoadString(Str::CalcLabel, 39));
    // The title must be set before FindWindow, which looks the window up by class and this title.
    SetWindowText(HWindow, "The Tallycrate");
    MainWnd = FindWindow("RAVEDUD", "The Tallycrate");
    MainMenu = GetMenu(MainWnd);
    // The settings are read before the menu, colours and options below use them.
    LoadOrCreateConfig();
    // The raw count only decides whether to build; the build itself is capped by AppsInUse.
    if (CalcConfig.AppCount > 0)
        BuildUserAppMenu();
    TextColor = CalcConfig.TextColor;
    SetBrushColor(CalcConfig.BackColor);
    SetDlgItemText(HWindow, CalcIds::Display, "0");
    CalcState = CalcReady;
    SetWindowTopmost(MainWnd, CalcConfig.AlwaysOnTop != 0);
    CheckMenuItem(MainMenu, Cmd::AlwaysOnTop, CalcConfig.AlwaysOnTop ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(MainMenu, Cmd::OpenMinimized, CalcConfig.OpenMinimized ? MF_CHECKED : MF_UNCHECKED);
    // Only the first set-up after class registration may minimize; every later one, including
    // those run by derived windows, shows the main window normally.
    const int show = !Started && CalcConfig.OpenMinimized ? SW_MINIMIZE : SW_SHOWNORMAL;
    Started = true;
    ShowWindow(MainWnd, show);
}

bool TCalcWindow::Respond(TResponseKind kind, TMessage& msg)
{
    // The windows that other folders open belong to the calculator the command was
    // sent to, whichever window had the focus.
    auto* receiver = dynamic_cast<TCalcWindow*>(msg.Receiver);
    // The window's own table answers first, then registered folder actions (given the receiving
    // calculator), then the base dialog.
    return RespondFrom(*this, kResponses, kind, msg) ||
           (kind == TResponseKind::Command && RunMenuCommand(receiver ? *receiver : *this, msg.Id)) ||
           TDialog::Respond(kind, msg);
}

void TCalcWindow::LaunchProgram(const std::string& commandLine)
{
    // The current directory is read into at most 80 characters; if that fails, it is not restored
    // afterwards.
    const auto saved = dos::GetCwd(80);
    SetCursor(TCursor::Wait);
    WinExec(commandLine, SW_SHOWNORMAL);
    if (saved)
        dos::ChDir(*saved);
}

void TCalcWindow::BuildUserAppMenu()
{
    // A state of -1 means the separator is absent, so the menu is built at most once.
    if (GetMenuState(MainMenu, Cmd::UserAppSeparator) != -1)
        return;
    InsertMenuSeparator(MainMenu, Cmd::AddApplication, Cmd::UserAppSeparator);
    // Each title is inserted before the separator with command id FirstUserApp + k, so entry 0
    // gets FirstUserApp.
    for (int k = 0; k < CalcConfig.AppsInUse(); ++k)
        InsertMenu(MainMenu, Cmd::UserAppSeparator, Cmd::FirstUserApp + k, CalcConfig.AppTitleText(k));
}

TCtlColor TCalcWindow::WMCtlColor(TCtlColorKind kind)
{
    switch (kind) {
    case TCtlColorKind::Button:
        // Buttons get a hollow brush so the window background shows through them.
        return {false, GetStockHollowBrush(), false, 0};
    case TCtlColorKind::Dialog:
        return {false, Brush, false, 0};
    case TCtlColorKind::Static:
        // Static texts are drawn in TextColor on the window brush.
        return {false, Brush, true, TextColor};
    case TCtlColorKind::MessageBox:
    case TCtlColorKind::Edit:
    case TCtlColorKind::ListBox:
    case TCtlColorKind::ScrollBar:
        return TDialog::WMCtlColor(kind);
    }
    return TDialog::WMCtlColor(kind);
}

void TCalcWindow::SetBrushColor(COLORREF color)
{
    // The old brush is deleted before a new one is made, so repeated scheme changes keep a single
    // brush alive.
    DeleteObject(Brush);
    Brush = CreateSolidBrush(color);
}

std::string TCalcWindow::ReadDisplay()
{
    return GetDlgItemText(HWindow, CalcIds::Display, kDisplayReadLimit + 1);
}

void TCalcWindow::WriteDisplay(const std::string& text) { SetDlgItemText(HWindow, CalcIds::Display, text); }

void TCalcWindow::FlashButton(int controlId)
{
    // Keys with no matching button, such as letter accelerators, are not flashed.
    if (!HasDlgItem(HWindow, controlId))
        return;
    SetButtonState(HWindow, controlId, true);
    UpdateWindow(HWindow);
    // While it sleeps, the message loop handles nothing for 50 ms.
    std::this_thread::sleep_for(kFlashTime); // holds the loop, as the old counting loops did
    SetButtonState(HWindow, controlId, false);
    UpdateWindow(HWindow);
}

void TCalcWindow::CMAlwaysOnTop(TMessage&)
{
    // The stored option, the window, the check mark and the file are updated in this order on each
    // toggle.
    CalcConfig.AlwaysOnTop = CalcConfig.AlwaysOnTop ? 0 : 1;
    SetWindowTopmost(MainWnd, CalcConfig.AlwaysOnTop != 0);
    CheckMenuItem(MainMenu, Cmd::AlwaysOnTop, CalcConfig.AlwaysOnTop ? MF_CHECKED : MF_UNCHECKED);
    SaveConfig();
}

void TCalcWindow::CMOpenMinimized(TMessage&)
{
    CalcConfig.OpenMinimized = CalcConfig.OpenMinimized ? 0 : 1;
    CheckMenuItem(MainMenu, Cmd::OpenMinimized, CalcConfig.OpenMinimized ? MF_CHECKED : MF_UNCHECKED);
    SaveConfig();
}

void TCalcWindow::CMColorScheme(TMessage& msg)
{
    const auto scheme = SchemeOfCommand(msg.Id);
    // Ids without a scheme change nothing and save nothing.
    if (!scheme)
        return;
    SetBrushColor(scheme->Background);
    CalcConfig.BackColor = scheme->Background;
    TextColor = scheme->Text;
    CalcConfig.TextColor = scheme->Text;
    // The whole window is repainted so every control asks for its colours again.
    InvalidateRect(HWindow);
    SaveConfig();
}

void TCalcWindow::CMHelpContents(TMessage&) { WinHelp(MainWnd, kHelpFile, HELP_CONTENTS, ""); }

void TCalcWindow::CMHelpKeyword(TMessage& msg) { WinHelp(MainWnd, kHelpFile, HELP_KEY, HelpKeyword(msg.Id)); }

void TCalcWindow::CMAbout(TMessage&)
{
    // The About box runs modally with the calculator as its parent.
    if (TApplication* app = GetApplication())
        app->ExecDialog(new TAboutDialog(this, "about"));
}

void TCalcWindow::CMExit(TMessage&)
{
    // Exit closes the main window, whichever window received the command.
    if (TApplication* app = GetApplication(); app && app->MainWindow)
        app->MainWindow->CloseWindow();
}
