// The launcher's menu commands: the thirty launch items, Add and Delete
// Application, and the ten user applications.
#pragma once

void RegisterLauncherCommands();
