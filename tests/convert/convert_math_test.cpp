/*
 * Checks the number-base, temperature and unit conversions against tables of worked rows. Each row
 * names the input, the conversion and the expected fields. The rows cover rounding, 32-bit wrap,
 * signs, partly valid digits and the text Error.
 */
#include "convert/convert_math.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberBases, WorkedExamples)
{
    struct Case {
        const char* display;
        TBaseFields (*convert)(const std::string&);
        TBaseFields fields;
    };
    // 12.7 rounds to 13 and 2.5 to 2. Hex and octal show 32 bits but binary only the low 16, so
    // 70000 (0x11170) shows 0001000101110000, and 4294967296 wraps to 0 while the decimal field
    // keeps it. Digits are read up to the first invalid one: Error as hex is E, 14, and 1021 as
    // binary is 10, 2. Binary input stays as typed.
    const Case cases[] = {
        {"255", FromDecimal, {"255", "FF", "0000000011111111", "377"}},
        {"12.7", FromDecimal, {"13", "C", "0000000000001100", "14"}},
        {"2.5", FromDecimal, {"2", "2", "0000000000000010", "2"}},
        {"-5", FromDecimal, {"-5", "FFFFFFFB", "1111111111111011", "37777777773"}},
        {"70000", FromDecimal, {"70000", "11170", "0001000101110000", "210560"}},
        {"3000000000", FromDecimal, {"3000000000", "B2D05E00", "0101111000000000", "26264057000"}},
        {"4294967296", FromDecimal, {"4294967296", "0", "0000000000000000", "0"}},
        {"1A", FromHex, {"26", "1A", "0000000000011010", "32"}},
        {"0x1a", FromHex, {"26", "1A", "0000000000011010", "32"}},
        {"FFFFFFFF", FromHex, {"-1", "FFFFFFFF", "1111111111111111", "37777777777"}},
        {"123456789", FromHex, {"-1", "FFFFFFFF", "1111111111111111", "37777777777"}},
        {"-123456789", FromHex, {"-1", "FFFFFFFF", "1111111111111111", "37777777777"}},
        {"101", FromBinary, {"5", "5", "101", "5"}},
        {"1021", FromBinary, {"2", "2", "1021", "2"}},
        {"-101", FromBinary, {"4294967291", "FFFFFFFB", "-101", "37777777773"}},
        {"17", FromOctal, {"15", "F", "0000000000001111", "17"}},
        {"Error", FromHex, {"14", "E", "0000000000001110", "16"}},
        {"Error", FromDecimal, {"0", "0", "0000000000000000", "0"}},
        {"Error", FromBinary, {"0", "0", "Error", "0"}},
        {"Error", FromOctal, {"0", "0", "0000000000000000", "0"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.display);
        EXPECT_EQ(row.convert(row.display), row.fields);
    }
}

TEST(NumberBases, LetterEntry)
{
    // The displays 0, 0.5 and empty are replaced by the letter, while 1 and a long number get it
    // appended. Digits, lower case and G are refused.
    EXPECT_EQ(AppendHexLetter("0", 'A'), "A");
    EXPECT_EQ(AppendHexLetter("1", 'B'), "1B");
    EXPECT_EQ(AppendHexLetter("0.5", 'C'), "C");
    EXPECT_EQ(AppendHexLetter("", 'F'), "F");
    EXPECT_EQ(AppendHexLetter("123456789012345678", 'D'), "123456789012345678D");
    EXPECT_FALSE(AppendHexLetter("1", '7'));
    EXPECT_FALSE(AppendHexLetter("1", 'a'));
    EXPECT_FALSE(AppendHexLetter("1", 'G'));
}

TEST(Temperature, WorkedExamples)
{
    // 99 gives 37.2, shown as 37, and -18 gives -0.4, shown as -0 with its sign. An empty display
    // counts as 0, giving -18 or 32. 40000 and -40000 give Out Of Range.
    const std::tuple<const char*, std::string (*)(const std::string&), const char*> cases[] = {
        {"212 Degrees", ToCelsiusText, "100 Degrees"},  {"99 Degrees", ToCelsiusText, "37 Degrees"},
        {"-40 Degrees", ToFahrenheitText, "-40 Degrees"}, {"38 Degrees", ToFahrenheitText, "100 Degrees"},
        {"-18 Degrees", ToFahrenheitText, "-0 Degrees"}, {"33 Degrees", ToCelsiusText, "1 Degrees"},
        {"", ToCelsiusText, "-18 Degrees"},              {"", ToFahrenheitText, "32 Degrees"},
        {"32767 Degrees", ToCelsiusText, "18186 Degrees"},
        {"40000 Degrees", ToCelsiusText, "Out Of Range"}, {"-40000 Degrees", ToFahrenheitText, "Out Of Range"},
    };
    for (const auto& [source, convert, target] : cases) {
        SCOPED_TRACE(source);
        EXPECT_EQ(convert(source), target);
    }
    EXPECT_EQ(DegreesText(98.6), "99 Degrees");
    EXPECT_EQ(DegreesText(37.5), "38 Degrees");
}

TEST(Units, WorkedExamples)
{
    struct Case {
        int radio;
        const char* display;
        TMetricFields fields;
    };
    // The metric field always holds the metric value and the standard field the standard one,
    // whichever way the conversion runs. For example, 100 kilometers shows 62.14 miles on the
    // right. 12345678 inches is exactly 313580221.2 mm, but the expected text is 313580224.00, and
    // it outgrows the seven-wide format.
    const Case cases[] = {
        {1500, "3", {"  76.20 Millimeters", "3 Inches"}},
        {1514, "100", {" 100.00 Kilometers", "  62.14 Miles"}},
        {1515, "1", {"   1.00 Milliliters", "   0.20 Teaspoons"}},
        {1510, "1", {"   0.45 Kilograms", "1 Pounds"}},
        {1513, "1000", {"1000.00 Meters", "3280.80 Feet"}},
        {1500, "-3", {" -76.20 Millimeters", "-3 Inches"}},
        {1500, "12345678", {"313580224.00 Millimeters", "12345678 Inches"}},
        {1500, "0", {"   0.00 Millimeters", "0 Inches"}},
        {1500, "Error", {"   0.00 Millimeters", "Error Inches"}},
        {1504, "2", {"  10.00 Milliliters", "2 Teaspoons"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.radio);
        EXPECT_EQ(ConvertUnits(row.radio, row.display), row.fields);
    }
    // 1499 is below the first metric radio id, so no conversion is returned.
    EXPECT_FALSE(ConvertUnits(1499, "1"));
    EXPECT_EQ(UnitConversionLabel(1521), "Kilograms To Pounds");
}

} // namespace
