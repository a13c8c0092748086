// Whether a window can be shown at all, asked before the window system starts,
// so a start without a display says so in one line instead of aborting.
#pragma once

#include <string>

// Empty when a display can be reached; otherwise why not, in one line.
std::string MissingDisplayReason();
