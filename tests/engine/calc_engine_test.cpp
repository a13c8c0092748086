/*
 * Drives TCalcEngine key by key on a TFakeDisplay and checks the text it leaves, its state fields,
 * and the shared texts EntryDigits, WorkText and DisplayCopy. Those texts are globals that every
 * engine sees, so they are emptied before each test and before each table row, together with the
 * display and the engine fields. Type sends each character through CalcKey and returns the
 * display's last text. Further cases cover the rounding and cutting of SetValue and the reading of
 * GetValue.
 */
#include "engine/calc_engine.h"
#include "engine/shared_texts.h"
#include "tests/engine/fake_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class CalcEngineTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The shared texts outlive each test, so an entry left by an earlier test would otherwise
        // show up in this one.
        EntryDigits.clear();
        WorkText.clear();
        DisplayCopy.clear();
    }

    // Each character is a key code; "~" stands for the sign key (a space).
    std::string Type(const std::string& keys)
    {
        for (char key : keys)
            engine.CalcKey(key == '~' ? CalcKeys::Sign : key);
        return display.Text;
    }

    TFakeDisplay display;
    // The engine keeps a reference to display, and members are built in declaration order, so
    // display must stay declared first.
    TCalcEngine engine{display};
};

struct TKeyCase {
    const char* name;
    const char* keys;
    const char* shows;
};

// Each row is typed on a freshly reset engine. Results show left-to-right evaluation ("2+3*4="
// gives 20), an Error once a result reaches 10^15 ("999999999999999+1="), and rounding at the
// seventh decimal ("2/3=" gives 0.6666667). For + and - a percent takes that share of the
// accumulator (200+10% is 200+20), and for * and / it uses the entry divided by 100 (200*0.1,
// 200/0.1).
const TKeyCase kKeyCases[] = {
    {"digit", "5", "5"},
    {"addition", "5+3=", "8"},
    {"left to right without precedence", "2+3*4=", "20"},
    {"no leading zero", "07", "7"},
    {"point first", ".", "0."},
    {"second point ignored", "1.2.3", "1.23"},
    {"zero point five", "0.5", "0.5"},
    {"sixteen digits keep fifteen", "1234567890123456", "123456789012345"},
    {"fifteen characters include the point", "12345678901234.56", "12345678901234."},
    {"operator then equals computes nothing", "5+=", "5"},
    {"equals once", "2+3=", "5"},
    {"equals twice repeats nothing", "2+3==", "5"},
    {"second operator replaces the first", "5+-3=", "2"},
    {"negative result", "3-5=", "-2"},
    {"chained results", "1+2+3+4=", "10"},
    {"division by zero", "1/0=", "Error"},
    {"error ignores every key but clear", "1/0=5+.~<%", "Error"},
    {"clear leaves the error", "1/0=C", "0"},
    {"lower-case clear", "1/0=c", "0"},
    {"after error and clear a new sum", "1/0=C2*3=", "6"},
    {"oversized result", "999999999999999+1=", "Error"},
    {"largest result", "99999999999999+1=", "100000000000000"},
    {"one third", "1/3=", "0.3333333"},
    {"two thirds round up", "2/3=", "0.6666667"},
    {"decimal sum", ".1+.2=", "0.3"},
    {"ten quarters", "10/4=", "2.5"},
    {"zero minus two thirds", "0-2/3=", "-0.6666667"},
    // Typing stops at 15 characters; the sum's "%0.10f" text is 123456789.1234499961.
    {"result cut without rounding", "123456789.1234567+0=", "123456789.123449"},
    {"sign on a fresh entry", "C~", "-0"},
    {"digit after sign starts positive", "C~5", "5"},
    {"sign after digits", "5~", "-5"},
    {"sign twice", "5~~", "5"},
    {"negative operand", "5~+2=", "-3"},
    {"backspace", "123<", "12"},
    {"backspace to zero", "7<", "0"},
    {"backspace on zero", "0<", "0"},
    {"backspace on a result", "5+3=<", "0"},
    {"digit after backspace on a result", "5+3=<4", "4"},
    {"backspace on a long result", "1/3=<", "0.333333"},
    {"backspace on a negative result", "3-15=<", "-1"},
    {"sign after backspace on a negative result", "3-15=<~", "1"},
    {"operator first empties the display", "+", ""},
    {"operator first makes zero the accumulator", "+5=", "5"},
    {"percent of a sum", "200+10%", "220"},
    {"percent of a difference", "200-10%", "180"},
    {"percent of a product", "200*10%", "20"},
    {"percent of a quotient", "200/10%", "2000"},
    {"percent with nothing pending", "50%", "50"},
    {"percent then equals", "200+10%=", "220"},
    {"division by a zero percent", "5/0%", "Error"},
    {"unknown key rewrites the display", "12x", "12"},
    {"enter key is equals", "2+3\r", "5"},
};

