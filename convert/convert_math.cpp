/*
 * Does the converters' arithmetic on plain strings with no window state. Number-base text is
 * parsed into a 32-bit value, wrapping for decimal and saturating for the other bases, and then
 * formatted as decimal, upper-case hex, 16 binary digits and octal. Temperature fields are
 * range-checked to 16 bits before converting whole degrees. Unit conversions look up a constant
 * table by radio button id and format both fields with their unit names.
 */
#include "convert/convert_math.h"

#include "engine/c_number.h"

#include <cctype>
#include <limits>

namespace {

// Returns the index of the first non-blank character, or the text's size when it is empty or all
// blank, so the callers' bounds checks end parsing at once.
std::size_t SkipBlanks(const std::string& text)
{
    const auto at = text.find_first_not_of(" \t\n\r\f\v");
    return at == std::string::npos ? text.size() : at;
}

// Letters count 10 to 35 in either case; any other character gives 99, which no base reaches, so
// it ends the digit loops. For example, 'f' is 15 and valid in hex, while '8' stops an octal
// parse.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// Formats lower-case hex and upper-cases it, so 255 becomes "FF".
std::string Hex(std::uint32_t value)
{
    std::string text = FormatC("%x", value);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Octal(std::uint32_t value) { return FormatC("%o", value); }

// The decimal field shows the bits as a signed 32-bit number, so 0xFFFFFFFB shows as "-5".
TBaseFields FromSigned(std::uint32_t value)
{
    return {FormatC("%d", static_cast<std::int32_t>(value)), Hex(value), BinaryDigits(value), Octal(value)};
}

// One row per radio button. Factor multiplies the input, ToMetric chooses which field shows the
// product, and each unit text starts with a space because it is appended directly to a number.
struct TUnitConversion {
    int Id;
    const char* Label;
    bool ToMetric;
    double Factor;
    const char* StandardUnit;
    const char* MetricUnit;
};

// The ids run without gaps from kFirstUnitConversion to kLastUnitConversion, which the metric
// window scans in order.
constexpr TUnitConversion kUnits[] = {
    {1500, "Inches To Millimeters", true, 25.4, " Inches", " Millimeters"},
    {1501, "Inches To Meters", true, 0.0254, " Inches", " Meters"},
    {1502, "Feet To Meters", true, 0.3048, " Feet", " Meters"},
    {1503, "Miles To Kilometers", true, 1.6093, " Miles", " Kilometers"},
    {1504, "Teaspoons To Milliliters", true, 5.0f, " Teaspoons", " Milliliters"},
    {1505, "Tablespoons To Milliliters", true, 15.0f, " Tablespoons", " Milliliters"},
    {1506, "Pints To Liters", true, 0.4732, " Pints", " Liters"},
    {1507, "Quarts To Liters", true, 0.9463, " Quarts", " Liters"},
    {1508, "Gallons To Liters", true, 3.7853, " Gallons", " Liters"},
    {1509, "Ounces To Grams", true, 28.3495, " Ounces", " Grams"},
    {1510, "Pounds To Kilograms", true, 0.453, " Pounds", " Kilograms"},
    {1511, "Millimeters To Inches", false, 0.0394, " Inches", " Millimeters"},
    {1512, "Meters To Inches", false, 39.37, " Inches", " Meters"},
    {1513, "Meters To Feet", false, 3.2808, " Feet", " Meters"},
    {1514, "Kilometers To Miles", false, 0.6214, " Miles", " Kilometers"},
    {1515, "Milliliters To Teaspoons", false, 0.2, " Teaspoons", " Milliliters"},
    {1516, "Milliliters To Tablespoons", false, 0.0667, " Tablespoons", " Milliliters"},
    {1517, "Liters To Pints", false, 2.1134, " Pints", " Liters"},
    {1518, "Liters To Quarts", false, 1.0567, " Quarts", " Liters"},
    {1519, "Liters To Gallons", false, 0.2642, " Gallons", " Liters"},
    {1520, "Grams To Ounces", false, 0.0353, " Ounces", " Grams"},
    {1521, "Kilograms To Pounds", false, 2.2046, " Pounds", " Kilograms"},
};

// Linear search; returns nullptr for an id outside the table.
const TUnitConversion* FindUnit(int id)
{
    for (const TUnitConversion& unit : kUnits)
        if (unit.Id == id)
            return &unit;
    return nullptr;
}

// A source field's degrees: its leading whole number, refused beyond 16 bits.
std::optional<float> SourceDegrees(const std::string& field)
{
    // Only the prefix of blanks, signs and digits is range-checked, so "212 Degrees" is tested as
    // "212 ", while 40000 is refused.
    const double whole = ReadLeadingNumber(field.substr(0, field.find_first_not_of(" \t+-0123456789")));
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<float>(ReadLeadingInt16(field));
}

// Both temperature functions return this text instead of a degree value.
constexpr const char* kOutOfRange = "Out Of Range";

} // namespace

// Only one sign is taken, and digits stop at the first other character: "12.7" gives 12 and empty
// text gives 0. Unsigned arithmetic wraps modulo 2^32, and a minus sign is applied as 0 - value,
// so "-5" gives 4294967291.
std::uint32_t ParseDecimal32(const std::string& text)
{
    std::size_t at = SkipBlanks(text);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    return negative ? 0u - value : value;
}

// A "0x" prefix is skipped only for base 16. The sum is kept in 64 bits and clamped after each
// digit, so it cannot overflow; once it is clamped, the result is 4294967295 whatever the sign.
// For example, "-1" in hex gives 0xFFFFFFFF, and so does "1FFFFFFFF".
std::uint32_t ParseBase32(const std::string& text, int base)
{
    std::size_t at = SkipBlanks(text);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (base == 16 && at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        at += 2;
    std::uint64_t value = 0;
    bool saturated = false;
    for (; at < text.size() && DigitValue(text[at]) < base; ++at) {
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(DigitValue(text[at]));
        if (value > 0xFFFFFFFFull) {
            saturated = true;
            value = 0xFFFFFFFFull;
        }
    }
    if (saturated)
        return 0xFFFFFFFFu;
    const auto result = static_cast<std::uint32_t>(value);
    return negative ? 0u - result : result;
}

// Only the low 16 bits are shown: 0x10005 gives "0000000000000101".
std::string BinaryDigits(std::uint32_t value)
{
    std::string text;
    for (int bit = 15; bit >= 0; --bit)
        text.push_back((value >> bit) & 1u ? '1' : '0');
    return text;
}

TBaseFields FromDecimal(const std::string& display)
{
    const std::uint32_t value = ParseDecimal32(display);
    // The decimal field comes from ReadLeadingNumber rounded by %.0f, while the other three come
    // from the wrapped 32-bit value.
    return {FormatC("%.0f", ReadLeadingNumber(display)), Hex(value), BinaryDigits(value), Octal(value)};
}

TBaseFields FromHex(const std::string& display) { return FromSigned(ParseBase32(display, 16)); }

TBaseFields FromOctal(const std::string& display) { return FromSigned(ParseBase32(display, 8)); }

// The binary field repeats the display text unchanged, and the decimal field is unsigned.
TBaseFields FromBinary(const std::string& display)
{
    const std::uint32_t value = ParseBase32(display, 2);
    return {FormatC("%u", value), Hex(value), display, Octal(value)};
}

// Only upper-case A to F are accepted. Any text starting with '0' is dropped completely: "0" with
// 'A' gives "A", "0.5" with 'B' gives "B", and "12" with 'C' gives "12C".
std::optional<std::string> AppendHexLetter(const std::string& display, char key)
{
    if (key < 'A' || key > 'F')
        return std::nullopt;
    std::string text = display;
    if (!text.empty() && text.front() == '0')
        text.clear();
    text.push_back(key);
    return text;
}

std::string DegreesText(double degrees) { return FormatC("%.0f", degrees) + " Degrees"; }

std::string ToCelsiusText(const std::string& fahrenheitField)
{
    const auto fahrenheit = SourceDegrees(fahrenheitField);
    if (!fahrenheit)
        return kOutOfRange;
    // Computed in double, narrowed to float and rounded by %.0f: "212 Degrees" gives "100
    // Degrees".
    return DegreesText(static_cast<float>((static_cast<double>(*fahrenheit) - 32.0f) * 5.0f / 9.0f));
}

std::string ToFahrenheitText(const std::string& celsiusField)
{
    const auto celsius = SourceDegrees(celsiusField);
    if (!celsius)
        return kOutOfRange;
    // "100 Degrees" gives 100 * 9 / 5 + 32, which is "212 Degrees".
    return DegreesText(static_cast<float>(static_cast<double>(*celsius) * 9.0f / 5.0f + 32.0f));
}

std::optional<TMetricFields> ConvertUnits(int radioId, const std::string& display)
{
    const TUnitConversion* unit = FindUnit(radioId);
    if (!unit)
        return std::nullopt;
    const auto input = static_cast<float>(ReadLeadingNumber(display));
    const auto result = static_cast<float>(static_cast<double>(input) * unit->Factor);
    if (unit->ToMetric)
        return TMetricFields{FormatC("%7.2f", static_cast<double>(result)) + unit->MetricUnit,
                             display + unit->StandardUnit};
    return TMetricFields{FormatC("%7.2f", static_cast<double>(input)) + unit->MetricUnit,
                         FormatC("%7.2f", static_cast<double>(result)) + unit->StandardUnit};
}

std::string UnitConversionLabel(int radioId)
{
    const TUnitConversion* unit = FindUnit(radioId);
    // Returns an empty label for an id not in the table.
    return unit ? unit->Label : "";
}
