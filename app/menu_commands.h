// The menu commands that windows of other folders answer (the modules, the file
// tools, the launcher). Each folder registers its commands once at start; the
// calculator window offers every command its own table does not take to these.
#pragma once

class TCalcWindow;

using TMenuAction = void (*)(TCalcWindow& calculator, int command);

// Commands first to last (inclusive) go to action.
void RegisterMenuCommands(int first, int last, TMenuAction action);
// False when no folder registered the command.
bool RunMenuCommand(TCalcWindow& calculator, int command);
