// The twelve colour schemes of the "&Change Color" menu: a background for the
// calculator window and a colour for its static texts.
#pragma once

#include "platform/ui/win_types.h"

#include <optional>

struct TColorScheme {
    int Command;
    COLORREF Background;
    COLORREF Text;
};

// The scheme of a command 1140 to 1151; nothing for any other command.
std::optional<TColorScheme> SchemeOfCommand(int command);
