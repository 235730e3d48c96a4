// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/BiweeklyModel.h"

#include "common/Mask.h"
#include "finance/FpCheck.h"
#include "finance/FpError.h"
#include "finance/MortLib.h"
#include "finance/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pellatra {

namespace {

// A figure as the field with that picture shows it. The field refuses an
// infinity or a NaN, and so does this, before anything is stored.
double shown(const char* picture, double v)
{
    return maskRound(parseMask(QString::fromLatin1(picture)), checkedFinite(v));
}

BiweeklyResults withoutInterest(double a, int n)
{
    BiweeklyResults out;
    out.interestRate = 0;
    out.monthlyPayment = shown(masks::Amount, n == 0 ? 0.0 : a / n);
    out.totalPaid = shown(masks::Amount, a);
    out.halfPayment = shown(masks::Amount, n == 0 ? 0.0 : a / n / 2);
    out.halfTotalPaid = shown(masks::Amount, a);
    return out;
}

BiweeklyResults withInterest(double a, double r, int n)
{
    double p = 0;
    {
        // Only the engine's rounded payment is used; the schedule goes.
        TMortgage engine;
        engine.Initialize(n, a, r, 12);
        p = engine.Payment();
    }

    const double total = n * p;
    const double cost = total - a;
    // The count of biweekly payments is left fractional: the last one is a
    // part payment.
    double m = 0;
    if (p != 0)
        m = checkedFinite(-std::log(1 - (a / (p / 2)) * (r / 26)) / std::log(1 + r / 26));
    const double halfTotal = (p / 2) * m;
    const double halfCost = halfTotal - a;

    BiweeklyResults out;
    out.monthlyPayment = shown(masks::Amount, p);
    out.totalPaid = shown(masks::Amount, total);
    out.costOfLoan = shown(masks::Amount, cost);
    out.halfPayment = shown(masks::Amount, p / 2);
    out.halfTotalPaid = shown(masks::Amount, halfTotal);
    out.halfCostOfLoan = shown(masks::Amount, halfCost);
    out.monthsSaved = shown(masks::TimeSaved, n - (m / 26) * 12);
    // The years follow the months as shown, so the two always agree.
    out.yearsSaved = shown(masks::TimeSaved, out.monthsSaved / 12);
    out.interestSaved = shown(masks::Amount, cost - halfCost);
    return out;
}

} // namespace

BiweeklyResults calcBiweekly(const BiweeklyInputs& in)
{
    const double r = in.interestRate / 100;
    const double a = in.loanAmount;
    const int n = wholeFromFloat(in.termInMonths);

    // Without interest nothing is saved by paying sooner; a negative rate is
    // taken as none.
    if (!(r > 0))
        return withoutInterest(a, n);

    // The engine takes a negative count as an empty schedule and would
    // answer with a zero payment; a negative term is no loan at all, and
    // the user is told so, with the page as it was.
    if (n < 0)
        throw std::out_of_range("The number of payments cannot be negative");
    try {
        return withInterest(a, r, n);
    } catch (const FloatingPointError&) {
        BiweeklyResults out;
        out.unrepresentable = true;
        return out;
    }
}

QList<QPointF> balanceByMonth(double a, double r, double payment, int periodsPerYear,
                              int maxPayments)
{
    QList<QPointF> points;
    if (!(a > 0) || periodsPerYear <= 0)
        return points;
    const double i = r / periodsPerYear;
    double balance = a;
    points << QPointF(0, balance);
    for (int k = 1; k <= maxPayments && balance > 0; ++k) {
        balance = balance * (1 + i) - payment;
        points << QPointF(k * 12.0 / periodsPerYear, std::max(balance, 0.0));
    }
    return points;
}

std::optional<BiweeklyBalances> biweeklyBalances(const BiweeklyInputs& in, double monthlyPayment)
{
    const double r = in.interestRate / 100;
    const double a = in.loanAmount;
    const int n = wholeFromFloat(in.termInMonths);
    if (n < 0)
        return std::nullopt;
    BiweeklyBalances out;
    // The monthly loan as the amortization engine schedules it, cent by cent.
    if (n > 0 && a > 0) {
        TMortgage engine;
        engine.Initialize(n, a, r, 12);
        out.monthly << QPointF(0, a);
        for (const TPayment& p : engine.Payments())
            out.monthly << QPointF(p.Number, std::max(p.Balance, 0.0));
    }
    // The biweekly loan is paid off sooner; the extra payments only carry
    // a balance that does not shrink (a payment below its interest) to the
    // end of the monthly term.
    const int biweeklyMax = n <= 0 ? 0 : n * 26 / 12 + 26;
    out.biweekly = balanceByMonth(a, r, monthlyPayment / 2, 26, biweeklyMax);
    return out;
}

} // namespace pellatra
