// The three texts that the calculator window and every module dialog share:
// one copy for the whole program, so a module's Clear empties the calculator's
// entry too. Capacities are those of the original fixed buffers.
#pragma once

#include <string>

inline constexpr std::size_t kEntryDigitsCapacity = 18;
inline constexpr std::size_t kWorkTextCapacity = 40;
inline constexpr std::size_t kDisplayCopyCapacity = 40;

// The number being entered or shown, without its sign, or "Error".
extern std::string EntryDigits;
// Scratch text of the module dialogs.
extern std::string WorkText;
// The display text as last read back (at most 18 characters), and module scratch.
extern std::string DisplayCopy;
