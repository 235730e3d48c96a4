// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Biweekly Payments arithmetic without the page: a monthly loan against
// paying half its payment every two weeks, and the two balances over time
// for the chart. Figures go in and come out as the fields hold them.

#include <QList>
#include <QPointF>

#include <optional>

namespace pellatra {

struct BiweeklyInputs {
    double loanAmount = 0;
    double interestRate = 0; // annual percent
    double termInMonths = 0;
};

struct BiweeklyResults {
    // Written back as 0 when the rate is none or negative, which is taken
    // as none; empty otherwise.
    std::optional<double> interestRate;
    double monthlyPayment = 0;
    double totalPaid = 0;
    double costOfLoan = 0;
    double halfPayment = 0;
    double halfTotalPaid = 0;
    double halfCostOfLoan = 0;
    double monthsSaved = 0;
    double yearsSaved = 0;
    double interestSaved = 0;
    // The loan's figures have no finite form (a biweekly payment that does
    // not cover its interest, an overflow): the figures above are all 0 and
    // the page goes back to its reset values.
    bool unrepresentable = false;
};

// Throws std::out_of_range for a negative term at a positive rate (no loan
// at all), ConversionError for a term that is no whole number.
BiweeklyResults calcBiweekly(const BiweeklyInputs& in);

// The balance of a loan of amount a at the annual rate r (a fraction) paid
// by `payment` every period, `periodsPerYear` times a year, over the month
// (payment k falls at month k * 12 / periodsPerYear), from the loan itself
// down to nothing owing. At most maxPayments payments are drawn.
QList<QPointF> balanceByMonth(double a, double r, double payment, int periodsPerYear,
                              int maxPayments);

// Both loans' balances by month: the monthly one as the amortization engine
// schedules it, the biweekly one at half `monthlyPayment` (as its field
// shows it). Nothing for a negative term.
struct BiweeklyBalances {
    QList<QPointF> monthly;
    QList<QPointF> biweekly;
};
std::optional<BiweeklyBalances> biweeklyBalances(const BiweeklyInputs& in, double monthlyPayment);

} // namespace pellatra
