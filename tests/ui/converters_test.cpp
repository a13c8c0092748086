// The three converters, fed from the calculator and the keyboard.
#include "app/calc_globals.h"
#include "convert/convert_commands.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/ui/calc_app_fixture.h"

#include <QPushButton>

namespace {

using namespace ConvertIds;

class ConvertersTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        // The convert commands are registered before the base SetUp runs. The calculator window
        // these tests send commands to is reached through Calc().
        RegisterConvertCommands();
        TCalcAppTest::SetUp();
    }

    TWindow* Open(int command)
    {
        // Assumes the command opened exactly one window, which then becomes the last live window.
        SendCommand(Calc(), command);
        return LiveWindows().back();
    }

    void Press(TWindow* window, int id)
    {
        // Buttons are found by the object name "id-<n>". An ASSERT in a void helper returns only
        // from the helper, not from the test.
        auto* button = window->findChild<QPushButton*>(QString("id-%1").arg(id));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    std::vector<std::string> Fields(TWindow* window, std::initializer_list<int> ids)
    {
        std::vector<std::string> texts;
        for (int id : ids)
            texts.push_back(GetDlgItemText(window, id, 41));
        return texts;
    }

    using Texts = std::vector<std::string>;
};

TEST_F(ConvertersTest, NumberBasesFromTheDisplay)
{
    TWindow* convert = Open(Cmd::NumberConversions);
    EXPECT_EQ(convert->palette().color(QPalette::Window), QColor(150, 150, 150));
    // The decimal source is checked by default. Here 255 gives FF, a 16-digit zero-padded binary
    // value, and octal 377.
    EXPECT_EQ(IsDlgButtonChecked(convert, FromDecimal), 1);
    Type("255");
    Press(convert, Convert);
    EXPECT_EQ(Fields(convert, {Decimal, Hex, Binary, Octal}), (Texts{"255", "FF", "0000000011111111", "377"}));
    EXPECT_EQ(Display(), "255"); // read, never cleared

    Type("C1/0=");
    // The display now reads "Error". Read as hex, only the leading "E" counts, which yields 14.
    Click(convert, FromHex);
    Press(convert, Convert);
    EXPECT_EQ(Fields(convert, {Decimal, Hex, Binary, Octal}), (Texts{"14", "E", "0000000000001110", "16"}));

    // Clear empties the four fields only. The calculator display keeps its "Error".
    Press(convert, Clear);
    EXPECT_EQ(Fields(convert, {Decimal, Hex, Binary, Octal}), (Texts{"", "", "", ""}));
    EXPECT_EQ(Display(), "Error");
}

TEST_F(ConvertersTest, LettersByButtonAndByKeyboard)
{
    TWindow* convert = Open(Cmd::NumberConversions);
    // Letter buttons use the character code as their id. Pressing 'A' puts the letter on the
    // display.
    Press(convert, 'A');
    EXPECT_EQ(Display(), "A");
    Activate(convert);
    Type("c"); // the calculator's Clear, not the letter C
    EXPECT_EQ(Display(), "0");
    // Lowercase letters typed in this window reach the display in upper case.
    Type("1b3");
    EXPECT_EQ(Display(), "1B3");
    Type("f");
    EXPECT_EQ(Display(), "1B3F");
    Click(convert, FromHex);
    Press(convert, Convert);
    // Worked example: 1B3F hex is 1·4096 + 11·256 + 3·16 + 15 = 6975.
    EXPECT_EQ(Fields(convert, {Decimal, Hex}), (Texts{"6975", "1B3F"}));
}

TEST_F(ConvertersTest, TemperatureBothWays)
{
    TWindow* temper = Open(Cmd::Temperature);
    EXPECT_EQ(IsDlgButtonChecked(temper, ToCelsius), 1);
    Type("212");
    // Taking the value appends " Degrees" and resets the display to 0. The Celsius field stays
    // empty until Convert.
    Press(temper, TakeFahrenheit);
    EXPECT_EQ(Fields(temper, {Fahrenheit, Celsius}), (Texts{"212 Degrees", ""}));
    EXPECT_EQ(Display(), "0");
    Press(temper, Convert);
    EXPECT_EQ(Fields(temper, {Fahrenheit, Celsius}), (Texts{"212 Degrees", "100 Degrees"}));

    Activate(Calc());
    Type("C37.5");
    Press(temper, TakeCelsius);
    // Taking a Celsius value flips the direction radio to ToFahrenheit. Here 37.5 °C becomes 99.5
    // °F, and both values are shown without decimals, as "100" and "38".
    EXPECT_EQ(IsDlgButtonChecked(temper, ToFahrenheit), 1);
    EXPECT_EQ(IsDlgButtonChecked(temper, ToCelsius), 0);
    Press(temper, Convert);
    EXPECT_EQ(Fields(temper, {Fahrenheit, Celsius}), (Texts{"100 Degrees", "38 Degrees"}));

    Activate(Calc());
    Type("C7");
    Press(temper, Convert); // resets the calculator though it does not read it
    EXPECT_EQ(Display(), "0");
}

TEST_F(ConvertersTest, TemperatureKeysFPressesTheButtonAndCClears)
{
    TWindow* temper = Open(Cmd::Temperature);
    Activate(temper);
    Type("98");
    // In this window digits go to the calculator, and "f" presses the Fahrenheit transfer. "c"
    // clears both the calculator and the Celsius field.
    Type("f");
    EXPECT_EQ(GetDlgItemText(temper, Fahrenheit, 41), "98 Degrees");
    Type("5c");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(GetDlgItemText(temper, Celsius, 41), "");
}

TEST_F(ConvertersTest, MetricConversions)
{
    TWindow* metric = Open(Cmd::Metric);
    // Radio 1500 is checked by default. Here 3 inches gives 76.20, shown with two decimals and
    // right-aligned in seven characters.
    EXPECT_EQ(IsDlgButtonChecked(metric, 1500), 1);
    Type("3");
    Press(metric, Convert);
    EXPECT_EQ(Fields(metric, {MetricNumber, StandardNumber}), (Texts{"  76.20 Millimeters", "3 Inches"}));
    EXPECT_EQ(Display(), "0");
    // The display was reset by the first Convert, so the second one converts 0.
    Press(metric, Convert);
    EXPECT_EQ(Fields(metric, {MetricNumber, StandardNumber}), (Texts{"   0.00 Millimeters", "0 Inches"}));

    Click(metric, 1514);
    EXPECT_EQ(IsDlgButtonChecked(metric, 1500), 0); // one group of 22
    Activate(Calc());
    Type("100");
    Press(metric, Convert);
    // Here 100 kilometers gives 62.14 miles, formatted the same way.
    EXPECT_EQ(Fields(metric, {MetricNumber, StandardNumber}), (Texts{" 100.00 Kilometers", "  62.14 Miles"}));
}

} // namespace
