// Our help viewer: opens a help file at its contents or at a keyword, and closes
// on HELP_QUIT. A missing file or keyword is told in the viewer itself.
#pragma once

#include <string>

void ShowHelp(const std::string& file, unsigned command, const std::string& keyword);
// The viewer's window while it is open (tests look at it), else nullptr.
class QWidget;
QWidget* HelpViewer();
