// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The closing-costs estimate without a window: what the page's fields hold
// going in, what its result fields hold coming out, and the arithmetic in
// between. Every result is rounded as its field shows it, so a step that
// builds on an earlier result sees the figure a person sees.

#include "common/MainState.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pellatra {

// The closing-costs panel's typed fees in the order of its fields (the order
// of the preferences file too), indexed by the names in namespace fee.
using ClosingCostFees = std::array<double, 10>;
namespace fee {
enum : std::size_t {
    Appraisal,
    CreditReport,
    TaxService,
    LendersInspection,
    TitleInsurance,
    TitleSearch,
    EscrowClosing,
    Recording,
    Other,
    SellerPaid,
};
} // namespace fee

// The PMI premium rate for a term in years and a loan-to-value in percent:
// 0 up to 80 and above 97, else the rate of the band, bands closed at the
// top; terms over 15 years use the 30-year rates.
double DeterminePMIPremium(std::int32_t term, double loanToValue, const PmiRates& rates);

// Which of price, down payment and loan the page derives (locked) and which
// the user types (unlocked). Price and loan are never both unlocked.
struct ClosingCostLocks {
    bool price = true;
    bool down = true;
    bool loan = true;

    bool all() const { return price && down && loan; }
};

// The prepaids panel's counts, whole numbers as their fields hold them.
struct PrepaidCounts {
    std::int32_t interestDays = 0;    // edtIIDays
    std::int32_t taxMonths = 0;       // edtPTIMonths
    std::int32_t firstYearMonths = 0; // edtHOIPMonths
    std::int32_t renewalMonths = 0;   // edtHOIIMonths
    std::int32_t pmiMonths = 0;       // edtPMIIMonths
};

struct ClosingCostsInputs {
    double income = 0;             // edtECCIncome
    double debt = 0;               // edtECCDebt
    double interest = 0;           // edtEccInterest, annual percent
    double originationPoints = 0;  // edtEccOriginationPoints, percent of the loan
    double discountPoints = 0;     // edtEccDiscountPoints, percent of the loan
    std::int32_t term = 0;         // edtEccTerm, years
    double downPaymentPercent = 0; // edtEccDownPaymentPercent
    double tax = 0;                // edtECCTax, a year
    double insurance = 0;          // edtECCInsurance, a year
    double associationFee = 0;     // edtECCAssociationFee, a month
    double housingRatio = 0;       // edtEccHousingRatio, percent
    double debtRatio = 0;          // edtEccDebtRatio, percent
    // The three key fields as they stand; only the unlocked ones (and the
    // price while only the down payment is unlocked) are read.
    double purchasePrice = 0; // edtEccCPurchasePrice
    double downPayment = 0;   // edtEccCDownPayment
    double loanAmount = 0;    // edtEccCLoanAmount
    ClosingCostFees fees{};
    PrepaidCounts counts;
    ClosingCostLocks locks;
};

// What the recalculation writes, in the order it writes it; a field whose
// value stays empty is left as it is (a typed key field, or everything after
// an arithmetic fault).
struct ClosingCostsResults {
    std::optional<double> monthlyTax;         // edtEccCMonthlyTax
    std::optional<double> monthlyInsurance;   // edtEccCMonthlyInsurance
    std::optional<double> purchasePrice;      // edtEccCPurchasePrice
    std::optional<double> downPayment;        // edtEccCDownPayment
    std::optional<double> loanAmount;         // edtEccCLoanAmount
    std::optional<double> downPaymentPercent; // edtEccDownPaymentPercent
    std::optional<double> pmi;                // edtEccCpmi and edtClosingPMI
    std::optional<double> monthlyPayment;     // edtEccCMonthlyPayment
    std::optional<double> pandI;              // edtEccCPandI
    std::optional<double> housingRatio;       // edtEccCHousingRatio
    std::optional<double> debtRatio;          // edtEccCDebtRatio
    std::optional<double> originationFee;     // edtOriginationFee
    std::optional<double> discountFee;        // edtLOF
    std::optional<double> closingCosts;       // edtEccCClosingCosts
    std::optional<double> prepaidPmi;         // edtPMII
    std::optional<double> firstYearInsurance; // edtHOIP
    std::optional<double> prepaidInterest;    // edtII
    std::optional<double> renewalInsurance;   // edtHOII
    std::optional<double> prepaidTaxes;       // edtPTI
    std::optional<double> escrows;            // edtEccCEscrows
    std::optional<double> cashRequired;       // edtEccCCashRequiredToClose
    std::optional<double> premium;            // edtPMIPercent
    // The message of the floating-point error that ended the calculation;
    // the results set before it stand. Empty when all went through.
    QString fault;
};

// CalcECC's arithmetic: the qualifying loan or the lock state's figures,
// the monthly payment with PMI, the ratios, closing costs, prepaids and the
// cash required at closing.
ClosingCostsResults calcClosingCosts(const ClosingCostsInputs& in, const PmiRates& rates);

// The lines the buyer's closing costs add up, as the panel's fields hold
// them.
struct ClosingCostLines {
    double discountFee = 0;    // edtLOF
    double originationFee = 0; // edtOriginationFee
    ClosingCostFees fees{};
    double pmi = 0; // edtEccCpmi
};
// Their total, in the page's order of addition; the seller-paid costs are
// left out.
double closingCostsTotal(const ClosingCostLines& lines);

// The prepaid items, as the panel's fields hold them.
struct PrepaidAmounts {
    double interest = 0;           // edtII
    double pmi = 0;                // edtPMII
    double firstYearInsurance = 0; // edtHOIP
    double renewalInsurance = 0;   // edtHOII
    double taxes = 0;              // edtPTI
};
double prepaidsTotal(const PrepaidAmounts& amounts);

// The figures of the page that its annual percentage rate is worked from, as
// their fields hold them.
struct AprFigures {
    std::int32_t term = 0; // edtEccTerm, years
    double loan = 0;       // edtEccCLoanAmount
    double pandI = 0;      // edtEccCPandI
    double monthlyPmi = 0; // edtEccCpmi
    // The prepaid finance charges: what the borrower pays at closing for the
    // credit itself. Appraisal, credit report, inspection, title, recording,
    // escrow and the other fees are no part of it, as disclosures for loans
    // secured by a home leave them out; neither are the reserves, which are
    // the borrower's own money held for later bills.
    double originationFee = 0;  // edtOriginationFee
    double discountFee = 0;     // edtLOF
    double taxServiceFee = 0;   // edtTSF
    double prepaidInterest = 0; // edtII
    double closingPmi = 0;      // edtClosingPMI, the PMI paid at closing
};

double prepaidFinanceCharges(const AprFigures& f);

// The annual percentage rate in percent, rounded to the three decimals it is
// shown with: the rate at which the monthly principal and interest plus PMI,
// over the whole term, repay the amount financed (the loan less the prepaid
// finance charges). None where nothing is financed, there is no term or no
// payment, or no rate repays the amount.
std::optional<double> annualPercentageRate(const AprFigures& f);

// The rate as the page and the report show it: three decimals and "%", or
// an empty text where there is none.
QString aprText(std::optional<double> apr, const QLocale& loc);

} // namespace pellatra
