// The Loan Payment window: principal, rate, term and loan costs come from the
// calculator by the transfer buttons; "&GO" shows the monthly payment and the
// annual percentage rate.
#pragma once

#include "app/calc_module.h"

class TLoanPaymentWindow : public TCalcModule {
  public:
    TLoanPaymentWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    virtual void ComputeAnnualRate();

    void TakePrincipal(TMessage& msg);
    void TakeRate(TMessage& msg);
    void TakeTerm(TMessage& msg);
    void TakeLoanCosts(TMessage& msg);
    void ComputePayment(TMessage& msg);
    void ClearFields(TMessage& msg);

    // The values of the last computation.
    float Principal = 0;
    float Term = 0;
    float Rate = 0;
    float Payment = 0;
    float LoanCosts = 0;
    float AnnualRate = 0;
};
