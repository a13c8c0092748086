// The "&Mods" commands that open the three converters, modeless.
#pragma once

void RegisterConvertCommands();
