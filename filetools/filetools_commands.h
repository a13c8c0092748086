// The "Derav Utils" commands: file maintenance (modeless) and the file locater
// (modal; the current directory from before it is made current again after it).
#pragma once

void RegisterFileToolsCommands();
