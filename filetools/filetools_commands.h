// The "Derav Utils" commands: file maintenance (modeless), the file locater
// (modal; the current directory from before it is made current again after it)
// and Rade Revur Idized (modal).
#pragma once

void RegisterFileToolsCommands();
