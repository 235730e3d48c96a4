// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/Apr.h"

#include <cmath>

namespace pellatra {

namespace {

// What the payments are worth at the advance, discounted at the rate i per
// unit period.
double presentValue(const AprStream& s, double i)
{
    const double v = 1 / (1 + i);
    double discount = std::pow(v, s.firstPeriods) / (1 + s.firstFraction * i);
    double worth = 0;
    for (const PaymentRun& run : s.runs) {
        for (std::int32_t k = 0; k < run.count; ++k) {
            worth += run.amount * discount;
            discount *= v;
        }
    }
    return worth;
}

// A date so many months earlier, on the last day of its month where that
// month is shorter.
std::chrono::year_month_day monthsBefore(std::chrono::year_month_day d, std::int32_t months)
{
    const std::chrono::year_month_day earlier = d - std::chrono::months(months);
    if (earlier.ok())
        return earlier;
    return std::chrono::year_month_day_last(earlier.year(),
                                            std::chrono::month_day_last(earlier.month()));
}

std::int32_t daysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to)
{
    return static_cast<std::int32_t>(
        (std::chrono::sys_days(to) - std::chrono::sys_days(from)).count());
}

} // namespace

std::optional<double> actuarialRate(const AprStream& s)
{
    bool anyPayment = false;
    for (const PaymentRun& run : s.runs)
        anyPayment = anyPayment || (run.count > 0 && run.amount > 0);
    if (!(s.advance > 0) || !anyPayment || s.firstPeriods < 0 || s.periodsPerYear <= 0)
        return std::nullopt;
    // The worth falls as the rate rises; halve the bracket until it is as
    // narrow as a double allows. A monthly rate of -1 % to 100 % spans every
    // loan a person could be offered, and keeps each power finite.
    double lo = -0.01;
    double hi = 1.0;
    if (presentValue(s, lo) < s.advance || presentValue(s, hi) > s.advance)
        return std::nullopt;
    for (int k = 0; k < 200 && hi - lo > 1e-15; ++k) {
        const double mid = (lo + hi) / 2;
        if (presentValue(s, mid) > s.advance)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2 * s.periodsPerYear * 100;
}

std::optional<FirstPeriod> firstPeriodBetween(std::chrono::year_month_day closing,
                                              std::chrono::year_month_day firstPayment)
{
    if (!closing.ok() || !firstPayment.ok() ||
        !(std::chrono::sys_days(firstPayment) > std::chrono::sys_days(closing)))
        return std::nullopt;
    FirstPeriod p;
    p.months = 0;
    while (std::chrono::sys_days(monthsBefore(firstPayment, p.months + 1)) >=
           std::chrono::sys_days(closing))
        ++p.months;
    p.oddDays = daysBetween(closing, monthsBefore(firstPayment, p.months));
    return p;
}

std::int32_t prepaidInterestDays(std::chrono::year_month_day closing,
                                 std::chrono::year_month_day firstPayment)
{
    if (!closing.ok() || !firstPayment.ok())
        return 0;
    const std::int32_t days = daysBetween(closing, monthsBefore(firstPayment, 1));
    return days > 0 ? days : 0;
}

} // namespace pellatra
