// The Compound Interest window: a balance left to grow at a yearly rate for a
// number of years; "&GO" shows the ending balance.
#pragma once

#include "app/calc_module.h"

class TCompoundWindow : public TCalcModule {
  public:
    TCompoundWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void TakeBalance(TMessage& msg);
    void TakeRate(TMessage& msg);
    void TakeYears(TMessage& msg);
    void ComputeBalance(TMessage& msg);
};
