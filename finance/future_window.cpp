/*
 * The Future Value window. Its response table is tried before the base module's handlers, and
 * Annual is checked at setup. GO checks the deposit and the years, then takes the first checked
 * compounding button from a table that pairs it with a period count and a factor function.
 * ShowFutureValue then reads the rate, cuts it to a whole percent, and shows factor times deposit
 * with two decimals.
 */
#include "finance/future_window.h"

#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace FinanceIds;

const TResponse<TFutureWindow> kResponses[] = {
    {R::Child, TakeB, &TFutureWindow::TakeDeposit},
    {R::Child, TakeR, &TFutureWindow::TakeRate},
    {R::Child, TakeT, &TFutureWindow::TakeYears},
    {R::Child, Go, &TFutureWindow::ComputeFutureValue},
};

// Ties a compounding radio button to its periods per year and the factor function it uses.
struct TCompounding {
    int Radio;
    std::int16_t Periods;
    FactorFunction Factor;
};

// Queried in this order; the first checked one counts.
constexpr TCompounding kCompoundings[] = {
    {Annual, 1, PeriodicFactor},  {SemiAnnual, 2, PeriodicFactor}, {Quarterly, 4, PeriodicFactor},
    {Monthly, 12, PeriodicFactor}, {Daily, 360, DailyFactor},      {Continuous, 0, ContinuousFactor},
};

} // namespace

TFutureWindow::TFutureWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(0, 0, 0), RGB(0, 109, 20))
{
}

void TFutureWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    CheckDlgButton(HWindow, Annual, 1);
    SetWindowText(HWindow, "Derav Future Value");
}

bool TFutureWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

void TFutureWindow::TakeDeposit(TMessage&) { TransferDisplay(Field1, "%.0f"); }
void TFutureWindow::TakeRate(TMessage&) { TransferDisplay(Field2, "%g"); }
void TFutureWindow::TakeYears(TMessage&) { TransferDisplay(Field3, "%g"); }

void TFutureWindow::NeedValues()
{
    MessageBeep(0);
    MessageBox(Parent ? Parent->HWindow : HWindow, "Need Values In First Three Fields", "Error", MB_ICONASTERISK);
}

void TFutureWindow::ComputeFutureValue(TMessage&)
{
    const double deposit = FieldNumber(Field1);
    const double years = FieldNumber(Field3);
    // The rate is checked later, in ShowFutureValue, after it has been cut to a whole percent.
    if (!(deposit > 0) || !(years > 0)) {
        NeedValues();
        return;
    }
    // If no compounding button is checked, nothing is shown.
    for (const TCompounding& compounding : kCompoundings) {
        if (IsDlgButtonChecked(HWindow, compounding.Radio)) {
            ShowFutureValue(compounding.Factor, deposit, compounding.Periods, years);
            return;
        }
    }
}

void TFutureWindow::ShowFutureValue(FactorFunction factor, double deposit, std::int16_t periods, double years)
{
    // A rate of 7.5 becomes 7, so 0.07 reaches the factor. A rate under 1, such as 0.5, becomes 0
    // and is rejected like a missing value.
    const std::int16_t rate = WholePercent(FieldNumber(Field2));
    if (rate <= 0) {
        NeedValues();
        return;
    }
    // Example: deposit 100, rate 12, 1 year, monthly. PeriodicFactor(0.12, 12, 1) ≈ 12.6825, so
    // "1268.25" is shown.
    WorkText = FormatC("%.2f", factor(rate * 0.01, periods, years) * deposit);
    SetDlgItemText(HWindow, Result, WorkText);
}
