// The Temperature Conversions window: whole degrees between Fahrenheit and
// Celsius. A transfer button takes the display into its field and sets the
// direction; "Con&vert" fills the other field.
#pragma once

#include "app/calc_module.h"

class TTemperWindow : public TCalcModule {
  public:
    TTemperWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void TakeFahrenheit(TMessage& msg);
    void TakeCelsius(TMessage& msg);
    void Convert(TMessage& msg);
    void ToCelsius();
    void ToFahrenheit();

  private:
    void Take(int field, int otherField, int direction, int otherDirection);
};