TEST_F(CalcEngineTest, KeySequencesShowTheirDisplay)
{
    for (const TKeyCase& row : kKeyCases) {
        SCOPED_TRACE(row.name);
        // A single engine serves every row, so the shared texts, the display text and the engine
        // fields are put back to what a newly set-up window has before each row is typed.
        CalcEngineTest::SetUp();
        display.Text = "0";
        engine.CalcState = CalcReady;
        engine.Negative = 0;
        engine.PendingOp = 0;
        engine.Accumulator = 0;
        EXPECT_EQ(Type(row.keys), row.shows) << "keys " << row.keys;
    }
}

TEST_F(CalcEngineTest, ErrorLeavesAccumulatorZeroAndKeyPending)
{
    // After a division by zero the engine stays in CalcError with '=' still pending and the
    // accumulator reset to 0.
    Type("1/0=");
    EXPECT_EQ(engine.CalcState, CalcError);
    EXPECT_EQ(engine.PendingOp, '=');
    EXPECT_EQ(engine.Accumulator, 0.0);
}

TEST_F(CalcEngineTest, HexadecimalDisplayIsTakenOver)
{
    // The engine takes over the text it finds on the display, so the digit is appended to "1F".
    // For '+' the number read is only the leading "1", because F is not a decimal digit.
    display.Text = "1F"; // written by the number conversions window
    EXPECT_EQ(Type("3"), "1F3");
    Type("+");
    EXPECT_EQ(engine.Accumulator, 1.0);
}

TEST_F(CalcEngineTest, BackspaceTakesOverHexadecimalDisplay)
{
    display.Text = "FF";
    EXPECT_EQ(Type("<"), "F");
}

TEST_F(CalcEngineTest, ReadBackMinusShowsOneSignWhileEntering)
{
    // Entering with the sign set: the minus read back from the display and the
    // flag must not both show.
    Type("123~");
    // After "123~" the display shows "-123". The replacement already begins with a minus, and the
    // 4 is appended without a second one. GetValue then gives -12, the leading number 12 with the
    // sign flag applied, and backspace removes only the 4.
    display.Text = "-12A"; // another window rewrote the display
    EXPECT_EQ(Type("4"), "-12A4");
    double value = 0;
    engine.GetValue(value);
    EXPECT_EQ(value, -12.0);
    EXPECT_EQ(Type("<"), "-12A");
}

TEST_F(CalcEngineTest, ClearEmptiesTheSharedTexts)
{
    WorkText = "scratch";
    DisplayCopy = "copy";
    // Clear empties both shared texts as well as the entry and leaves '=' as the pending key.
    Type("C");
    EXPECT_EQ(WorkText, "");
    EXPECT_EQ(DisplayCopy, "");
    EXPECT_EQ(engine.PendingOp, '=');
}

