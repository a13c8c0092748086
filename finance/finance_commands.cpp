#include "finance/finance_commands.h"

#include "app/menu_commands.h"
#include "finance/compound_window.h"
#include "finance/deprec_window.h"
#include "finance/future_window.h"
#include "finance/loan_payment_window.h"
#include "platform/ui/application.h"
#include "resources/ids.h"

namespace {

template <class TWindowClass> void Open(TCalcWindow& calculator, const char* resourceName)
{
    if (TApplication* app = GetApplication())
        app->MakeWindow(new TWindowClass(&calculator, resourceName));
}

void OpenLoanPayment(TCalcWindow& calculator, int) { Open<TLoanPaymentWindow>(calculator, "loanpayment"); }
void OpenCompound(TCalcWindow& calculator, int) { Open<TCompoundWindow>(calculator, "compound"); }
void OpenFuture(TCalcWindow& calculator, int) { Open<TFutureWindow>(calculator, "future"); }
void OpenDeprec(TCalcWindow& calculator, int) { Open<TDeprecWindow>(calculator, "deprec"); }

} // namespace

void RegisterFinanceCommands()
{
    RegisterMenuCommands(Cmd::LoanPayments, Cmd::LoanPayments, OpenLoanPayment);
    RegisterMenuCommands(Cmd::CompoundInterest, Cmd::CompoundInterest, OpenCompound);
    RegisterMenuCommands(Cmd::FutureValue, Cmd::FutureValue, OpenFuture);
    RegisterMenuCommands(Cmd::Depreciation, Cmd::Depreciation, OpenDeprec);
}
