/*
 * The Loan Payment window keeps the inputs and results of its last GO in public members. GO reads
 * the first three fields and rejects any that is not positive, setting Payment to zero. Otherwise
 * it shows the monthly payment and calls ComputeAnnualRate, which adds the loan-costs field and
 * shows the annual percentage rate or leaves that field empty. Clear empties the form's fields but
 * leaves the stored values as they were.
 */
#include "finance/loan_payment_window.h"

#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "finance/finance_math.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace FinanceIds;

const TResponse<TLoanPaymentWindow> kResponses[] = {
    {R::Child, TakeB, &TLoanPaymentWindow::TakePrincipal},
    {R::Child, TakeR, &TLoanPaymentWindow::TakeRate},
    {R::Child, TakeT, &TLoanPaymentWindow::TakeTerm},
    {R::Child, TakeO, &TLoanPaymentWindow::TakeLoanCosts},
    {R::Child, Go, &TLoanPaymentWindow::ComputePayment},
    {R::Child, Clear, &TLoanPaymentWindow::ClearFields},
};

} // namespace

TLoanPaymentWindow::TLoanPaymentWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(0, 0, 255), RGB(255, 255, 0))
{
}

void TLoanPaymentWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    SetWindowText(HWindow, "Derav Loan Payment");
    WorkText.clear();
}

bool TLoanPaymentWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

void TLoanPaymentWindow::TakePrincipal(TMessage&) { TransferDisplay(Field1, "%.0f"); }
void TLoanPaymentWindow::TakeRate(TMessage&) { TransferDisplay(Field2, "%g"); }
void TLoanPaymentWindow::TakeTerm(TMessage&) { TransferDisplay(Field3, "%g"); }
void TLoanPaymentWindow::TakeLoanCosts(TMessage&) { TransferDisplay(CostsField, "%g"); }

void TLoanPaymentWindow::ComputePayment(TMessage&)
{
    Principal = static_cast<float>(FieldNumber(Field1));
    Rate = static_cast<float>(FieldNumber(Field2));
    Term = static_cast<float>(FieldNumber(Field3));
    // !(x > 0) also catches a NaN. A single message covers all three fields.
    if (!(Principal > 0) || !(Term > 0) || !(Rate > 0)) {
        MessageBeep(0);
        MessageBox(HWindow, "Need Values In First Three Fields", "Error", MB_ICONASTERISK);
        Payment = 0;
        return;
    }
    // Example: 100000 at 8 percent over 360 months gives "733.76".
    Payment = LoanPayment(Principal, Rate, Term);
    SetDlgItemText(HWindow, Result, FormatC("%.2f", static_cast<double>(Payment)));
    DisplayCopy.clear();
    // ComputeAnnualRate reads Principal, Rate, Term and Payment from the members just set, so it
    // must run after them.
    ComputeAnnualRate();
}

// Loan costs that leave nothing (or more than the principal) to finance give no
// rate: the field stays empty.
void TLoanPaymentWindow::ComputeAnnualRate()
{
    // Negative costs also give no rate; AnnualRate is then 0.
    LoanCosts = static_cast<float>(FieldNumber(CostsField));
    const auto rate = AnnualPercentageRate(Principal, Rate, Term, Payment, LoanCosts);
    AnnualRate = rate ? rate->Rate : 0;
    SetDlgItemText(HWindow, RateField, rate ? FormatC("%.2f", static_cast<double>(rate->Rate)) : "");
}

void TLoanPaymentWindow::ClearFields(TMessage&)
{
    // All six fields are emptied, the two result fields included.
    for (int field : {Field1, Field2, Field3, CostsField, Result, RateField})
        SetDlgItemText(HWindow, field, "");
}
