/*
 * Application object for the calculator. It makes the calculator the main window and loads the
 * CALCACCELS table after the base start-up. Each key message then goes to the clipboard handler,
 * the accelerators and dialog navigation in that order, and stops at the first one that takes it.
 */
#include "app/calc_app.h"

#include "app/calc_window.h"
#include "app/clipboard_keys.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "platform/ui/resources_registry.h"
#include "resources/program_resources.h"

TCalcApp::TCalcApp(int& argc, char** argv) : TApplication("RAVEDUD", argc, argv, ProgramResources()) {}

void TCalcApp::InitInstance()
{
    TApplication::InitInstance();
    HAccTable = LoadAccelerators("CALCACCELS");
}

void TCalcApp::InitMainWindow() { MainWindow = new TCalcWindow(nullptr, "ravedud"); }

// Ctrl+C and Ctrl+V on the calculator move numbers through the clipboard; the
// accelerators stay as they are, so "c" and "C" still clear.
bool TCalcApp::ProcessClipboardKey(const TKeyMessage& key)
{
    // Only Ctrl without Alt, sent to the calculator window itself, is handled here; every other
    // key falls through to the accelerators.
    if (!key.Control || key.Alt || !MainWindow || key.Window != MainWindow->HWindow)
        return false;
    if (key.Letter == 'C') {
        SetClipboardText(GetDlgItemText(MainWindow->HWindow, CalcIds::Display, 40));
        return true;
    }
    if (key.Letter == 'V') {
        // Each pasted key is sent as a command whose id is its character code, so DefCommandProc
        // flashes and enters it like a typed key.
        for (char c : ClipboardKeys(GetClipboardText()))
            SendCommand(MainWindow->HWindow, static_cast<unsigned char>(c));
        return true;
    }
    return false;
}

bool TCalcApp::ProcessAppMsg(const TKeyMessage& key)
{
    return ProcessClipboardKey(key) || ProcessAccels(key) || ProcessDlgMsg(key);
}
