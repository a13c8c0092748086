// The converters' sums as plain functions: number bases on 32-bit values,
// whole degrees in single precision, and the 22 unit conversions.
//   FromDecimal("-5") shows -5, FFFFFFFB, 1111111111111011, 37777777773.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Number bases.
std::uint32_t ParseDecimal32(const std::string& text);          // modulo 2^32
std::uint32_t ParseBase32(const std::string& text, int base);   // 16, 8 or 2; saturates at 4294967295
std::string BinaryDigits(std::uint32_t value);                  // bits 15 to 0

struct TBaseFields {
    std::string Decimal, Hex, Binary, Octal;
    friend bool operator==(const TBaseFields&, const TBaseFields&) = default;
};
TBaseFields FromDecimal(const std::string& display);
TBaseFields FromHex(const std::string& display);
TBaseFields FromBinary(const std::string& display);
TBaseFields FromOctal(const std::string& display);

// Letter entry: the display text with letter (A to F) appended, a text that
// begins with "0" being dropped first; nothing for any other key.
std::optional<std::string> AppendHexLetter(const std::string& display, char key);

// Temperatures: a field text "212 Degrees" converted to the other scale's field
// text ("100 Degrees"); "Out Of Range" for a source beyond 16 bits.
std::string DegreesText(double degrees); // "%.0f Degrees"
std::string ToCelsiusText(const std::string& fahrenheitField);
std::string ToFahrenheitText(const std::string& celsiusField);

// Units: the two field texts of radio button id (1500 to 1521) for a display text.
struct TMetricFields {
    std::string Metric, Standard;
    friend bool operator==(const TMetricFields&, const TMetricFields&) = default;
};
std::optional<TMetricFields> ConvertUnits(int radioId, const std::string& display);
// The label of a radio button of the unit table ("Inches To Millimeters").
std::string UnitConversionLabel(int radioId);

inline constexpr int kFirstUnitConversion = 1500;
inline constexpr int kLastUnitConversion = 1521;
