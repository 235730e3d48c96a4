// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/Rw_money.h"

#include "finance/FpCheck.h"
#include "finance/WholeNumber.h"

#include <cmath>

namespace pellatra {

namespace {

constexpr const char* kInvalidOperation = "Invalid floating point operation";
constexpr const char* kDivisionByZero = "Floating point division by zero";

// ln(1 + r) for a periodic rate; -100 % or less has none.
double logGrowth(double r)
{
    if (!(r > -1.0))
        throw FloatingPointError(r == -1.0 ? kDivisionByZero : kInvalidOperation);
    return std::log1p(r);
}

int periodsPerYear(const std::string& frequency)
{
    if (frequency == "Annually")
        return 1;
    if (frequency == "Quarterly")
        return 4;
    if (frequency == "Monthly")
        return 12;
    if (frequency == "Daily")
        return 365;
    return 0;
}

} // namespace

double PrincipalPaid(std::int32_t months, double balance, double annualRatePercent, double payment)
{
    FpScope fp;
    const double i = annualRatePercent / 1200.0;
    double sum = 0.0;
    for (std::int32_t month = 1; month <= months; ++month) {
        const double principal = payment - balance * i;
        sum += principal;
        balance -= principal;
    }
    fp.check(balance);
    return fp.check(sum);
}

double TotalRent(double monthlyRent, double annualIncreasePercent, double years)
{
    const std::int32_t wholeYears = wholeFromFloat(years);
    FpScope fp;
    double yearRent = monthlyRent * 12.0;
    double total = yearRent;
    for (std::int32_t year = 2; year <= wholeYears; ++year) {
        yearRent = yearRent * (annualIncreasePercent / 100.0) + yearRent;
        total += yearRent;
    }
    return fp.check(total);
}

double TotalGrowth(double value, double annualPercent, double years)
{
    const std::int32_t wholeYears = wholeFromFloat(years);
    FpScope fp;
    const double r = annualPercent / 100.0;
    double sum = 0.0;
    for (std::int32_t year = 1; year <= wholeYears; ++year) {
        const double increment = value * r;
        sum += increment;
        value += increment;
    }
    fp.check(value);
    return fp.check(sum);
}

double FutureValue(const std::string& frequency, double presentValue, double annualRatePercent,
                   double months, double monthlyDeposit)
{
    FpScope fp;
    const int k = periodsPerYear(frequency);
    // The program only ever asks for "Monthly"; any other text has no
    // periods to divide the rate by.
    if (k == 0)
        throw FloatingPointError(kDivisionByZero);
    const double r = annualRatePercent / 100.0;
    if (r == 0.0)
        throw FloatingPointError(kInvalidOperation);
    const double periods = k * (months / 12.0);
    // growth = (r / k + 1)^periods; growth - 1 by expm1 so that small rates
    // and short spans keep their digits.
    const double exponent = fp.check(periods * logGrowth(r / k));
    const double growth = std::exp(exponent);
    const double gained = std::expm1(exponent);
    return fp.check(presentValue * growth + (monthlyDeposit * 12.0) * gained / r);
}

double PresentValueOfPayments(double payment, double annualRatePercent, double years)
{
    FpScope fp;
    const double i = annualRatePercent / 1200.0;
    const double n = years * 12.0;
    if (payment == 0.0 || years == 0.0)
        return 0.0;
    if (i == 0.0)
        throw FloatingPointError(kInvalidOperation);
    // 1 - 1 / (1 + i)^n without forming the power, which overflows for long
    // terms at high rates.
    const double exponent = fp.check(-n * logGrowth(i));
    return fp.check(payment * -std::expm1(exponent) / i);
}

} // namespace pellatra
