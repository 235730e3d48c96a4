// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The level-payment loan equation, solved for whichever of its four variables
// is missing. All loans are monthly. Mind the rate units: SolvePMT takes the
// monthly rate as a fraction (annual percent / 1200), SolveN and SolveLA take
// the annual percentage, and SolveIR returns one.
//
// Degenerate inputs give 0 as documented per function. Arithmetic that has no
// finite answer (the logarithm of a monthly rate of -100 % or less, a division
// by zero, an overflow) throws FloatingPointError; no infinity or NaN is ever
// returned.

#include <cstdint>

namespace pellatra {

// Number of monthly payments of P that repay L at the annual rate R (percent),
// fractional. 0 when P is 0 or when P does not exceed the first month's
// interest.
double SolveN(double L, double P, double R);

// Monthly payment that repays L in n months at the monthly rate i (a
// fraction). 0 for n = 0; L / n for i = 0.
double SolvePMT(std::int32_t n, double L, double i);

// Loan amount (present value) that n monthly payments of P repay at the
// annual rate R (percent), less the future value F discounted over the term.
// n * P for R = 0, whatever F.
double SolveLA(std::int32_t n, double F, double R, double P);

// Annual rate in percent at which n monthly payments of P repay (1 - c) * L.
// 0 for n = 0 or a zero amount, exactly 0 when the payments just add up to the
// amount, negative when they add up to less. Throws FloatingPointError where
// no rate exists: a negative term, a zero payment, or a payment whose sign
// differs from the amount's.
double SolveIR(std::int32_t n, double L, double c, double P);

} // namespace pellatra
