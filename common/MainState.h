// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state the main window keeps for the whole run and that several pages
// and the files share. Page-specific state (the Quick Calculators' SolveFor,
// the loan spread mode, the closing-cost locks) lives on its page.

#include <QString>

#include <array>

namespace pellatra {

// The seven numbers that the preferences file provides and scenario files
// carry, in their file order. The initial values are those of a preferences
// file that lacks the keys.
struct GeneralValues {
    double Loan = 100000;
    double Interest = 8.75;
    int Term = 360;
    double Payment = 786.7;
    double Federal = 22;
    double State = 2.5;
    double Downpayment = 20000;
    bool operator==(const GeneralValues&) const = default;
};

// PMI premium rates: index 0-3 for terms over 15 years (loan-to-value over
// 80-85, 85-90, 90-95, 95-97), 4-7 for terms of 15 years or less.
using PmiRates = std::array<double, 8>;

// The rates of a preferences file that lacks the keys.
inline constexpr PmiRates kDefaultPmiRates{0.0032, 0.0052, 0.0078, 0.0090,
                                           0.0019, 0.0023, 0.0056, 0.0079};

// The prepaids panel's counts; the initial values are those of a preferences
// file that lacks the keys.
struct EscrowCounts {
    int InterimInterestDays = 15;
    int PropertyTaxMonths = 3;
    int HomeownersFirstYear = 12;
    int HomeownersRenewalMonths = 2;
    bool operator==(const EscrowCounts&) const = default;
};

struct MainState {
    QString ProgramFolder;   // ends in a separator
    QString CurrentFileName; // empty while no scenario file is open
    int DefaultCalculator = 0;
    double QualHousingRatio = 28;
    double QualDebtRatio = 36;
    int UseSampleValues = 1;
    int CalcReportKind = 0;
    GeneralValues General;
    PmiRates Pmi = kDefaultPmiRates;
    EscrowCounts EscrowsAtStart;
    bool operator==(const MainState&) const = default;
};

} // namespace pellatra
