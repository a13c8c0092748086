/*
 * Handles the calculator's keys over the program-wide shared texts. CalcKey sorts each key into
 * digit, operator, sign, point, backspace or clear, changes the state, and then rewrites the
 * display through the port on every path. The number on view is the unsigned text in EntryDigits
 * plus the Negative flag, and GetValue and SetValue convert between that pair and a double.
 * CalcState moves to entering on a digit or point and back to ready on an operator; in the error
 * state every key but Clear is ignored.
 */
#include "engine/calc_engine.h"

#include "engine/c_number.h"
#include "engine/shared_texts.h"

#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kErrorText = "Error";
// A fixed-point text, sign dropped, longer than this is 10^15 or more.
constexpr std::size_t kMaxFixedText = 26;

bool IsDigit(char key) { return key >= '0' && key <= '9'; }

bool IsOperator(char key)
{
    switch (key) {
    case '+':
    case '-':
    case '*':
    case '/':
    case CalcKeys::Equals:
    case CalcKeys::Percent:
    case CalcKeys::Enter:
        return true;
    default:
        return false;
    }
}

// Only ASCII letters are raised, so 'c' reaches the Clear branch.
char UpperCase(char key) { return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 32) : key; }

bool HoldsHexLetter(const std::string& text)
{
    return text.find_first_of("ABCDEF") != std::string::npos;
}

} // namespace

void TCalcEngine::FlashKey(char key)
{
    // Enter has no button of its own, so pressing it flashes the Equals button.
    Display.FlashButton(key == CalcKeys::Enter ? CalcKeys::Equals : key);
}

void TCalcEngine::SetError()
{
    CalcState = CalcError;
    EntryDigits = kErrorText;
    Negative = 0;
}

// 1/3 shows 0.3333333; 123456789012345.5 shows "123456789012345." (cut, not rounded).
void TCalcEngine::SetValue(double value)
{
    // Rounds half up at the seventh decimal, with the product held in long double: 2/3 scales to
    // 6666666.67, plus 0.5 floors to 6666667, so 0.6666667.
    const double scaled = static_cast<double>(static_cast<long double>(value) * 1e7L + 0.5L);
    const double rounded = std::floor(scaled) / 1e7;
    // Scaling overflows near the largest doubles: as oversized as any other result.
    if (!std::isfinite(rounded)) {
        SetError();
        return;
    }

    std::string text = FormatC("%0.10f", rounded);
    Negative = !text.empty() && text.front() == '-';
    if (Negative)
        text.erase(0, 1);
    if (text.size() > kMaxFixedText) {
        SetError();
        return;
    }
    // Trailing zeros go, then a bare point: "12.5000000000" becomes "12.5", and "0.0000000000"
    // becomes "0." and then "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    EntryDigits = text.substr(0, kMaxResultDigits);
}

void TCalcEngine::GetValue(double& value)
{
    // Reading stops at the first character that is not part of a number, so "Error" gives 0. The
    // sign comes only from the flag.
    value = ReadLeadingNumber(EntryDigits);
    if (Negative)
        value = -value;
}

void TCalcEngine::BeginEntry()
{
    // Only a ready engine starts a fresh entry. While entering, later digits append to the current
    // text.
    if (CalcState != CalcReady)
        return;
    CalcState = CalcEntering;
    EntryDigits.assign(1, '0'); // not = "0": GCC 12 warns falsely (-Wrestrict)
    Negative = 0;
}

void TCalcEngine::AppendKey(char c)
{
    if (EntryDigits.size() < kMaxTypedDigits)
        EntryDigits.push_back(c);
}

void TCalcEngine::CalcKey(char key)
{
    key = UpperCase(key);
    if (CalcState == CalcError && key != CalcKeys::Clear) {
        UpdateDisplay();
        return;
    }
    if (IsDigit(key)) {
        BeginEntry();
        // A lone 0 is dropped, so the first digit replaces it instead of following it.
        if (EntryDigits == "0")
            EntryDigits.clear();
        DisplayCopy = Display.ReadDisplay().substr(0, kDisplayReadLimit);
        if (HoldsHexLetter(DisplayCopy))
            TakeOverDisplayText();
        AppendKey(key);
    } else if (IsOperator(key)) {
        ApplyOperator(key);
    } else if (key == CalcKeys::Sign) {
        Negative = !Negative;
    } else if (key == CalcKeys::Point) {
        BeginEntry();
        if (EntryDigits.find('.') == std::string::npos)
            AppendKey('.');
    } else if (key == CalcKeys::Backspace) {
        Backspace();
    } else if (key == CalcKeys::Clear) {
        Clear();
    }
    UpdateDisplay();
}

// The display shows a negative number as "-" and its digits. Taken over, the minus
// goes into the flag, so the display still shows one sign and GetValue agrees.
void TCalcEngine::TakeOverDisplayText()
{
    std::string_view text = DisplayCopy;
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
        Negative = 1;
    }
    // The entry is replaced whole. Negative is left as it was when the text has no minus.
    EntryDigits = text;
}

void TCalcEngine::ApplyOperator(char key)
{
    // Only a finished entry applies the pending operator. Pressing operators one after another
    // just swaps the pending one.
    if (CalcState == CalcEntering) {
        CalcState = CalcReady;
        double x = 0.0;
        GetValue(x);
        if (key == CalcKeys::Percent) {
            // For + and -, percent makes x a share of the accumulator: 200 + 10 % gives x = 20 and
            // shows 220. For * and /, it is x/100, so 50 * 10 % shows 5.
            if (PendingOp == '+' || PendingOp == '-')
                x = Accumulator * x / 100;
            else if (PendingOp == '*' || PendingOp == '/')
                x = x / 100;
        }
        switch (PendingOp) {
        case '*':
            SetValue(Accumulator * x);
            break;
        case '+':
            SetValue(Accumulator + x);
            break;
        case '-':
            SetValue(Accumulator - x);
            break;
        case '/':
            if (x == 0.0)
                SetError();
            else
                SetValue(Accumulator / x);
            break;
        // A pending Equals, Enter or Percent, and the initial 0 after construction, apply nothing,
        // so the entry itself becomes the value.
        default:
            break;
        }
    }
    PendingOp = key;
    // The accumulator is read back from what is now shown, so after an error it holds 0.
    GetValue(Accumulator);
}

// 123 shows 12; 7 shows 0; on a result the display text becomes the entry first.
void TCalcEngine::Backspace()
{
    BeginEntry();
    DisplayCopy = Display.ReadDisplay().substr(0, kDisplayReadLimit);
    if (!DisplayCopy.empty())
        TakeOverDisplayText();
    // With one character or none left, the entry becomes 0 and never goes empty.
    if (EntryDigits.size() <= 1)
        EntryDigits.assign(1, '0');
    else
        EntryDigits.pop_back();
}

void TCalcEngine::Clear()
{
    CalcState = CalcReady;
    EntryDigits.assign(1, '0');
    Negative = 0;
    // With Equals pending, the next operator takes the entry as it stands.
    PendingOp = CalcKeys::Equals;
    WorkText.clear();
    DisplayCopy.clear();
}

void TCalcEngine::UpdateDisplay()
{
    std::string text = Negative ? "-" : "";
    text += EntryDigits;
    Display.WriteDisplay(text);
}
