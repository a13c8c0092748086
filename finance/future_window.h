// The Future Value window: monthly deposits at a yearly rate, compounded as the
// radio buttons choose; "&GO" shows what they are worth after the years.
#pragma once

#include "app/calc_module.h"
#include "finance/finance_math.h"

class TFutureWindow : public TCalcModule {
  public:
    TFutureWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void TakeDeposit(TMessage& msg);
    void TakeRate(TMessage& msg);
    void TakeYears(TMessage& msg);
    void ComputeFutureValue(TMessage& msg);
    void ShowFutureValue(FactorFunction factor, double deposit, std::int16_t periods, double years);

  private:
    void NeedValues();
};
