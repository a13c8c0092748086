/*
 * Implements the Temperature module. Two take buttons copy the calculator display into the
 * Fahrenheit or Celsius field and set the direction radios to match. Convert then reads the source
 * field's text, not the display, and writes the other scale using convert_math. Each action ends
 * by resetting the calculator, and unmatched messages go to TCalcModule.
 */
#include "convert/temper_window.h"

#include "convert/convert_math.h"
#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace ConvertIds;

const TResponse<TTemperWindow> kResponses[] = {
    {R::Child, TakeFahrenheit, &TTemperWindow::TakeFahrenheit},
    {R::Child, TakeCelsius, &TTemperWindow::TakeCelsius},
    {R::Child, Convert, &TTemperWindow::Convert},
};

} // namespace

TTemperWindow::TTemperWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(20, 20, 20), RGB(255, 255, 0))
{
}

void TTemperWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    CheckDlgButton(HWindow, ConvertIds::ToCelsius, 1);
}

bool TTemperWindow::Respond(TResponseKind kind, TMessage& msg)
{
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

// Writes the display as whole degrees into the chosen field, blanks the other field and checks
// only the matching direction. For example, TakeFahrenheit with 212 shown puts "212 Degrees" in
// Fahrenheit and checks ToCelsius.
void TTemperWindow::Take(int field, int otherField, int direction, int otherDirection)
{
    DisplayCopy = CalculatorDisplay();
    SetDlgItemText(HWindow, field, DegreesText(ReadLeadingNumber(DisplayCopy)));
    SetDlgItemText(HWindow, otherField, "");
    CheckDlgButton(HWindow, direction, 1);
    CheckDlgButton(HWindow, otherDirection, 0);
    ResetCalculator();
}

void TTemperWindow::TakeFahrenheit(TMessage&)
{
    Take(ConvertIds::Fahrenheit, ConvertIds::Celsius, ConvertIds::ToCelsius, ConvertIds::ToFahrenheit);
}

void TTemperWindow::TakeCelsius(TMessage&)
{
    Take(ConvertIds::Celsius, ConvertIds::Fahrenheit, ConvertIds::ToFahrenheit, ConvertIds::ToCelsius);
}

void TTemperWindow::Convert(TMessage&)
{
    // ToCelsius is tested first; if neither direction is checked, nothing is converted.
    if (IsDlgButtonChecked(HWindow, ConvertIds::ToCelsius))
        ToCelsius();
    else if (IsDlgButtonChecked(HWindow, ConvertIds::ToFahrenheit))
        ToFahrenheit();
}

void TTemperWindow::ToCelsius()
{
    // The source is the Fahrenheit field's text, so a value must already be in it; a value beyond
    // 16 bits shows "Out Of Range".
    DisplayCopy = GetDlgItemText(HWindow, ConvertIds::Fahrenheit, kDisplayReadLimit + 1);
    SetDlgItemText(HWindow, ConvertIds::Celsius, ToCelsiusText(DisplayCopy));
    ResetCalculator();
}

void TTemperWindow::ToFahrenheit()
{
    // Mirrors ToCelsius, reading the Celsius field and writing the Fahrenheit one.
    DisplayCopy = GetDlgItemText(HWindow, ConvertIds::Celsius, kDisplayReadLimit + 1);
    SetDlgItemText(HWindow, ConvertIds::Fahrenheit, ToFahrenheitText(DisplayCopy));
    ResetCalculator();
}
