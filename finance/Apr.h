// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The annual percentage rate of a single-advance loan by the actuarial
// method: the rate per unit period at which the payments, each discounted
// over its own time from the advance, are worth exactly what was advanced,
// times the unit periods in a year. The first payment may come after an odd
// first period (whole unit periods plus a fraction of one); every later
// payment follows it by one unit period.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace pellatra {

// A run of equal payments, one per unit period.
struct PaymentRun {
    double amount = 0;
    std::int32_t count = 0;
};

struct AprStream {
    double advance = 0; // what the borrower receives: the amount financed
    std::vector<PaymentRun> runs;
    // From the advance to the first payment: whole unit periods and the
    // fraction of one left over. A regular first period is one whole period.
    std::int32_t firstPeriods = 1;
    double firstFraction = 0;
    std::int32_t periodsPerYear = 12;
};

// The rate in percent, unrounded; none where no rate between -12 % and
// 1,200 % a year (per monthly unit period) repays the advance, or where the
// stream has no advance or no payment.
std::optional<double> actuarialRate(const AprStream& stream);

// The first period from a closing date to the first payment date of a loan
// with monthly payments: the whole months counted back from the payment
// date, and the days left over as a fraction of a 30-day month. None when
// the payment does not come after the closing.
struct FirstPeriod {
    std::int32_t months = 1;
    std::int32_t oddDays = 0;
    double fraction() const { return oddDays / 30.0; }
};
std::optional<FirstPeriod> firstPeriodBetween(std::chrono::year_month_day closing,
                                              std::chrono::year_month_day firstPayment);

// The days of interest paid at closing when the first payment pays the month
// before it in arrears: from the closing date to one month before the first
// payment, 0 when the closing is on or after that day.
std::int32_t prepaidInterestDays(std::chrono::year_month_day closing,
                                 std::chrono::year_month_day firstPayment);

} // namespace pellatra
