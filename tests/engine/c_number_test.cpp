/*
 * Checks that FormatC and ReadLeadingNumber keep the point as the decimal mark even while the
 * process runs under a decimal-comma locale, that FormatC returns results of any length, and that
 * ReadLeadingInt16 reads only the leading whole number folded into 16 bits. The fixture switches
 * the locale in SetUp and always puts "C" back in TearDown, so the locale change stays within its
 * own tests.
 */
#include "engine/c_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Qt sets the process locale from the desktop; numbers must not follow it.
class DecimalCommaLocale : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // setlocale returns null when the locale is not available, and the test is skipped rather
        // than failed.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/bootstrap.sh makes it)";
    }
    // Restoring "C" keeps the comma locale from reaching the tests that run after this one in the
    // same process.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, FormatWritesAPoint)
{
    EXPECT_EQ(FormatC("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(FormatC("%g", 7.25), "7.25");
}

TEST_F(DecimalCommaLocale, ReadingExpectsAPoint)
{
    EXPECT_EQ(ReadLeadingNumber("2.5"), 2.5);
    // Reading stops at the comma, so "2,5" gives 2, showing the comma is not taken as a decimal
    // mark.
    EXPECT_EQ(ReadLeadingNumber("2,5"), 2.0);
}

TEST(FormatC, LongResultsAreNotCut)
{
    // 1e308 written fixed has 309 integer digits, and a point and ten decimals add 11; the minus
    // sign adds one more for the negative value.
    EXPECT_EQ(FormatC("%0.10f", 1e308).size(), 309u + 11u);
    EXPECT_EQ(FormatC("%0.10f", -1e308).size(), 310u + 11u);
}

TEST(ReadLeadingInt16, LeadingWholeNumberIn16Bits)
{
    // "70000" gives 4464 because 70000 - 65536 = 4464, so the value wraps in 16 bits; "+4x" shows
    // a leading plus is taken and reading stops at the first non-digit; "" and "Error" give 0.
    const std::pair<const char*, int> cases[] = {{"5.7", 5}, {" 12", 12}, {"-3", -3}, {"", 0}, {"Error", 0},
                                                 {"+4x", 4}, {"70000", 4464}, {" 212 Degrees", 212}, {"-32768", -32768}};
    for (const auto& [text, years] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadLeadingInt16(text), years);
    }
}

} // namespace
