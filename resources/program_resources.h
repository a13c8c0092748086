// Everything the program's windows are built from, handed to our window layer at start.
#pragma once

#include "platform/ui/resource_types.h"

const TResources& ProgramResources();
