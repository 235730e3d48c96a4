// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/ClosingCostsModel.h"

#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/Lsc.h"

namespace pellatra {

namespace {

// The masks of the fields that the results go to.
struct ResultMasks {
    MaskSpec amount = parseMask(QString::fromLatin1(masks::Amount));
    MaskSpec panel = parseMask(QString::fromLatin1(masks::PanelAmount));
    MaskSpec rate = parseMask(QString::fromLatin1(masks::ShortRate));
    MaskSpec ratio = parseMask(QString::fromLatin1(masks::Ratio));
};

const ResultMasks& resultMasks()
{
    static const ResultMasks m;
    return m;
}

// What a field with this mask holds once v is written into it: refused when
// v is no finite number, as the field refuses it, else v as the field shows
// it (and reads it back: without the sign of a negative zero).
double shown(const MaskSpec& mask, double v)
{
    checkedFinite(v);
    const double r = maskRound(mask, v);
    return r == 0.0 ? 0.0 : r;
}

void calculate(const ClosingCostsInputs& in, const PmiRates& rates, ClosingCostsResults& r)
{
    const ResultMasks& m = resultMasks();
    const double monthlyTax = in.tax / 12;
    const double monthlyInsurance = in.insurance / 12;
    const double housingRate = in.housingRatio / 100;
    const double debtRate = in.debtRatio / 100;
    const double association = in.associationFee;

    r.monthlyTax = shown(m.amount, monthlyTax);
    r.monthlyInsurance = shown(m.amount, monthlyInsurance);

    const double housingLimit = in.income * housingRate;
    const double debtLimit = in.income * debtRate - in.debt;
    const double budget = housingLimit > debtLimit ? debtLimit : housingLimit;

    const double rate = in.interest;
    const std::int32_t term = in.term;
    const std::int32_t n = 12 * term;
    double premium = DeterminePMIPremium(term, 100 - in.downPaymentPercent, rates);
    const double p = in.downPaymentPercent / 100;

    double price = 0;
    double down = 0;
    double loan = 0;
    // The premium follows the percent that the amounts imply, unrounded.
    auto percentFromDown = [&] {
        const double newPercent = price == 0 ? 0 : down / price * 100;
        r.downPaymentPercent = shown(m.rate, newPercent);
        premium = DeterminePMIPremium(term, 100 - newPercent, rates);
    };

    const ClosingCostLocks& locks = in.locks;
    if (locks.all()) {
        // PMI is fitted into the budget once: the loan the budget carries
        // without it, its PMI charged, then the loan again.
        const double housingCosts = monthlyTax + monthlyInsurance + association;
        double available = budget - housingCosts;
        const double firstLoan = SolveLA(n, 0, rate, available);
        const double firstPmi = premium * firstLoan / 12;
        available = budget - (monthlyTax + monthlyInsurance + association + firstPmi);
        loan = SolveLA(n, 0, rate, available);
        if (!(loan > 0))
            loan = 0;
        price = p == 0 ? loan : (1 + p) * loan;
        price = roundHalfEven(price / 1000) * 1000;
        down = price * p;
        loan = price - down;
        r.purchasePrice = shown(m.amount, price);
        r.loanAmount = shown(m.amount, loan);
        r.downPayment = shown(m.amount, down);
    } else if (!locks.price && locks.down) {
        price = in.purchasePrice;
        down = price * p;
        loan = price - down;
        r.downPayment = shown(m.amount, down);
        r.loanAmount = shown(m.amount, loan);
    } else if (!locks.down && locks.loan) {
        // Whether typed or last computed, the price stands as it is.
        price = in.purchasePrice;
        down = in.downPayment;
        loan = price - down;
        r.loanAmount = shown(m.amount, loan);
        percentFromDown();
    } else if (!locks.down) {
        loan = in.loanAmount;
        down = in.downPayment;
        price = loan + down;
        r.purchasePrice = shown(m.amount, price);
        percentFromDown();
    } else {
        loan = in.loanAmount;
        // A down payment of 100 % divides by zero here; the price field
        // refuses the result.
        price = p == 0 ? loan : loan / (1 - p);
        down = price * p;
        r.purchasePrice = shown(m.amount, price);
        r.downPayment = shown(m.amount, down);
    }

    const double pi = SolvePMT(n, loan, rate / 1200);
    const double pmi = premium * loan / 12;
    const double total = monthlyTax + monthlyInsurance + association + pmi + pi;
    r.pmi = shown(m.amount, pmi);
    r.monthlyPayment = shown(m.amount, total);
    r.pandI = shown(m.amount, pi);

    if (in.income == 0) {
        r.housingRatio = 0.0;
        r.debtRatio = 0.0;
    } else {
        r.housingRatio = shown(m.ratio, total / in.income * 100);
        r.debtRatio = shown(m.ratio, (total + in.debt) / in.income * 100);
    }

    r.originationFee = shown(m.panel, in.originationPoints * loan / 100);
    r.discountFee = shown(m.panel, in.discountPoints * loan / 100);

    const double closing = closingCostsTotal({*r.discountFee, *r.originationFee, in.fees, *r.pmi});
    r.closingCosts = shown(m.amount, closing);

    const PrepaidCounts& c = in.counts;
    r.prepaidPmi = shown(m.panel, c.pmiMonths * pmi);
    r.firstYearInsurance =
        shown(m.panel, monthlyInsurance > 0 ? c.firstYearMonths * monthlyInsurance : 0);
    r.prepaidInterest = shown(m.panel, rate / 100 * loan / 365 * c.interestDays);
    r.renewalInsurance =
        shown(m.panel, monthlyInsurance > 0 ? c.renewalMonths * monthlyInsurance : 0);
    r.prepaidTaxes = shown(m.panel, monthlyTax > 0 ? c.taxMonths * monthlyTax : 0);

    const double escrows = prepaidsTotal({*r.prepaidInterest, *r.prepaidPmi, *r.firstYearInsurance,
                                          *r.renewalInsurance, *r.prepaidTaxes});
    r.escrows = shown(m.amount, escrows);
    // The down payment as its field holds it, typed or just written.
    const double shownDown = r.downPayment.value_or(in.downPayment);
    r.cashRequired = shown(m.amount, (shownDown + closing + escrows) - in.fees[fee::SellerPaid]);
    r.premium = shown(m.rate, premium);
}

} // namespace

double DeterminePMIPremium(std::int32_t term, double loanToValue, const PmiRates& rates)
{
    const std::size_t base = term > 15 ? 0 : 4;
    if (loanToValue <= 80 || loanToValue > 97)
        return 0;
    if (loanToValue <= 85)
        return rates[base];
    if (loanToValue <= 90)
        return rates[base + 1];
    if (loanToValue <= 95)
        return rates[base + 2];
    return rates[base + 3];
}

ClosingCostsResults calcClosingCosts(const ClosingCostsInputs& in, const PmiRates& rates)
{
    ClosingCostsResults r;
    try {
        calculate(in, rates, r);
    } catch (const FloatingPointError& e) {
        r.fault = QString::fromUtf8(e.what());
    }
    return r;
}

double closingCostsTotal(const ClosingCostLines& l)
{
    const ClosingCostFees& f = l.fees;
    double closing = 0;
    for (double v :
         {l.discountFee, l.originationFee, f[fee::CreditReport], f[fee::Appraisal],
          f[fee::TaxService], f[fee::LendersInspection], f[fee::EscrowClosing], f[fee::TitleSearch],
          f[fee::TitleInsurance], f[fee::Recording], f[fee::Other], l.pmi})
        closing += v;
    return closing;
}

double prepaidsTotal(const PrepaidAmounts& a)
{
    double escrows = 0;
    for (double v : {a.interest, a.pmi, a.firstYearInsurance, a.renewalInsurance, a.taxes})
        escrows += v;
    return escrows;
}

double prepaidFinanceCharges(const AprFigures& f)
{
    double charges = 0;
    for (double v :
         {f.originationFee, f.discountFee, f.taxServiceFee, f.prepaidInterest, f.closingPmi})
        charges += v;
    return charges;
}

std::optional<double> annualPercentageRate(const AprFigures& f)
{
    const std::int32_t n = 12 * f.term;
    const double financed = f.loan - prepaidFinanceCharges(f);
    const double payment = f.pandI + f.monthlyPmi;
    if (n <= 0 || !(financed > 0) || !(payment > 0))
        return std::nullopt;
    try {
        const double rate = roundHalfEven(SolveIR(n, financed, 0, payment) * 1000) / 1000;
        // A zero-rate loan whose payment rounds down to the cent leaves a
        // hair of negative interest, which rounds to a negative zero.
        return rate == 0.0 ? 0.0 : rate;
    } catch (const FloatingPointError&) {
        return std::nullopt;
    }
}

QString aprText(std::optional<double> apr, const QLocale& loc)
{
    if (!apr)
        return {};
    QLocale grouped = effectiveLocale(loc);
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(*apr, 'f', 3) + QLatin1Char('%');
}

} // namespace pellatra
