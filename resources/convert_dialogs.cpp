// The converters: CONVERT, TEMPER and METRIC.
#include "resources/dialog_templates.h"
#include "resources/ids.h"

namespace {

using K = TControlKind;
using namespace ConvertIds;

// Describes the three converter dialogs, CONVERT, TEMPER and METRIC, as constant data. Each
// control row gives a kind, an id, a caption, four placement numbers and a style. Each template at
// the end joins a resource name, four numbers, a caption, two more strings, a style and one
// control array. The METRIC radios get their placement from RadioAt instead of literals. kModule
// is the one window style all three dialogs share.
constexpr unsigned kModule = DS_SYSMENU | DS_SIZEBOX;
// Every edit in the three converters uses this style: disabled, with no CS_TABSTOP, unlike the
// radio buttons of CONVERT.
constexpr unsigned kField = CS_DISABLED | CS_BORDER | CS_RIGHT | CS_MULTILINE;

// The letter buttons A to F take the character code of their letter as id, beside the named ids
// from ConvertIds. Panel 114 spans 5 to 124 across and 76 to 150 down, so it holds the keypad, the
// four From radios and the Clear and Convert buttons. The black frame lies one unit outside it on
// every side (4, 75, 121 by 75).
constexpr TControlTemplate kConvertControls[] = {
    {K::Edit, Decimal, "", 6, 10, 70, 12, kField},
    {K::Edit, Hex, "", 6, 25, 70, 12, kField},
    {K::Edit, Binary, "", 6, 40, 70, 12, kField},
    {K::Edit, Octal, "", 6, 55, 70, 12, kField},
    {K::StaticLeft, -1, "Decimal", 90, 12, 30, 8},
    {K::StaticLeft, -1, "Hex", 90, 27, 30, 8},
    {K::StaticLeft, -1, "Binary", 90, 42, 30, 8},
    {K::StaticLeft, -1, "Octal", 90, 56, 30, 8},
    {K::PushButton, Clear, "C&lear", 75, 129, 33, 14},
    {K::PushButton, Convert, "Con&vert", 20, 129, 33, 14},
    {K::PushButton, 'A', "&A", 12, 83, 15, 12},
    {K::PushButton, 'B', "&B", 33, 83, 15, 12},
    {K::PushButton, 'C', "&C", 54, 83, 15, 12},
    {K::PushButton, 'D', "&D", 12, 101, 15, 12},
    {K::PushButton, 'E', "&E", 33, 101, 15, 12},
    {K::PushButton, 'F', "&F", 54, 101, 15, 12},
    {K::CustomRadio, FromDecimal, "Decimal", 80, 78, 43, 10, CS_TABSTOP},
    {K::CustomRadio, FromHex, "Hex", 80, 88, 43, 10, CS_TABSTOP},
    {K::CustomRadio, FromBinary, "Binary", 80, 98, 43, 10, CS_TABSTOP},
    {K::CustomRadio, FromOctal, "Octal", 80, 108, 43, 10, CS_TABSTOP},
    {K::Panel, 114, "", 5, 76, 119, 74},
    {K::BlackFrame, -1, "", 4, 75, 121, 75},
};

// Panel 1420 covers rows 54 to 87, around both To radios and the Convert button.
constexpr TControlTemplate kTemperControls[] = {
    {K::Edit, Fahrenheit, "", 97, 8, 50, 12, kField},
    {K::Edit, Celsius, "", 97, 32, 50, 12, kField},
    {K::StaticLeft, -1, "Fahrenheit", 51, 10, 43, 8},
    {K::StaticLeft, -1, "Celsius", 51, 33, 43, 8},
    {K::PushButton, TakeFahrenheit, "&F >>", 9, 8, 20, 14},
    {K::PushButton, TakeCelsius, "&C >>", 9, 32, 20, 14},
    {K::CustomRadio, ToCelsius, "To Celsius", 80, 61, 56, 10},
    {K::CustomRadio, ToFahrenheit, "To Fahrenheit", 80, 71, 56, 10},
    {K::Panel, 1420, "", 9, 54, 139, 33},
    {K::PushButton, Convert, "Con&vert", 20, 64, 35, 14},
};

// Places one metric radio on a two-column grid, ten units per row.
constexpr TControlTemplate RadioAt(int id, std::string_view label, int column, int row)
{
    // Column 0 goes to 8 and any other column to 109, so row 3 of column 1 lands at 109, 41. Only
    // row 0 of column 0 gets CS_GROUP, so 1500 opens the group.
    return {K::CustomRadio, id, label, column == 0 ? 8 : 109, 11 + 10 * row, 97, 10, row == 0 && column == 0 ? CS_GROUP : 0u};
}

// Rows 0 to 10 give y 11 to 111, so the last radio ends at 121. That is inside the panel, which
// spans 5 to 128 down and 4 to 209 across and so clears 109 + 97 = 206. The panel's own CS_GROUP
// comes right after the twenty-two radios.
constexpr TControlTemplate kMetricControls[] = {
    RadioAt(1500, "Inches To Millimeters", 0, 0),
    RadioAt(1501, "Inches To Meters", 0, 1),
    RadioAt(1502, "Feet To Meters", 0, 2),
    RadioAt(1503, "Miles To Kilometers", 0, 3),
    RadioAt(1504, "Teaspoons To Milliliters", 0, 4),
    RadioAt(1505, "Tablespoons To Milliliters", 0, 5),
    RadioAt(1506, "Pints To Liters", 0, 6),
    RadioAt(1507, "Quarts To Liters", 0, 7),
    RadioAt(1508, "Gallons To Liters", 0, 8),
    RadioAt(1509, "Ounces To Grams", 0, 9),
    RadioAt(1510, "Pounds To Kilograms", 0, 10),
    RadioAt(1511, "Millimeters To Inches", 1, 0),
    RadioAt(1512, "Meters To Inches", 1, 1),
    RadioAt(1513, "Meters To Feet", 1, 2),
    RadioAt(1514, "Kilometers To Miles", 1, 3),
    RadioAt(1515, "Milliliters To Teaspoons", 1, 4),
    RadioAt(1516, "Milliliters To Tablespoons", 1, 5),
    RadioAt(1517, "Liters To Pints", 1, 6),
    RadioAt(1518, "Liters To Quarts", 1, 7),
    RadioAt(1519, "Liters To Gallons", 1, 8),
    RadioAt(1520, "Grams To Ounces", 1, 9),
    RadioAt(1521, "Kilograms To Pounds", 1, 10),
    {K::Panel, 103, "", 4, 5, 205, 123, CS_GROUP},
    {K::StaticLeft, -1, "Metric Number", 13, 137, 61, 8},
    {K::StaticLeft, -1, "Standard Number", 146, 137, 59, 8},
    {K::Edit, MetricNumber, "", 4, 147, 70, 12, kField},
    {K::Edit, StandardNumber, "", 139, 147, 70, 12, kField},
    {K::PushButton, Convert, "Con&vert", 88, 146, 35, 14},
};

} // namespace

// The black frame reaches 125 across and 150 down, inside the 129 by 154 given here.
const TDialogTemplate kConvertTemplate{"CONVERT", 98, 19, 129, 154, "Derav Number Conversions", "convert", "",
                                       kModule, kConvertControls};
const TDialogTemplate kTemperTemplate{"TEMPER", 98, 41, 158, 91, "Derav Temperature Conversions", "temper", "",
                                      kModule, kTemperControls};
const TDialogTemplate kMetricTemplate{"METRIC", 98, 27, 213, 165, "Derav Metric - Standard Conversions", "metric",
                                      "", kModule, kMetricControls};
