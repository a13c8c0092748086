// The "&Mods" commands that open the four financial windows, modeless.
#pragma once

void RegisterFinanceCommands();
