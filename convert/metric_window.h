// The Metric - Standard Conversions window: "Con&vert" reads the calculator
// display, converts it by the checked one of 22 radio buttons, shows the metric
// and the standard number with their units, and resets the calculator.
#pragma once

#include "app/calc_module.h"

class TMetricWindow : public TCalcModule {
  public:
    TMetricWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void Convert(TMessage& msg);
};
