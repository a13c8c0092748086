// The Number Conversions window: the calculator display read as decimal, hex,
// binary or octal and shown in all four. Its letter buttons A to F write onto
// the calculator display, so hexadecimal numbers are keyed with the calculator.
#pragma once

#include "app/calc_module.h"

class TConvertWindow : public TCalcModule {
  public:
    TConvertWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void CalcKey(char key) override;
    void UpdateDisplay() override;

    void Convert(TMessage& msg);
    void ClearFields(TMessage& msg);
    void FromDecimal();
    void FromHex();
    void FromBinary();
    void FromOctal();

    double DecimalValue = 0;

  private:
    void ShowFields(const struct TBaseFields& fields);
};
