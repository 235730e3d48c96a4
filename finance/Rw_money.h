// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Money that accrues over time. Rates are annual percentages (7.5 means
// 7.5 % a year). Nothing is rounded to cents; the callers decide how results
// are shown. Arithmetic without a finite result throws FloatingPointError.

#include <cstdint>
#include <string>

namespace pellatra {

// The sum of the principal parts of `months` level monthly payments, starting
// from `balance`. Nothing is clamped: a payment below the month's interest
// gives a negative principal part. 0 for months <= 0.
double PrincipalPaid(std::int32_t months, double balance, double annualRatePercent, double payment);

// Rent paid over `years` years, the first at 12 * monthlyRent and each later
// one raised by the percentage. Fewer than 2 years, 0 included, gives one
// year's rent. `years` must be a whole number: ConversionError otherwise.
double TotalRent(double monthlyRent, double annualIncreasePercent, double years);

// The sum of `years` yearly increments of annualPercent on a growing value.
// 0 for years <= 0. `years` must be a whole number: ConversionError otherwise.
double TotalGrowth(double value, double annualPercent, double years);

// The value after `months` months of presentValue compounded at the
// frequency "Annually", "Quarterly", "Monthly" or "Daily" (exact, case
// sensitive), plus 12 * monthlyDeposit a year grown by (growth - 1) / rate.
// An unknown frequency or a zero rate throws FloatingPointError.
double FutureValue(const std::string& frequency, double presentValue, double annualRatePercent,
                   double months, double monthlyDeposit);

// The present value of years * 12 monthly payments. 0 when the payment or the
// term is 0; a zero rate otherwise throws FloatingPointError.
double PresentValueOfPayments(double payment, double annualRatePercent, double years);

} // namespace pellatra
