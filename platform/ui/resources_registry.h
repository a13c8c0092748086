// The program's resources, handed over once at start; found by name without
// regard to case, as the old resource loader found them.
#pragma once

#include "platform/ui/resource_types.h"

#include <string>

void SetProgramResources(const TResources& resources);
// An extra dialog template (a test's own module window, for one).
void AddDialogTemplate(const TDialogTemplate& dialog);

const TDialogTemplate* FindDialogTemplate(const std::string& name);
const TMenuTemplate* FindMenuTemplate(const std::string& name);
const TAcceleratorTable* LoadAccelerators(const std::string& name);
// Nothing when the table has no such string.
const TStringEntry* FindString(int id);
