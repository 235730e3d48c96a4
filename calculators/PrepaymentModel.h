// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Prepayment Calculator as plain data: the loan and its yearly costs,
// the monthly prepayment, and the results with and without it as the
// fields hold them. The schedule with the prepayment applied comes back
// with the results; the page keeps it for "Clear" and the chart.

#include "finance/MortLib.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace pellatra {

// The entry fields as they hold them.
struct PrepaymentInputs {
    double amountBorrowed = 0; // edtPPCAmountBorrowed
    double interestRate = 0;   // edtPPCInterest, annual percent
    std::int32_t term = 0;     // edtPPCTerm, months
    double propertyTaxes = 0;  // edtPPCPropertyTaxes, yearly
    double insurance = 0;      // edtPPCInsurance, yearly
    double pmi = 0;            // edtPPCPMI, yearly
    double extraAmount = 0;    // edtPPCExtraAmount, added to every payment
};

// What three result fields hold before "Clear": it reads them back.
struct PrepaymentShown {
    double payment = 0;                   // edtPPCPayment
    double totalPayment = 0;              // edtPPCTotalPayment
    double totalPrincipalAndInterest = 0; // edtPPCTotalPrincipalAndInterest
};

// The fields a calculation writes, rounded as they show them. A field that
// is not set keeps its value.
struct PrepaymentResults {
    std::optional<double> payment;
    std::optional<double> totalPayment;
    std::optional<double> totalInterest;
    std::optional<double> totalPrincipalAndInterest;
    std::optional<double> extraAmount;
    std::optional<double> newPayment;
    std::optional<double> newTotalPayment;
    std::optional<double> totalInterestWithPrepayments;
    std::optional<double> totalInterestAndPrincipalWithPrepayments;
    std::optional<double> newTerm;
    std::optional<double> savings;
    // The page's engine from now on, once a schedule was started.
    std::optional<TMortgage> schedule;
    // What stopped the calculation; everything computed before it is set.
    std::exception_ptr error;
};

// The monthly prepayment of a scenario file, which keeps no line for it,
// only the payments with and without it: their difference in cents, none
// when the new payment is not the larger.
double prepaymentOfPayments(double payment, double newPayment);

// (insurance + PMI + taxes) / 12.
double prepaymentMonthlyEscrow(const PrepaymentInputs& in);

// Leaving a field: the regular payment, then (unless the term is 0) the
// schedule with and without the prepayment. A negative term stops with
// std::out_of_range, as the schedule has no payment to read; arithmetic
// without a finite result stops with FloatingPointError.
PrepaymentResults calculatePrepayment(const PrepaymentInputs& in);

// "Clear": the schedule without its prepayment on both sides and the
// prepayment field at 0. Without a schedule of the loan the fields show
// (none calculated yet, a reset, a term of 0 or a scenario read since), the
// results with prepayment are all 0 instead.
// Whether a schedule is the one of the loan the fields show. Only leaving a
// field builds a schedule; a term of 0, a scenario read or the zeroing of
// all calculators change the fields and keep the old one.
bool isScheduleOf(const TMortgage& schedule, const PrepaymentInputs& in);

PrepaymentResults clearPrepayment(const PrepaymentInputs& in, const PrepaymentShown& shown,
                                  const TMortgage& schedule);

} // namespace pellatra
