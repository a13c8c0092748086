// File maintenance's copy: the copy routine with a block of its own for each
// copy, the wait cursor while it runs, and its failures told in message boxes
// titled "Derav Copy File".
#pragma once

#include "platform/ui/win_types.h"

#include <string>

void StampedCopy(HWND owner, const std::string& source, const std::string& target);
