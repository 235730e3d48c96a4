// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/CompareModel.h"

#include "calculators/AmortizationModel.h"
#include "calculators/BiweeklyModel.h"
#include "calculators/PrepaymentModel.h"
#include "calculators/QualifierModel.h"
#include "calculators/QuickCalcModel.h"
#include "calculators/RefinanceModel.h"
#include "calculators/RentVsBuyModel.h"
#include "calculators/SellerProceedsModel.h"
#include "common/TextForms.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace pellatra {

namespace {

constexpr CompareRowSpec kRows[] = {
    {"Quick Calculators", "Monthly Payment (P&I)", CompareUnit::Currency},
    {"Mortgage Qualifier", "Loan Amount, first rate", CompareUnit::Currency},
    {"Mortgage Qualifier", "Loan Amount, second rate", CompareUnit::Currency},
    {"Mortgage Qualifier", "Loan Amount, third rate", CompareUnit::Currency},
    {"Loan Amortizations", "Payment", CompareUnit::Currency},
    {"Loan Amortizations", "Total Interest", CompareUnit::Currency},
    {"Loan Amortizations", "Payoff Month", CompareUnit::Months},
    {"Estimated Closing Costs", "Monthly Payment", CompareUnit::Currency},
    {"Estimated Closing Costs", "Closing Costs", CompareUnit::Currency},
    {"Estimated Closing Costs", "Cash Required at Closing", CompareUnit::Currency},
    {"Estimated Closing Costs", "Annual Percentage Rate", CompareUnit::Percent},
    {"Refinancing Calculator", "Total Saved", CompareUnit::Currency},
    {"Refinancing Calculator", "Break-even Month", CompareUnit::Months},
    {"Rent vs. Buy Calculator", "Gain", CompareUnit::Currency},
    {"Bi-weekly Payments", "Interest Saved", CompareUnit::Currency},
    {"Prepayment Calculator", "Savings", CompareUnit::Currency},
    {"Home Seller's Proceeds", "Net Gain", CompareUnit::Currency},
};
static_assert(std::size(kRows) == kCompareRowCount);

// The document's figures by field name, as the page's fields hold them.
class Lines {
public:
    explicit Lines(const ScenarioDocument& doc) : m_doc(doc) {}

    double number(const char* name) const { return m_doc.number(lineOf(name)); }
    std::int32_t whole(const char* name) const { return m_doc.whole(lineOf(name)); }
    QString text(const char* name) const { return m_doc.text(lineOf(name)); }

private:
    static int lineOf(const char* name)
    {
        const int line = scenarioLineOf(QLatin1String(name));
        if (line < kFirstFigureLine)
            throw std::logic_error(std::string("no scenario line holds ") + name);
        return line;
    }
    const ScenarioDocument& m_doc;
};

// Each page's part; a page that throws leaves its rows empty and the others
// standing, as a page's failure on screen does not touch the other pages.
template <typename Fn> void eachPage(Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception&) {
    }
}

void set(CompareFigures& f, CompareRow row, std::optional<double> v)
{
    if (v && std::isfinite(*v))
        f[static_cast<std::size_t>(row)] = v;
}

void quickCalc(const Lines& l, CompareFigures& f)
{
    QuickCalcMpiInputs in;
    in.salesPrice = l.number("edtMPISalesPrice");
    in.downPaymentSum = l.number("edtMPIDownPaymentSum");
    in.downPaymentPercent = l.number("edtMPIDownPaymentPercent");
    in.interestRate = l.number("edtMPIInterestRate");
    in.termInMonths = l.whole("edtMPITermInMonths");
    const QuickCalcMpiResults r = calcMonthlyPayment(QuickCalcMpiLeft::Other, in);
    if (!r.error)
        set(f, CompareRow::QuickPayment, r.payment);
}

