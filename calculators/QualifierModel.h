// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Mortgage Qualifier's arithmetic without the page: the largest monthly
// payment both qualifying ratios allow, the loan and price it buys at three
// rates and terms, and the ratios that payment gives. Figures go in and come
// out as the fields hold them.

#include <QString>

#include <array>
#include <exception>
#include <optional>

namespace pellatra {

struct QualifierBorrower {
    double income = 0;
    double otherIncome = 0;
    double cards = 0; // minimum due on credit cards
    double autoLoans = 0;
    double notes = 0; // student loans and other notes payable
};

struct QualifierInputs {
    std::array<QualifierBorrower, 2> borrowers; // borrower, co-borrower
    double housingRatio = 0;                    // percent
    double debtRatio = 0;                       // percent
    double downPayment = 0;
    std::array<double, 3> rates{}; // annual percent
    std::array<double, 3> terms{}; // years
};

struct QualifierRow {
    double payment = 0;
    double loan = 0;
    double purchasePrice = 0;
};

// The rows top to bottom, then "Your Ratios". A row that was not reached,
// or that has no answer, stays empty.
struct QualifierResults {
    std::array<std::optional<QualifierRow>, 3> rows;
    // The rows left without an answer by a rate of 0 % for a payment over a
    // term; the other rows and "Your Ratios" are worked out all the same.
    std::array<bool, 3> zeroRate{};
    // The payment every row shows, a zero-rate row included (it depends on
    // the incomes, debts and ratios alone).
    std::optional<double> payment;
    std::optional<double> calculatedHousingRatio;
    std::optional<double> calculatedDebtRatio;
    // The fault that stopped the calculation (an overflow at an extreme
    // rate or term), if one did; the rows before it are filled in and stay
    // shown.
    std::exception_ptr error;
};

QualifierResults calcQualifier(const QualifierInputs& in);

// The message for the rows of zeroRate, naming their rate fields; empty
// when there are none.
QString qualifierZeroRateText(const std::array<bool, 3>& zeroRate);

// Rates 2 and 3 offered a quarter and a half point below the first, never
// below 0 %.
std::array<double, 2> qualifierLaterRates(double firstRate);

} // namespace pellatra
