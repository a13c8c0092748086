/*
 * Implements the Number Conversions module on top of TCalcModule. A response table routes the
 * Convert and Clear buttons to handlers, and anything unmatched falls through to the base. Convert
 * reads the calculator display through the base, parses it by whichever base radio is checked, and
 * writes the four fields using the convert_math functions. The letter keys build a new display
 * text in WorkText and push it into the parent's display control.
 */
#include "convert/convert_window.h"

#include "convert/convert_math.h"
#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

namespace {

using R = TResponseKind;
using namespace ConvertIds;

// Child notifications are matched by control id to member handlers.
const TResponse<TConvertWindow> kResponses[] = {
    {R::Child, Convert, &TConvertWindow::Convert},
    {R::Child, Clear, &TConvertWindow::ClearFields},
};

} // namespace

TConvertWindow::TConvertWindow(TDialog* parent, std::string resourceName)
    : TCalcModule(parent, std::move(resourceName), RGB(150, 150, 150), RGB(0, 0, 255))
{
}

void TConvertWindow::SetupWindow()
{
    TCalcModule::SetupWindow();
    // Decimal starts checked, so the first Convert already has a source base.
    CheckDlgButton(HWindow, ConvertIds::FromDecimal, 1);
}

bool TConvertWindow::Respond(TResponseKind kind, TMessage& msg)
{
    // This window's own table is tried first; the base class sees only unmatched messages.
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

// Only the display text changes; the calculator takes it over at its next key.
void TConvertWindow::CalcKey(char key)
{
    // Keys other than A to F leave the display untouched.
    const auto text = AppendHexLetter(CalculatorDisplay(), key);
    if (!text)
        return;
    WorkText = *text;
    UpdateDisplay();
}

void TConvertWindow::UpdateDisplay()
{
    // Without a parent there is no display to write to, so nothing happens.
    if (Parent)
        SetDlgItemText(Parent->HWindow, CalcIds::Display, WorkText);
}

void TConvertWindow::Convert(TMessage&)
{
    // The radios are tested in a fixed order and the first checked one wins; if none is checked,
    // the fields keep their contents.
    if (IsDlgButtonChecked(HWindow, ConvertIds::FromDecimal))
        FromDecimal();
    else if (IsDlgButtonChecked(HWindow, ConvertIds::FromHex))
        FromHex();
    else if (IsDlgButtonChecked(HWindow, ConvertIds::FromBinary))
        FromBinary();
    else if (IsDlgButtonChecked(HWindow, ConvertIds::FromOctal))
        FromOctal();
}

void TConvertWindow::ShowFields(const TBaseFields& fields)
{
    SetDlgItemText(HWindow, Decimal, fields.Decimal);
    SetDlgItemText(HWindow, Hex, fields.Hex);
    SetDlgItemText(HWindow, Binary, fields.Binary);
    SetDlgItemText(HWindow, Octal, fields.Octal);
}

void TConvertWindow::FromDecimal()
{
    const std::string display = CalculatorDisplay();
    DecimalValue = ReadLeadingNumber(display);
    // The :: prefix is needed because this member's name hides the free function.
    ShowFields(::FromDecimal(display));
}

void TConvertWindow::FromHex() { ShowFields(::FromHex(CalculatorDisplay())); }
void TConvertWindow::FromBinary() { ShowFields(::FromBinary(CalculatorDisplay())); }
void TConvertWindow::FromOctal() { ShowFields(::FromOctal(CalculatorDisplay())); }

void TConvertWindow::ClearFields(TMessage&)
{
    WorkText.clear();
    DisplayCopy.clear();
    // A default TBaseFields has four empty strings, so all four fields are blanked.
    ShowFields({});
}
