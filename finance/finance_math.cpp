/*
 * Financial formulas as plain functions: loan payment, annual percentage rate, yearly compounding,
 * three future-value factors, a whole-percent reader and a depreciation schedule.
 * AnnualPercentageRate calls LoanPayment again and again. The factor functions share one signature
 * so a window can pick one from a table. The factors and DepreciationSchedule return 0 or an empty
 * result when an input is not positive.
 */
#include "finance/finance_math.h"

#include "engine/c_number.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Passes after which a rate that has not settled is given up.
constexpr int kMaxPasses = 10000;

} // namespace

float LoanPayment(float principal, float ratePercent, float termMonths)
{
    // The monthly rate as a fraction: 8 percent gives 8/1200 ≈ 0.006667. v is (1+i) to the power
    // -termMonths, taken through exp and log, and the payment is P·i/(1−v). Callers pass a
    // positive rate; at zero the quotient would be 0/0.
    const double i = ratePercent / 1200.0f;
    const double v = std::exp(-static_cast<double>(termMonths) * std::log(1.0 + i));
    return static_cast<float>((principal * i) / (1.0 - v));
}

std::optional<TAnnualRate> AnnualPercentageRate(float principal, float ratePercent, float termMonths,
                                                float payment, float loanCosts)
{
    // The amount financed is the principal less the loan costs: 10000 with 500 in costs finances
    // 9500.
    const float financed = static_cast<float>(static_cast<double>(principal) - loanCosts);
    if (!(loanCosts >= 0) || !(financed > 0))
        return std::nullopt;
    // The trial payment prices the financed amount at the stated rate. The first guess scales the
    // stated rate by payment/trial.
    float trial = LoanPayment(financed, ratePercent, termMonths);
    float rate = static_cast<float>(ratePercent * (static_cast<double>(payment) / trial));
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        // Each pass scales the rate by payment/trial, less 0.001 percent, and reprices the
        // financed amount at that rate. The rate is then kept no lower than the stated rate.
        rate = static_cast<float>(static_cast<double>(rate) * payment / trial - 0.001);
        trial = LoanPayment(financed, rate, termMonths);
        if (!(rate > ratePercent))
            rate = ratePercent;
        // A trial that is at most 0.01 above the payment ends the loop, and so does one below it.
        // With no loan costs, the stated rate comes back after one pass.
        if (!(static_cast<double>(trial) - payment > 0.01))
            return TAnnualRate{rate, pass};
    }
    return std::nullopt;
}

float CompoundBalance(float balance, float ratePercent, float years)
{
    // Compounded once a year: 1000 at 5 percent for 2 years is 1000 × 1.05² = 1102.50.
    const float rate = ratePercent / 100.0f;
    return static_cast<float>(std::pow(1.0 + rate, static_cast<double>(years)) * balance);
}

double PeriodicFactor(double rate, std::int16_t periods, double years)
{
    if (!(rate > 0) || !(years > 0) || periods < 1)
        return 0;
    // The factor for one unit deposited monthly: ((1+r/n)^(n·y) − 1)·12/r. For rate 0.12, 12
    // periods and 1 year, 1.01¹² gives about 12.6825; with 1 period it is exactly 12.
    const double q = 1 + rate / periods;
    return (std::pow(q, periods * years) - 1) * 12.0f / rate;
}

double DailyFactor(double rate, std::int16_t periods, double years)
{
    if (!(rate > 0) || !(years > 0) || periods < 1)
        return 0;
    const double q = 1 + rate / periods;
    // periods/12 is integer division, so the table's 360 gives a 30-day month, and the denominator
    // is the growth over that month.
    return (std::pow(q, periods * years) - 1) / (std::pow(q, periods / 12) - 1);
}

// The periods argument is not used; the Future Value table gives Continuous 0 periods for this
// reason.
double ContinuousFactor(double rate, std::int16_t, double years)
{
    if (!(rate > 0) || !(years > 0))
        return 0;
    return (std::exp(rate * years) - 1) / (std::exp(rate / 12) - 1);
}

std::int16_t WholePercent(double rate)
{
    // 7.9 and -7.9 give 7 and -7. A NaN fails both comparisons and gives -32768, the same as an
    // out-of-range value.
    const double whole = std::trunc(rate);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()))
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(whole);
}

std::vector<std::string> DepreciationSchedule(TDepreciation method, float value, std::int16_t years)
{
    std::vector<std::string> lines;
    if (!(value > 0) || years <= 0)
        return lines;
    const float start = value;
    const float straight = start / years;
    // The sum of the years' digits in 32 bits: 16 bits would overflow past 181 years.
    const std::int32_t digits = static_cast<std::int32_t>(years) * (years + 1) / 2;
    lines.reserve(static_cast<std::size_t>(years));
    for (int i = 1; i <= years; ++i) {
        float depreciation = 0;
        switch (method) {
        case TDepreciation::StraightLine:
            depreciation = straight;
            break;
        case TDepreciation::DoubleDecliningBalance:
            // Each year takes 2/years of the value still left: 1000 over 3 years loses 666.67 and
            // then 222.22.
            depreciation = static_cast<float>(2.0f * static_cast<double>(value) / years);
            break;
        case TDepreciation::SumOfYearsDigits:
            // With 3 years the digits sum to 6, so 1000 loses 500, 333.33 and 166.67.
            depreciation = static_cast<float>((years - i + 1) * static_cast<double>(start) / digits);
            break;
        }
        // The value is reduced before the line is written, so "Curr Val" is the value at the end
        // of that year.
        value = static_cast<float>(static_cast<double>(value) - depreciation);
        lines.push_back(FormatC("Year:%3d   Deprec:%7.2f   Curr Val:%8.2f", i, static_cast<double>(depreciation),
                                static_cast<double>(value)));
    }
    return lines;
}
