/*
 * Registers the four financial menu commands. Each handler opens its window modeless from the
 * named dialog resource and ignores the int it is passed.
 */
#include "finance/finance_commands.h"

#include "app/menu_commands.h"
#include "app/open_modeless.h"
#include "finance/compound_window.h"
#include "finance/deprec_window.h"
#include "finance/future_window.h"
#include "finance/loan_payment_window.h"
#include "resources/ids.h"

namespace {

void OpenLoanPayment(TCalcWindow& calculator, int) { OpenModeless<TLoanPaymentWindow>(calculator, "loanpayment"); }
void OpenCompound(TCalcWindow& calculator, int) { OpenModeless<TCompoundWindow>(calculator, "compound"); }
void OpenFuture(TCalcWindow& calculator, int) { OpenModeless<TFutureWindow>(calculator, "future"); }
void OpenDeprec(TCalcWindow& calculator, int) { OpenModeless<TDeprecWindow>(calculator, "deprec"); }

} // namespace

void RegisterFinanceCommands()
{
    // First and last are the same number, so each registration covers just the one command.
    RegisterMenuCommands(Cmd::LoanPayments, Cmd::LoanPayments, OpenLoanPayment);
    RegisterMenuCommands(Cmd::CompoundInterest, Cmd::CompoundInterest, OpenCompound);
    RegisterMenuCommands(Cmd::FutureValue, Cmd::FutureValue, OpenFuture);
    RegisterMenuCommands(Cmd::Depreciation, Cmd::Depreciation, OpenDeprec);
}
