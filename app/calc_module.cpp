#include "app/calc_module.h"

#include "engine/c_number.h"
#include "engine/shared_texts.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"

TCalcModule::TCalcModule(TDialog* parent, std::string resourceName, COLORREF background, COLORREF text)
    : TCalcWindow(parent, resourceName), ClassNameText(std::move(resourceName)), ModuleTextColor(text)
{
    SetBrushColor(background);
}

std::string TCalcModule::GetClassName() { return ClassNameText; }

void TCalcModule::GetWindowClass(TWndClass& wndClass) { TDialog::GetWindowClass(wndClass); }

void TCalcModule::SetupWindow()
{
    TDialog::SetupWindow();
    ShowWindow(HWindow, SW_SHOW);
    TextColor = ModuleTextColor;
}

// The calculator window handles every key once; the module must not run the
// engine a second time on the shared entry.
void TCalcModule::CalcKey(char) {}

std::string TCalcModule::CalculatorDisplay()
{
    return Parent ? GetDlgItemText(Parent->HWindow, CalcIds::Display, kDisplayReadLimit + 1) : "";
}

void TCalcModule::ResetCalculator()
{
    if (Parent)
        SetDlgItemText(Parent->HWindow, CalcIds::Display, "0");
    Clear();
    // A sign typed for the number just taken must not carry over to the next one.
    if (auto* calculator = dynamic_cast<TCalcWindow*>(Parent))
        calculator->Negative = 0;
}

void TCalcModule::TransferDisplay(int field, const char* format)
{
    DisplayCopy = CalculatorDisplay();
    const double value = ReadLeadingNumber(DisplayCopy);
    DisplayCopy = FormatC(format, value);
    SetDlgItemText(HWindow, field, DisplayCopy);
    ResetCalculator();
}

double TCalcModule::FieldNumber(int field)
{
    return ReadLeadingNumber(GetDlgItemText(HWindow, field, kDisplayReadLimit + 1));
}
