/*
 * Sets up the About box: it shows the window, then fills five text controls from string resources,
 * each read with a limit of 39 characters.
 */
#include "app/about_dialog.h"

#include "platform/ui/window_api.h"
#include "resources/ids.h"

TAboutDialog::TAboutDialog(TDialog* parent, std::string resourceName)
    : TCalcWindow(parent, std::move(resourceName))
{
    // The base constructor has already run TCalcWindow::SetupWindow; this qualified call then adds
    // the About texts on top of that set-up.
    TAboutDialog::SetupWindow();
}

void TAboutDialog::SetupWindow()
{
    ShowWindow(HWindow, SW_SHOW);
    const std::pair<int, int> texts[] = {
        {Str::ProductName, AboutIds::ProductName}, {Str::Notice, AboutIds::Notice},
        {Str::MakerLine1, AboutIds::MakerLine1},   {Str::MakerLine2, AboutIds::MakerLine2},
        {Str::Version, AboutIds::Version},
    };
    for (const auto& [string, control] : texts)
        SetDlgItemText(HWindow, control, LoadString(string, 39));
}