void qualifier(const Lines& l, CompareFigures& f)
{
    static const char* const kBorrower[2][5] = {
        {"edtIncome1", "edtOIncome1", "edtCards1", "edtAuto1", "edtNotes1"},
        {"edtIncome2", "edtOIncome2", "edtCards2", "edtAuto2", "edtNotes2"},
    };
    QualifierInputs in;
    for (std::size_t k = 0; k < 2; ++k) {
        QualifierBorrower& b = in.borrowers[k];
        b.income = l.number(kBorrower[k][0]);
        b.otherIncome = l.number(kBorrower[k][1]);
        b.cards = l.number(kBorrower[k][2]);
        b.autoLoans = l.number(kBorrower[k][3]);
        b.notes = l.number(kBorrower[k][4]);
    }
    in.housingRatio = l.number("edtHousingRatio");
    in.debtRatio = l.number("edtDebtRatio");
    in.downPayment = l.number("edtMQDownPayment");
    static const char* const kRates[] = {"edtMQir1", "edtMQir2", "edtMQir3"};
    static const char* const kTerms[] = {"edtMQTerm1", "edtMQTerm2", "edtMQTerm3"};
    for (std::size_t k = 0; k < 3; ++k) {
        in.rates[k] = l.number(kRates[k]);
        in.terms[k] = l.whole(kTerms[k]);
    }
    const QualifierResults r = calcQualifier(in);
    const CompareRow rows[] = {CompareRow::QualifierLoan1, CompareRow::QualifierLoan2,
                               CompareRow::QualifierLoan3};
    for (std::size_t k = 0; k < 3; ++k)
        if (r.rows[k])
            set(f, rows[k], r.rows[k]->loan);
}

void amortization(const Lines& l, CompareFigures& f)
{
    AmortizationInputs in;
    in.loanAmount = l.number("edtMortAmt");
    in.interestRate = l.number("edtIRate");
    in.numPayments = l.whole("edtNumPmts");
    const AmortizationResults r = calculateAmortization(in);
    if (r.error)
        return;
    set(f, CompareRow::AmortPayment, r.payment);
    const double interest = r.rows.empty() ? 0.0 : r.rows.back()[AmortizationMoney::InterestToDate];
    set(f, CompareRow::AmortInterest, interest);
    set(f, CompareRow::AmortPayoff, static_cast<double>(r.rows.size()));
}

void closingCosts(const Lines& l, const CompareSettings& s, CompareFigures& f)
{
    ClosingCostsInputs in;
    in.income = l.number("edtECCIncome");
    in.debt = l.number("edtECCDebt");
    in.interest = l.number("edtEccInterest");
    in.originationPoints = l.number("edtEccOriginationPoints");
    in.discountPoints = l.number("edtEccDiscountPoints");
    in.term = l.whole("edtEccTerm");
    in.downPaymentPercent = l.number("edtEccDownPaymentPercent");
    in.tax = l.number("edtECCTax");
    in.insurance = l.number("edtECCInsurance");
    in.associationFee = l.number("edtECCAssociationFee");
    in.housingRatio = l.number("edtEccHousingRatio");
    in.debtRatio = l.number("edtEccDebtRatio");
    in.purchasePrice = l.number("edtEccCPurchasePrice");
    in.downPayment = l.number("edtEccCDownPayment");
    in.loanAmount = l.number("edtEccCLoanAmount");
    // In the order of ClosingCostFees.
    static const char* const kFees[] = {"edtAF", "edtCR",  "edtTSF", "edtLPF", "edtTIF",
                                        "edtTS", "edtSTT", "edtRF",  "edtOF"};
    for (std::size_t k = 0; k < std::size(kFees); ++k)
        in.fees[k] = l.number(kFees[k]);
    in.fees[fee::SellerPaid] = s.sellerPaid;
    in.counts.interestDays = l.whole("edtIIDays");
    in.counts.taxMonths = l.whole("edtPTIMonths");
    in.counts.firstYearMonths = l.whole("edtHOIPMonths");
    in.counts.renewalMonths = l.whole("edtHOIIMonths");
    in.counts.pmiMonths = l.whole("edtPMIIMonths");
    in.locks = s.locks;

    const ClosingCostsResults r = calcClosingCosts(in, s.pmi);
    if (!r.fault.isEmpty())
        return;
    set(f, CompareRow::EccMonthlyPayment, r.monthlyPayment);
    set(f, CompareRow::EccClosingCosts, r.closingCosts);
    set(f, CompareRow::EccCashRequired, r.cashRequired);

    // A key field the locks leave typed keeps its figure.
    AprFigures a;
    a.term = in.term;
    a.loan = r.loanAmount.value_or(in.loanAmount);
    a.pandI = r.pandI.value_or(0);
    a.monthlyPmi = r.pmi.value_or(0);
    a.originationFee = r.originationFee.value_or(0);
    a.discountFee = r.discountFee.value_or(0);
    a.taxServiceFee = in.fees[fee::TaxService];
    a.prepaidInterest = r.prepaidInterest.value_or(0);
    a.closingPmi = r.pmi.value_or(0);
    set(f, CompareRow::EccApr, annualPercentageRate(a));
}

