/*
 * Implements the Metric - Standard Conversions module. Its response table sends Convert to a
 * handler, and everything else goes to TCalcModule. Convert finds the checked unit radio, converts
 * the calculator display with ConvertUnits, shows both field texts and then resets the calculator.
 */
#include "convert/metric_window.h"

#include "convert/convert_math.h"
#include "engine/shared_texts.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;

const TResponse<TMetricWindow> kResponses[] = {
    {R::Child, ConvertIds::Convert, &TMetricWindow::Convert},
};

} // namespace

TMetricWindow::TMetricWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(198, 198, 198), RGB(0, 0, 255))
{
}

void TMetricWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    // The first unit radio starts checked, so Convert always has a unit the first time.
    CheckDlgButton(HWindow, kFirstUnitConversion, 1);
}

bool TMetricWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

void TMetricWindow::Convert(TMessage&)
{
    // Scans the ids in table order; the first checked radio is used, and if none is checked
    // nothing changes.
    for (int radio = kFirstUnitConversion; radio <= kLastUnitConversion; ++radio) {
        if (!IsDlgButtonChecked(HWindow, radio))
            continue;
        // DisplayCopy first holds the raw display and is then replaced with the standard field's
        // text.
        DisplayCopy = CalculatorDisplay();
        const auto fields = ConvertUnits(radio, DisplayCopy);
        // An id missing from the table returns before any field is written or the calculator is
        // reset.
        if (!fields)
            return;
        WorkText = fields->Metric;
        DisplayCopy = fields->Standard;
        SetDlgItemText(HWindow, ConvertIds::MetricNumber, WorkText);
        SetDlgItemText(HWindow, ConvertIds::StandardNumber, DisplayCopy);
        // The reset comes after both fields are written, so the shown result no longer depends on
        // the display.
        ResetCalculator();
        return;
    }
}
