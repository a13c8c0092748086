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
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/bootstrap.sh makes it)";
    }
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
    EXPECT_EQ(ReadLeadingNumber("2,5"), 2.0);
}

TEST(FormatC, LongResultsAreNotCut)
{
    EXPECT_EQ(FormatC("%0.10f", 1e308).size(), 309u + 11u);
    EXPECT_EQ(FormatC("%0.10f", -1e308).size(), 310u + 11u);
}

} // namespace
