// What the calculator engine needs from a window: its display and its keypad.
// A window without a display reads "" and ignores writes; a key without a button
// is not flashed.
#pragma once

#include <string>

class TDisplayPort {
  public:
    // The display text, at most kDisplayReadLimit characters.
    virtual std::string ReadDisplay() = 0;
    virtual void WriteDisplay(const std::string& text) = 0;
    // Shows the push button with this control id pushed for a moment.
    virtual void FlashButton(int controlId) = 0;

  protected:
    ~TDisplayPort() = default;
};

// The display is read with a limit of 19, which gives at most 18 characters.
inline constexpr std::size_t kDisplayReadLimit = 18;
