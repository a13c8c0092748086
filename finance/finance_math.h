// The sums of the financial modules as plain functions. Values are stored in
// single precision where the windows store them (float here), and computed in
// double between two stores, so the cents come out as the windows show them:
//   LoanPayment(100000000, 8, 360) gives 733764.5625 ("%.2f": 733764.56).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The monthly payment of a loan: principal, annual percent, term in months.
float LoanPayment(float principal, float ratePercent, float termMonths);

// The annual percentage rate that repays principal - loanCosts with the same
// payment, by the short descending iteration of the Loan Payment window. Nothing
// when the loan costs leave no amount to finance between 0 and the principal
// (negative costs, costs of the principal or more), or when it does not settle.
struct TAnnualRate {
    float Rate;
    int Passes;
};
std::optional<TAnnualRate> AnnualPercentageRate(float principal, float ratePercent, float termMonths,
                                                float payment, float loanCosts);

// The ending balance of a deposit compounded once a year.
float CompoundBalance(float balance, float ratePercent, float years);

// Future value factors: annual rate as a fraction, periods per year, years.
using FactorFunction = double (*)(double rate, std::int16_t periods, double years);
double PeriodicFactor(double rate, std::int16_t periods, double years);
double DailyFactor(double rate, std::int16_t periods, double years);
double ContinuousFactor(double rate, std::int16_t periods, double years);
// The rate field as the Future Value window reads it: cut toward zero to a
// whole percent in 16 bits (7.5 gives 7; out of range gives -32768).
std::int16_t WholePercent(double rate);

enum class TDepreciation { StraightLine, DoubleDecliningBalance, SumOfYearsDigits };

// The schedule's lines, year 1 to years:
//   "Year:  1   Deprec: 333.33   Curr Val:  666.67"
std::vector<std::string> DepreciationSchedule(TDepreciation method, float value, std::int16_t years);
