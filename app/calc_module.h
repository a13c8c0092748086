// TCalcModule: the base of the calculator modules (loan payment, conversions, ...).
// A module has its own window class and fixed colours, ignores the keys that
// reach it (the calculator handles them once), and fills its read-only number
// fields from the calculator display with transfer buttons:
//   key 1500, press "&B >>" ("%.0f"): the field shows 1500, the display 0.
#pragma once

#include "app/calc_window.h"

class TCalcModule : public TCalcWindow {
  public:
    TCalcModule(TDialog* parent, std::string resourceName, COLORREF background, COLORREF text);

    std::string GetClassName() override;
    void GetWindowClass(TWndClass& wndClass) override;
    void SetupWindow() override;
    void CalcKey(char key) override;

  protected:
    // The transfer protocol: the calculator display's leading number, printed
    // with format into field; the display then shows "0" and the entry restarts.
    void TransferDisplay(int field, const char* format);
    // The calculator's display text, at most 18 characters.
    std::string CalculatorDisplay();
    // Sets the calculator display to "0" and clears this object's engine.
    void ResetCalculator();
    // The leading number of one of this window's fields (at most 18 characters); 0 for none.
    double FieldNumber(int field);

    std::string ClassNameText;
    COLORREF ModuleTextColor;
};
