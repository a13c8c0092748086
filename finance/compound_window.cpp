/*
 * The Compound Interest window. Its response table is tried before the base module's handlers.
 * Each take button copies the calculator display into one of the three fields. GO reads the fields
 * as floats, rejects any that is not positive, and shows the yearly-compounded ending balance with
 * two decimals.
 */
#include "finance/compound_window.h"

#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "finance/finance_math.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace FinanceIds;

const TResponse<TCompoundWindow> kResponses[] = {
    {R::Child, TakeB, &TCompoundWindow::TakeBalance},
    {R::Child, TakeR, &TCompoundWindow::TakeRate},
    {R::Child, TakeT, &TCompoundWindow::TakeYears},
    {R::Child, Go, &TCompoundWindow::ComputeBalance},
};

} // namespace

TCompoundWindow::TCompoundWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(0, 127, 130), RGB(255, 255, 0))
{
}

void TCompoundWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    SetWindowText(HWindow, "Derav Compound Interest");
}

bool TCompoundWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

void TCompoundWindow::TakeBalance(TMessage&) { TransferDisplay(Field1, "%.0f"); }
void TCompoundWindow::TakeRate(TMessage&) { TransferDisplay(Field2, "%g"); }
void TCompoundWindow::TakeYears(TMessage&) { TransferDisplay(Field3, "%g"); }

void TCompoundWindow::ComputeBalance(TMessage&)
{
    const auto balance = static_cast<float>(FieldNumber(Field1));
    const auto rate = static_cast<float>(FieldNumber(Field2));
    const auto years = static_cast<float>(FieldNumber(Field3));
    // Written as !(x > 0) so that a NaN from an unreadable field fails as well as zero or a
    // negative number.
    if (!(balance > 0) || !(rate > 0) || !(years > 0)) {
        MessageBeep(0);
        // The calculator owns the error box when there is one; otherwise this window does.
        MessageBox(Parent ? Parent->HWindow : HWindow, "Need Values In First Three Fields", "Error",
                   MB_ICONASTERISK);
        return;
    }
    // Example: balance 1000, rate 5, years 2 gives 1000 × 1.05² = 1102.5, shown as "1102.50".
    WorkText = FormatC("%.2f", static_cast<double>(CompoundBalance(balance, rate, years)));
    SetDlgItemText(HWindow, Result, WorkText);
}
