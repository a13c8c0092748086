/*
 * The Depreciation window fills a fixed-pitch list box with one line per year from
 * DepreciationSchedule. The take buttons copy the calculator display into the value or years
 * field, empty the schedule and reset the calculator. GO clears the list and follows the first
 * checked method button; straight line is checked at setup. ShowSchedule rereads both fields, so
 * text typed straight into them counts too.
 */
#include "finance/deprec_window.h"

#include "engine/c_number.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace FinanceIds;

const TResponse<TDeprecWindow> kResponses[] = {
    {R::Child, DeprecTakeValue, &TDeprecWindow::TakeValue},
    {R::Child, DeprecTakeYears, &TDeprecWindow::TakeYears},
    {R::Child, Go, &TDeprecWindow::ComputeSchedule},
};

// The first twelve lines go in unseen; the list shows from the thirteenth on.
constexpr int kFirstDrawnLine = 13;

} // namespace

TDeprecWindow::TDeprecWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(0, 87, 255), RGB(255, 255, 0)),
      ScheduleList(this, Schedule)
{
}

void TDeprecWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    SetFixedPitchFont(HWindow, Schedule, kScheduleFontHeight);
    CheckDlgButton(HWindow, FinanceIds::StraightLine, 1);
    SetWindowText(HWindow, "Derav Depreciation");
}

bool TDeprecWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

// After the text moves, the schedule is emptied and redraw is turned back on. The parent
// calculator's display is set to "0" so the next number starts afresh.
void TDeprecWindow::TakeText(int field, std::string& text)
{
    text = CalculatorDisplay();
    SetDlgItemText(HWindow, field, text);
    ScheduleList.ClearList();
    SetRedraw(HWindow, Schedule, true);
    Clear();
    if (Parent)
        SetDlgItemText(Parent->HWindow, CalcIds::Display, "0");
}

void TDeprecWindow::TakeValue(TMessage&) { TakeText(DeprecValue, ValueText); }
void TDeprecWindow::TakeYears(TMessage&) { TakeText(DeprecYears, YearsText); }

void TDeprecWindow::ComputeSchedule(TMessage&)
{
    ScheduleList.ClearList();
    // Only the first checked radio button counts. With none checked, nothing is drawn and the list
    // stays empty.
    if (IsDlgButtonChecked(HWindow, FinanceIds::StraightLine))
        StraightLine();
    else if (IsDlgButtonChecked(HWindow, DoubleDeclining))
        DoubleDecliningBalance();
    else if (IsDlgButtonChecked(HWindow, SumOfDigits))
        SumOfYearsDigits();
}

void TDeprecWindow::StraightLine() { ShowSchedule(TDepreciation::StraightLine); }
void TDeprecWindow::DoubleDecliningBalance() { ShowSchedule(TDepreciation::DoubleDecliningBalance); }
void TDeprecWindow::SumOfYearsDigits() { ShowSchedule(TDepreciation::SumOfYearsDigits); }

void TDeprecWindow::ShowSchedule(TDepreciation method)
{
    // The fields are reread rather than taken from ValueText and YearsText, so an edit made
    // directly in a field is used.
    ValueText = GetDlgItemText(HWindow, DeprecValue, kDisplayReadLimit + 1);
    YearsText = GetDlgItemText(HWindow, DeprecYears, kDisplayReadLimit + 1);
    const auto value = static_cast<float>(ReadLeadingNumber(ValueText));
    const std::int16_t years = ReadLeadingInt16(YearsText);
    // !(value > 0) also rejects a NaN value.
    if (!(value > 0) || years <= 0) {
        MessageBeep(0);
        MessageBox(HWindow, "Value Must Be > 0", "Error", MB_ICONASTERISK);
        return;
    }
    SetRedraw(HWindow, Schedule, false);
    const auto lines = DepreciationSchedule(method, value, years);
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
        if (i == kFirstDrawnLine || (years <= kFirstDrawnLine && i == years))
            SetRedraw(HWindow, Schedule, true);
        ScheduleList.AddString(lines[static_cast<std::size_t>(i - 1)]);
    }
}
