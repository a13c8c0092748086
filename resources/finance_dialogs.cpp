// The financial modules: LOANPAYMENT, COMPOUND, FUTURE and DEPREC.
#include "resources/dialog_templates.h"
#include "resources/ids.h"

namespace {

using K = TControlKind;
using namespace FinanceIds;

// Lays out the four finance dialogs as constant control arrays, each bound at the end to a
// template with the shared kModule style. In each dialog a take button on the left, a label in the
// middle and a disabled edit on the right form one row per value, and GO sits beside the result
// row. FUTURE and DEPREC add radio choices inside a panel, and DEPREC also has a schedule list.
constexpr unsigned kModule = DS_SYSMENU | DS_SIZEBOX;
// Only LOANPAYMENT's edits use this style, which lacks the right-aligned and multiline flags of
// kField.
constexpr unsigned kLoanField = CS_DISABLED | CS_BORDER;
constexpr unsigned kField = CS_DISABLED | CS_BORDER | CS_RIGHT | CS_MULTILINE;
// Given to most take, GO and Clear buttons; FUTURE's D, Y and GO buttons go without it.
constexpr unsigned kButton = CS_TABSTOP;

// Rows run 15 units apart: principal 10, rate 25, term 40, costs 55, payment 70, annual rate 85.
// Costs and its O button come last in the array, though they sit fourth on screen.
constexpr TControlTemplate kLoanControls[] = {
    {K::Edit, Field1, "", 118, 10, 50, 12, kLoanField},
    {K::Edit, Field2, "", 118, 25, 50, 12, kLoanField},
    {K::Edit, Field3, "", 118, 40, 50, 12, kLoanField},
    {K::StaticLeft, -1, "Principal Balance", 47, 12, 63, 8},
    {K::PushButton, TakeB, "&B >>", 11, 11, 24, 10, kButton},
    {K::StaticLeft, -1, "Interest Rate", 47, 27, 63, 8},
    {K::PushButton, TakeR, "&R >>", 11, 26, 24, 10, kButton},
    {K::StaticLeft, TakeT, "Term In Months", 47, 42, 58, 8},
    {K::PushButton, TakeT, "&T >>", 11, 41, 24, 10, kButton},
    {K::Edit, Result, "", 118, 70, 50, 12, kLoanField},
    {K::StaticLeft, -1, "Monthly Payment", 47, 72, 62, 8},
    {K::PushButton, Go, "&GO", 11, 71, 24, 12, kButton},
    {K::PushButton, Clear, "C&lear", 11, 87, 24, 12, kButton},
    {K::Edit, RateField, "", 118, 85, 50, 12, kLoanField},
    {K::StaticLeft, -1, "Annual Per Rate", 47, 87, 62, 8},
    {K::Edit, CostsField, "", 118, 55, 50, 12, kLoanField},
    {K::PushButton, TakeO, "&O >>", 11, 56, 24, 10, kButton},
    {K::StaticLeft, -1, "Loan Costs", 47, 57, 59, 8},
};

// Four rows 20 units apart. The labels sit at 10, 30, 50 and 70, and the buttons and edits three
// units higher at 7, 27, 47 and 67.
constexpr TControlTemplate kCompoundControls[] = {
    {K::StaticLeft, -1, "Beginning Balance", 40, 10, 66, 8},
    {K::StaticLeft, -1, "Interest Rate", 40, 30, 66, 8},
    {K::StaticLeft, -1, "Number of Years", 40, 50, 66, 8},
    {K::StaticLeft, -1, "Ending Balance", 40, 70, 66, 8},
    {K::PushButton, TakeB, "&B >>", 6, 7, 24, 14, kButton},
    {K::PushButton, TakeR, "&R >>", 6, 27, 24, 14, kButton},
    {K::PushButton, TakeT, "&T >>", 6, 47, 24, 14, kButton},
    {K::PushButton, Go, "&GO", 6, 67, 24, 14, kButton},
    {K::Edit, Field1, "", 117, 7, 65, 12, kField},
    {K::Edit, Field2, "", 117, 27, 65, 12, kField},
    {K::Edit, Field3, "", 117, 47, 65, 12, kField},
    {K::Edit, Result, "", 117, 67, 65, 12, kField},
};

// The six compounding radios form two columns of three, both on rows 92, 102 and 112, all inside
// panel 73 (89 to 125). Annual, Semi-Annual and Quarterly sit at x 7; Monthly, Daily and
// Continuous sit at 89. The array lists them in another order, and the rate row comes last.
constexpr TControlTemplate kFutureControls[] = {
    {K::StaticLeft, -1, "Monthly Deposit", 48, 10, 63, 8},
    {K::StaticLeft, -1, "Number of Years", 48, 50, 63, 8},
    {K::PushButton, TakeB, "&D >>", 8, 7, 24, 14},
    {K::PushButton, TakeT, "&Y >>", 8, 47, 24, 14},
    {K::Edit, Field1, "", 119, 8, 50, 12, kField},
    {K::Edit, Field3, "", 119, 48, 50, 12, kField},
    {K::StaticLeft, -1, "Future Value", 48, 70, 63, 8},
    {K::PushButton, Go, "&GO", 8, 67, 24, 14},
    {K::Edit, Result, "", 119, 68, 50, 12, kField},
    {K::CustomRadio, Annual, "Annual", 7, 92, 82, 10},
    {K::CustomRadio, Monthly, "Monthly", 89, 92, 82, 10},
    {K::CustomRadio, Daily, "Daily", 89, 102, 82, 10},
    {K::CustomRadio, Continuous, "Continuous", 89, 112, 82, 10},
    {K::CustomRadio, SemiAnnual, "Semi-Annual", 7, 102, 82, 10},
    {K::CustomRadio, Quarterly, "Quarterly", 7, 112, 82, 10},
    {K::Panel, 73, "", 3, 89, 172, 36},
    {K::PushButton, TakeR, "&R >>", 8, 27, 24, 14, kButton},
    {K::StaticLeft, -1, "Interest Rate", 48, 30, 63, 8},
    {K::Edit, Field2, "", 119, 28, 50, 12, kField},
};

// GO sits between the V and Y buttons, at y 30. Panel 1429 (16 to 56) surrounds the three method
// radios at 21, 31 and 40, and the schedule list fills the bottom from y 63.
constexpr TControlTemplate kDeprecControls[] = {
    {K::PushButton, DeprecTakeValue, "&V >", 9, 15, 15, 14, kButton},
    {K::PushButton, DeprecTakeYears, "&Y >", 9, 42, 15, 14, kButton},
    {K::PushButton, Go, "&GO", 9, 30, 15, 11, kButton},
    {K::Edit, DeprecValue, "", 28, 16, 58, 12, kField},
    {K::Edit, DeprecYears, "", 28, 43, 58, 12, kField},
    {K::ListBox, Schedule, "", 9, 63, 193, 97, CS_BORDER | CS_VSCROLL | CS_NOTIFY},
    {K::CustomRadio, StraightLine, "Straight-Line", 99, 21, 56, 10},
    {K::CustomRadio, DoubleDeclining, "Double-Declining-Balance", 99, 31, 97, 9},
    {K::CustomRadio, SumOfDigits, "Sum-Of-The-Years-Digits", 99, 40, 97, 10},
    {K::StaticCenter, -1, "Depreciation Methods", 99, 4, 97, 7},
    {K::Panel, 1429, "", 94, 16, 108, 40},
    {K::StaticCenter, -1, "Original Value", 28, 4, 58, 8},
    {K::StaticCenter, -1, "Number of Years", 28, 31, 58, 8},
};

} // namespace

const TDialogTemplate kLoanPaymentTemplate{"LOANPAYMENT", 98, 27, 180, 105, "Derav Loan Payment", "loanpayment", "",
                                           kModule, kLoanControls};
const TDialogTemplate kCompoundTemplate{"COMPOUND", 98, 42, 190, 90, "Derav Compound Interest", "compound", "",
                                        kModule, kCompoundControls};
const TDialogTemplate kFutureTemplate{"FUTURE", 98, 4, 178, 128, "Derav Future Value", "future", "", kModule,
                                      kFutureControls};
const TDialogTemplate kDeprecTemplate{"DEPREC", 98, 37, 212, 164, "Derav Depreciation", "deprec", "", kModule,
                                      kDeprecControls};
