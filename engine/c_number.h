// Numbers to text and back in the C locale, whatever locale the desktop set.
// "%.2f" always writes a point, and reading always expects one.
// Reading follows atof: the leading number of a text, 0 when there is none.
#pragma once

#include <cstdint>
#include <string>

// printf into a std::string; the result is never cut, whatever its length.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The leading number of text as atof reads it: "1F3" gives 1, "Error" gives 0.
double ReadLeadingNumber(const std::string& text);

// The leading whole number as the old 16-bit integer reading gave it: blanks
// skipped, one sign, digits up to the first other character; digits beyond the
// 16 bits wrap. "5.7" gives 5, " 212 Degrees" 212, "70000" 4464, "" 0.
std::int16_t ReadLeadingInt16(const std::string& text);
