// Registers the menu commands of every folder, once, before the calculator starts.
#pragma once

void RegisterProgramCommands();