void refinance(const Lines& l, const QLocale& loc, CompareFigures& f)
{
    RefinanceInputs in;
    in.oldLoan = l.number("edtOldLoan");
    in.oldTerm = l.whole("edtOldTerm");
    in.oldInterestRate = l.number("edtOldInterestRate");
    in.oldPaymentsMade = l.whole("edtOldPaymentsMade");
    in.newLoan = l.number("edtNewLoan");
    in.newTerm = l.whole("edtNewTerm");
    in.newInterestRate = l.number("edtNewInterestRate");
    in.closingCosts = l.number("edtRefiClosingCosts");
    in.monthsUntilSell = l.whole("edtMonthsUntilSell");
    const RefinanceResults r = calculateRefinance(in, loc);
    if (r.error)
        return;
    set(f, CompareRow::RefiTotalSaved, r.totalSaved);
    if (r.breakEven && r.paymentSaved) {
        const std::optional<long long> month = breakEvenMonth(*r.paymentSaved, in.closingCosts);
        f[static_cast<std::size_t>(CompareRow::RefiBreakEven)] =
            month ? static_cast<double>(*month) : std::numeric_limits<double>::infinity();
    }
}

void rentVsBuy(const Lines& l, CompareFigures& f)
{
    RentVsBuyInputs in;
    in.monthlyRent = l.number("edtRVBMonthlyRent");
    in.rentIncrease = l.number("edtRVBRentIncrease");
    in.years = l.whole("edtRVBTerm");
    in.downPayment = l.number("edtRVBDownPayment");
    in.estimatedReturn = l.number("edtRVBEstimatedReturn");
    in.interestRate = l.number("edtRVBInterestRate");
    in.loanTerm = l.whole("edtRVBLoanTerm");
    in.incomeTax = l.number("edtRVBIncomeTax");
    in.propertyTax = l.number("edtRVBPropertyTax");
    in.propertyAppreciation = l.number("edtRVBPropertyAppreciation");
    in.annualMaintenance = l.number("edtRVBAnnualMaintenance");
    in.sellingCostPercent = l.number("edtRVBSellingCostPercent");
    const RentVsBuyResults r = calculateRentVsBuy(in);
    if (!r.error)
        set(f, CompareRow::RvbGain, r.gain);
}

void biweekly(const Lines& l, CompareFigures& f)
{
    BiweeklyInputs in;
    in.loanAmount = l.number("edtMortgageAmount");
    in.interestRate = l.number("edtMortgageInterest");
    in.termInMonths = l.whole("edtMortgagePeriods");
    const BiweeklyResults r = calcBiweekly(in);
    if (!r.unrepresentable)
        set(f, CompareRow::BiweeklyInterestSaved, r.interestSaved);
}

void prepayment(const Lines& l, CompareFigures& f)
{
    PrepaymentInputs in;
    in.amountBorrowed = l.number("edtPPCAmountBorrowed");
    in.interestRate = l.number("edtPPCInterest");
    in.term = l.whole("edtPPCTerm");
    in.propertyTaxes = l.number("edtPPCPropertyTaxes");
    in.insurance = l.number("edtPPCInsurance");
    in.pmi = l.number("edtPPCPMI");
    // A file keeps no line for the monthly prepayment itself, only the
    // payments with and without it; their difference is the prepayment.
    const double extra = l.number("edtPPCNewPayment") - l.number("edtPPCPayment");
    in.extraAmount = extra > 0 ? std::round(extra * 100) / 100 : 0.0;
    const PrepaymentResults r = calculatePrepayment(in);
    if (!r.error)
        set(f, CompareRow::PrepaymentSavings, r.savings);
}