TEST_F(CalcEngineTest, EntryDigitsAreSharedBetweenEngines)
{
    TFakeDisplay otherDisplay;
    TCalcEngine other{otherDisplay};
    Type("42");
    // EntryDigits is one global text, so clearing the other engine sets it to "0" for this engine
    // too, while this engine's own CalcState stays CalcEntering.
    other.Clear(); // a module's transfer clears its own object
    EXPECT_EQ(EntryDigits, "0");
    EXPECT_EQ(engine.CalcState, CalcEntering);
}

TEST_F(CalcEngineTest, FlashKeyFlashesTheButtonOfTheKey)
{
    engine.FlashKey('7');
    // Enter flashes the '=' button; other keys, lower-case 'c' included, flash the button with
    // their own code.
    engine.FlashKey(CalcKeys::Enter);
    engine.FlashKey('c');
    EXPECT_EQ(display.Flashed, (std::vector<int>{'7', '=', 'c'}));
}

TEST_F(CalcEngineTest, CalcKeyDoesNotFlash)
{
    Type("12+3=");
    // Only FlashKey records flashes; key handling through CalcKey never does.
    EXPECT_TRUE(display.Flashed.empty());
}

struct TValueCase {
    const char* name;
    double value;
    const char* shows;
};

TEST_F(CalcEngineTest, SetValueRoundsAndCuts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Magnitudes that reach 10^15 after rounding, the infinities and NaN all show Error. Rounding
    // is at the seventh decimal, and a negative half rounds toward plus (-0.00000005 shows 0). The
    // text is then cut to 16 characters without rounding again: 123456789.1234567 keeps 17
    // characters after rounding and is cut to "123456789.123456", and 123456789012345.5 is cut to
    // "123456789012345.".
    const TValueCase cases[] = {
        {"largest under the limit", 999999999999999.0, "999999999999999"},
        {"rounds up to ten to the fifteenth", 999999999999999.96, "Error"},
        {"ten to the fifteenth", 1e15, "Error"},
        {"minus ten to the fifteenth", -1e15, "Error"},
        {"1e308", 1e308, "Error"},
        {"-1e308", -1e308, "Error"},
        {"infinity", inf, "Error"},
        {"minus infinity", -inf, "Error"},
        {"not a number", std::nan(""), "Error"},
        {"half at the seventh decimal rounds up", 0.00000005, "0.0000001"},
        {"below half rounds down", 0.00000004, "0"},
        {"negative half rounds toward plus", -0.00000005, "0"},
        {"negative beyond half", -0.00000006, "-0.0000001"},
        {"half of a larger number", 2.00000005, "2.0000001"},
        {"negative zero", -0.0, "0"},
        {"smallest double", 5e-324, "0"},
        {"integer keeps its zeros", 100.0, "100"},
        {"cut leaves a point", 123456789012345.5, "123456789012345."},
        {"cut to sixteen", 123456789.1234567, "123456789.123456"},
        {"sixteen characters", 12345678.12345678, "12345678.1234568"},
    };
    for (const TValueCase& row : cases) {
        SCOPED_TRACE(row.name);
        engine.SetValue(row.value);
        engine.UpdateDisplay();
        EXPECT_EQ(display.Text, row.shows);
        // Clear between rows, so an Error left by one row does not carry into the next.
        engine.Clear();
    }
}

TEST_F(CalcEngineTest, GetValueReadsTheLeadingNumber)
{
    // GetValue reads the leading decimal number of EntryDigits: "1F3" gives 1, and "Error" and ""
    // give 0. The output is written even when nothing is read, which the -1 start value shows.
    const std::pair<const char*, double> cases[] = {
        {"Error", 0.0}, {"", 0.0}, {"1F3", 1.0}, {"12.5", 12.5}, {"0.", 0.0}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EntryDigits = text;
        double value = -1;
        engine.GetValue(value);
        EXPECT_EQ(value, expected);
    }
    EntryDigits = "2.5";
    // With the Negative flag set, the value read is negated.
    engine.Negative = 1;
    double value = 0;
    engine.GetValue(value);
    EXPECT_EQ(value, -2.5);
}

} // namespace
