// The About box: product name, version and three lines of ours, on the
// colours of the scheme in force. OK, Enter and Escape close it.
#pragma once

#include "app/calc_window.h"

class TAboutDialog : public TCalcWindow {
  public:
    TAboutDialog(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
};