void sellerProceeds(const Lines& l, CompareFigures& f)
{
    SellerProceedsInputs in;
    in.houseSalesPrice = l.number("edtHSPHouseSalesPrice");
    in.firstLoanBalance = l.number("edtHSPFirstLoanBalance");
    in.secondLoanBalance = l.number("edtHSPSecondLoanBalance");
    in.otherLoans = l.number("edtHSPOtherLoans");
    in.closingMonth = l.text("cbHSPClosingMonth");
    in.propertyTaxes = l.number("edtHSPPropertyTaxes");
    in.transferTaxPercent = l.number("edtHSPTransferTaxPercent");
    in.prepaymentPenalty = l.number("edtHSPPrepaymentPenalty");
    in.salesCommission = l.number("edtHSPSalesCommission");
    in.otherSalesCommission = l.number("edtHSPOtherSalesCommission");
    in.otherFees = l.number("edtHSPOtherFees");
    set(f, CompareRow::SellerNetGain, calculateSellerProceeds(in).netGain);
}

QString letterOf(std::size_t column)
{
    return QString(QChar(u'A' + static_cast<char16_t>(column)));
}

} // namespace

std::span<const CompareRowSpec, kCompareRowCount> compareRows()
{
    return std::span<const CompareRowSpec, kCompareRowCount>(kRows);
}

CompareFigures compareFigures(const ScenarioDocument& doc, const CompareSettings& settings,
                              const QLocale& loc)
{
    const Lines l(doc);
    CompareFigures f{};
    eachPage([&] { quickCalc(l, f); });
    eachPage([&] { qualifier(l, f); });
    eachPage([&] { amortization(l, f); });
    eachPage([&] { closingCosts(l, settings, f); });
    eachPage([&] { refinance(l, loc, f); });
    eachPage([&] { rentVsBuy(l, f); });
    eachPage([&] { biweekly(l, f); });
    eachPage([&] { prepayment(l, f); });
    eachPage([&] { sellerProceeds(l, f); });
    return f;
}

QString compareCellText(CompareUnit unit, std::optional<double> v, const QLocale& loc)
{
    if (!v)
        return {};
    switch (unit) {
    case CompareUnit::Currency:
        return currencyText(*v, loc);
    case CompareUnit::Percent:
        return aprText(*v, loc);
    case CompareUnit::Months:
        if (std::isinf(*v))
            return QStringLiteral("never");
        return effectiveLocale(loc).toString(static_cast<qlonglong>(std::llround(*v)));
    }
    return {};
}

QString compareDifferenceText(CompareUnit unit, std::optional<double> a, std::optional<double> b,
                              const QLocale& loc)
{
    if (!a || !b || std::isinf(*a) || std::isinf(*b))
        return {};
    // The difference of the figures as shown, so that equal texts give 0.
    double d = *b - *a;
    if (unit == CompareUnit::Currency)
        d = std::round(d * 100) / 100;
    else if (unit == CompareUnit::Percent)
        d = std::round(d * 1000) / 1000;
    if (d == 0)
        d = 0; // no "-0"
    const QString text = compareCellText(unit, d, loc);
    return d > 0 ? QLatin1Char('+') + text : text;
}

CompareTable compareTable(const std::vector<CompareColumn>& columns, const CompareOptions& options,
                          const QLocale& loc)
{
    CompareTable t;
    t.header << QStringLiteral("Calculator") << QStringLiteral("Result");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        t.header << QStringLiteral("%1: %2").arg(letterOf(c), columns[c].caption);
        if (!columns[c].error.isEmpty())
            t.notes << QStringLiteral("%1: %2: %3")
                           .arg(letterOf(c), columns[c].caption, columns[c].error);
    }
    const bool differences = options.differences && columns.size() > 1;
    if (differences)
        for (std::size_t c = 1; c < columns.size(); ++c)
            t.header << QStringLiteral("%1 \u2212 A").arg(letterOf(c));

    for (std::size_t r = 0; r < kCompareRowCount; ++r) {
        const CompareRowSpec& what = kRows[r];
        QStringList row{QLatin1String(what.calculator), QLatin1String(what.result)};
        QStringList shown; // the columns that were read
        for (const CompareColumn& col : columns) {
            const QString text = compareCellText(what.unit, col.figures[r], loc);
            row << text;
            if (col.error.isEmpty())
                shown << text;
        }
        if (options.hideAgreeing && !shown.isEmpty() && shown.count(shown.first()) == shown.size())
            continue;
        if (differences)
            for (std::size_t c = 1; c < columns.size(); ++c)
                row << compareDifferenceText(what.unit, columns[0].figures[r],
                                             columns[c].figures[r], loc);
        t.rows << row;
    }
    return t;
}

} // namespace pellatra
