/*
 * Checks the loan, compound-growth, savings and depreciation routines against tables of worked
 * cases. Each result is compared as a two-decimal string, so float noise below a cent cannot fail
 * a case. Loan rows feed the payment from LoanPayment into AnnualPercentageRate, so an error in
 * the payment also shows up in the rate. FutureValue rows pick a factor function per row, cut the
 * rate with WholePercent, and scale the factor by the deposit. Depreciation rows compare whole
 * printed schedules line by line.
 */
#include "engine/c_number.h"
#include "finance/finance_math.h"

#include <gtest/gtest.h>

namespace {

// Formats to two decimals, so results compare as the cents a user would see rather than as exact
// floats.
std::string Cents(double value) { return FormatC("%.2f", value); }

TEST(LoanPayment, WorkedExamples)
{
    struct Case {
        float principal, rate, term, costs;
        const char* payment;
        const char* apr;
        // Expected value of Passes; a row holding 0 does not check it, as the loop below shows.
        int passes;
    };
    const Case cases[] = {
        {10000, 8, 360, 500, "73.38", "8.55", 5},
        {100000, 7.5f, 360, 3000, "699.21", "7.81", 0},
        {5000, 12, 36, 100, "166.07", "12.49", 1},
        {10000, 10, 60, 1000, "212.47", "12.34", 1},
        {1000, 12, 12, 0, "88.85", "12.00", 0},
        {100000000, 8, 360, 0, "733764.56", "8.00", 0},
    };
    // With zero costs the rate equals the nominal rate, as the 1000 at 12% row shows: 88.85 a
    // month and 12.00 back.
    for (const Case& row : cases) {
        SCOPED_TRACE(FormatC("%g %g %g %g", row.principal, row.rate, row.term, row.costs));
        const float payment = LoanPayment(row.principal, row.rate, row.term);
        EXPECT_EQ(Cents(payment), row.payment);
        const auto apr = AnnualPercentageRate(row.principal, row.rate, row.term, payment, row.costs);
        // A missing result would make the dereference below invalid, so the row stops here.
        ASSERT_TRUE(apr);
        EXPECT_EQ(Cents(apr->Rate), row.apr);
        if (row.passes) {
            EXPECT_EQ(apr->Passes, row.passes);
        }
    }
}

TEST(LoanPayment, FractionalTermIsUsedAsItComes)
{
    // A term of 30.5 months lands between 30 and 31, so the term is not rounded to a whole month.
    const float between = LoanPayment(1000, 12, 30.5f);
    EXPECT_LT(between, LoanPayment(1000, 12, 30));
    EXPECT_GT(between, LoanPayment(1000, 12, 31));
}

TEST(LoanPayment, CostsWithoutAnAmountToFinanceGiveNoRate)
{
    const float payment = LoanPayment(10000, 8, 360);
    // Costs equal to or above the principal leave nothing to finance, and negative costs are
    // refused too; each gives an empty result.
    EXPECT_FALSE(AnnualPercentageRate(10000, 8, 360, payment, 10000));
    EXPECT_FALSE(AnnualPercentageRate(10000, 8, 360, payment, 12000));
    EXPECT_FALSE(AnnualPercentageRate(10000, 8, 360, payment, -500));
}

TEST(CompoundBalance, WorkedExamples)
{
    struct Case {
        float balance, rate, years;
        const char* ending;
    };
    const Case cases[] = {
        {1000, 7, 10, "1967.15"},  {1000, 5, 2.5f, "1129.73"},   {100, 100, 1, "200.00"},
        {5000, 0.5f, 1, "5025.00"}, {1000000, 5, 10, "1628894.62"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ending);
        // 1000 at 7 for 10 years is 1000 × 1.07^10 = 1967.15; a term of 2.5 years uses the
        // fractional power, 1000 × 1.05^2.5 = 1129.73.
        EXPECT_EQ(Cents(CompoundBalance(row.balance, row.rate, row.years)), row.ending);
    }
}

TEST(FutureValue, WorkedExamples)
{
    struct Case {
        const char* name;
        FactorFunction factor;
        std::int16_t periods;
        double deposit, rate, years;
        const char* value;
    };
    // The values equal twelve deposits a year. The annual row is 1200 × (1.06^10 − 1) / 0.06 =
    // 15816.95, and the semi-annual row is 600 × (1.03^20 − 1) / 0.03 = 16122.22.
    const Case cases[] = {
        {"annual", PeriodicFactor, 1, 100, 6, 10, "15816.95"},
        {"semi-annual", PeriodicFactor, 2, 100, 6, 10, "16122.22"},
        {"quarterly", PeriodicFactor, 4, 100, 6, 10, "16280.37"},
        {"monthly", PeriodicFactor, 12, 100, 6, 10, "16387.93"},
        {"daily", DailyFactor, 360, 100, 6, 10, "16400.86"},
        {"continuous", ContinuousFactor, 0, 100, 6, 10, "16401.30"},
        {"rate cut to 7, annual", PeriodicFactor, 1, 100, 7.5, 10, "16579.74"},
        {"rate cut to 7, monthly", PeriodicFactor, 12, 100, 7.5, 10, "17308.48"},
        {"one year annual", PeriodicFactor, 1, 50, 5, 1, "600.00"},
        {"half a year annual", PeriodicFactor, 1, 100, 6, 0.5, "591.26"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Rates go through WholePercent first, so 7.5 becomes 7 and the annual 7.5 row gives 1200
        // × (1.07^10 − 1) / 0.07 = 16579.74.
        const double rate = WholePercent(row.rate) * 0.01;
        EXPECT_EQ(Cents(row.factor(rate, row.periods, row.years) * row.deposit), row.value);
    }
}

TEST(FutureValue, RateIsAWholePercent)
{
    // Truncation goes toward zero, so -3.9 gives -3; 1e9 does not fit the result and comes back as
    // -32768.
    EXPECT_EQ(WholePercent(7.5), 7);
    EXPECT_EQ(WholePercent(0.5), 0);
    EXPECT_EQ(WholePercent(-3.9), -3);
    EXPECT_EQ(WholePercent(1e9), -32768);
}

using Lines = std::vector<std::string>;

TEST(Depreciation, WorkedSchedules)
{
    struct Case {
        const char* name;
        TDepreciation method;
        float value;
        std::int16_t years;
        Lines lines;
    };
    // Each line has fixed widths of 3, 7 and 8 characters for year, depreciation and value, 45 in
    // all. Double declining uses 2 / years: 1000 × 2/3 = 666.67, then 333.33 × 2/3 = 222.22. Sum
    // of the years' digits takes 3/6, 2/6 and 1/6 of 1000. A one-year life gives a 200% rate and a
    // value of -1000.00, and -0.00 is expected exactly.
    const Case cases[] = {
        {"straight line", TDepreciation::StraightLine, 1000, 3,
         {"Year:  1   Deprec: 333.33   Curr Val:  666.67", "Year:  2   Deprec: 333.33   Curr Val:  333.33",
          "Year:  3   Deprec: 333.33   Curr Val:   -0.00"}},
        {"double declining", TDepreciation::DoubleDecliningBalance, 1000, 3,
         {"Year:  1   Deprec: 666.67   Curr Val:  333.33", "Year:  2   Deprec: 222.22   Curr Val:  111.11",
          "Year:  3   Deprec:  74.07   Curr Val:   37.04"}},
        {"sum of the years' digits", TDepreciation::SumOfYearsDigits, 1000, 3,
         {"Year:  1   Deprec: 500.00   Curr Val:  500.00", "Year:  2   Deprec: 333.33   Curr Val:  166.67",
          "Year:  3   Deprec: 166.67   Curr Val:   -0.00"}},
        {"double declining, one year", TDepreciation::DoubleDecliningBalance, 1000, 1,
         {"Year:  1   Deprec:2000.00   Curr Val:-1000.00"}},
        {"double declining, two years", TDepreciation::DoubleDecliningBalance, 1000, 2,
         {"Year:  1   Deprec:1000.00   Curr Val:    0.00", "Year:  2   Deprec:   0.00   Curr Val:    0.00"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DepreciationSchedule(row.method, row.value, row.years), row.lines);
    }
    EXPECT_EQ(DepreciationSchedule(TDepreciation::StraightLine, 1000, 3)[0].size(), 45u);
}

TEST(Depreciation, TenThousandOverFiveYearsLeavesItsResidual)
{
    // Five years give a 40% rate, so the fifth year takes 0.4 × 1296.00 = 518.40 and leaves
    // 777.60.
    const Lines lines = DepreciationSchedule(TDepreciation::DoubleDecliningBalance, 10000, 5);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Year:  1   Deprec:4000.00   Curr Val: 6000.00");
    EXPECT_EQ(lines[4], "Year:  5   Deprec: 518.40   Curr Val:  777.60");
}

TEST(Depreciation, BadInputGivesNoLinesAndLongSchedulesWork)
{
    // A zero value, zero years and negative years each yield an empty schedule instead of lines.
    EXPECT_TRUE(DepreciationSchedule(TDepreciation::StraightLine, 0, 3).empty());
    EXPECT_TRUE(DepreciationSchedule(TDepreciation::StraightLine, 1000, 0).empty());
    EXPECT_TRUE(DepreciationSchedule(TDepreciation::StraightLine, 1000, -3).empty());
    // Year 1 takes 500/125250 of 1000000, which is 3992.02, and the last year takes 1/125250,
    // which is 7.98. The three-digit year fills its field, giving Year:500.
    const Lines digits = DepreciationSchedule(TDepreciation::SumOfYearsDigits, 1000000, 500);
    ASSERT_EQ(digits.size(), 500u); // the sum of 500 years' digits needs 32 bits
    EXPECT_EQ(digits[0].substr(0, 25), "Year:  1   Deprec:3992.02");
    EXPECT_EQ(digits[499].substr(0, 27), "Year:500   Deprec:   7.98  ");
    // 32767 years, the largest int16_t, still gives one line per year.
    EXPECT_EQ(DepreciationSchedule(TDepreciation::StraightLine, 1000, 32767).size(), 32767u);
}

} // namespace
