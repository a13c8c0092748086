// A display port for engine tests: a text and a record of flashed buttons.
#pragma once

#include "engine/display_port.h"

#include <string>
#include <vector>

class TFakeDisplay : public TDisplayPort {
  public:
    std::string ReadDisplay() override { return Text.substr(0, kDisplayReadLimit); }
    void WriteDisplay(const std::string& text) override { Text = text; }
    void FlashButton(int controlId) override { Flashed.push_back(controlId); }

    std::string Text = "0"; // as the window's set-up leaves it
    std::vector<int> Flashed;
};
