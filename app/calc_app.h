// TCalcApp: the application object "RAVEDUD". Its main window is the calculator;
// typed keys go through the accelerators CALCACCELS before anything else.
#pragma once

#include "platform/ui/application.h"

class TCalcApp : public TApplication {
  public:
    TCalcApp(int& argc, char** argv);
    void InitInstance() override;
    void InitMainWindow() override;
    bool ProcessAppMsg(const TKeyMessage& key) override;

  private:
    bool ProcessClipboardKey(const TKeyMessage& key);
};
