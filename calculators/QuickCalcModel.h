// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Quick Calculators' arithmetic without the page: the loan equation
// solved for the one variable the user left out, and the monthly payment of
// a price less a down payment. Figures go in and come out as the fields hold
// them; every figure a later step reads is first rounded as its field shows
// it.

#include <QString>

#include <exception>
#include <optional>

namespace pellatra {

// The variable the "Missing Loan Variables" tab solves for.
enum class QuickCalcVariable { None, LA, IR, PMT, N };

// The four loan variables as their fields hold them; the one solved for is
// ignored.
struct QuickCalcInputs {
    double loanAmount = 0;
    double interestRate = 0; // annual percent
    double payment = 0;
    double numberOfPayments = 0;
};

struct QuickCalcResults {
    // The solved variable as its field shows it.
    double solved = 0;
    // Empty, or the message shown instead of an answer: which figure cannot
    // work and why, with the figures. The typed figures stay as they are.
    QString message;
    // The given figure the message is about, for the page to return to;
    // None when no single figure is at fault (the answer does not fit its
    // field).
    QuickCalcVariable culprit = QuickCalcVariable::None;
};

// What a refused negative loan amount is told at its field.
QString quickCalcNegativeLoanText();

// Solves for `which`. Nothing to solve (None) gives 0 and no message.
QuickCalcResults solveQuickCalc(QuickCalcVariable which, const QuickCalcInputs& in);

// The field of the "Monthly Payment (P&I)" tab that was left: the down
// payment's amount and percentage each recalculate the other.
enum class QuickCalcMpiLeft { Other, DownPaymentSum, DownPaymentPercent };

struct QuickCalcMpiInputs {
    double salesPrice = 0;
    double downPaymentSum = 0;
    double downPaymentPercent = 0;
    double interestRate = 0; // annual percent
    double termInMonths = 0;
};

// What the recalculation writes, in the order it writes it; a figure it does
// not write stays empty.
struct QuickCalcMpiResults {
    std::optional<double> downPaymentPercent;
    std::optional<double> downPaymentSum;
    std::optional<double> loanAmount;
    std::optional<double> payment;
    // The fault that stopped the recalculation, if one did; the figures
    // before it are filled in and stay shown.
    std::exception_ptr error;
};

QuickCalcMpiResults calcMonthlyPayment(QuickCalcMpiLeft left, const QuickCalcMpiInputs& in);

} // namespace pellatra
