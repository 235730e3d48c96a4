// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/PrepaymentModel.h"

#include <cmath>

#include "common/Mask.h"
#include "finance/FpCheck.h"
#include "finance/Lsc.h"
#include "finance/WholeNumber.h"

#include <utility>

namespace pellatra {

namespace {

// A figure as its field will hold it. A value with no finite form stops the
// calculation where the field would have refused it.
double shownAmount(double v)
{
    return maskRound(parseMask(QString::fromLatin1(masks::Amount)), checkedFinite(v));
}

double shownWhole(double v)
{
    return maskRound(parseMask(QString::fromLatin1(masks::Whole)), checkedFinite(v));
}

// The interest to date of a record, as its text shows it.
double interestToDate(const TPayment& p)
{
    return PaymentTextValue(PaymentTexts(p)[4]);
}

// The results with prepayment, from a schedule; totalPrincipalAndInterest
// is what that field holds, the figure the savings are taken from.
void resultsWithPrepayment(PrepaymentResults& r, const TMortgage& s, const PrepaymentInputs& in,
                           double totalPrincipalAndInterest)
{
    const double e = prepaymentMonthlyEscrow(in);
    const double newPayment = shownAmount(in.extraAmount + s.Payment());
    r.newPayment = newPayment;
    r.newTotalPayment = shownAmount(newPayment + e);

    // The payoff is the first payment that leaves nothing owing, or less
    // than its own extra; a schedule that never gets there ends at the term.
    if (!s.Payments().empty()) {
        double newTerm = in.term;
        for (const TPayment& record : s.Payments()) {
            const auto texts = PaymentTexts(record);
            const double balance = PaymentTextValue(texts[6]);
            if (!(balance > 0) || balance < PaymentTextValue(texts[5])) {
                newTerm = wholeFromText(texts[0]);
                break;
            }
        }
        r.newTerm = shownWhole(newTerm);
    }

    const double tn = interestToDate(s.payment(s.NumPayments()));
    r.totalInterestWithPrepayments = shownAmount(tn);
    const double newTotal = shownAmount(tn + in.amountBorrowed);
    r.totalInterestAndPrincipalWithPrepayments = newTotal;
    r.savings = shownAmount(totalPrincipalAndInterest - newTotal);
}

// The engine's terms for the loan of the fields.
struct ScheduleTerms {
    std::int32_t numPayments;
    double loanAmount;
    double annualRate;
};

ScheduleTerms scheduleTerms(const PrepaymentInputs& in)
{
    const double i = in.interestRate / 1200;
    return {in.term, in.amountBorrowed, i * 1200 / 100};
}

} // namespace

bool isScheduleOf(const TMortgage& s, const PrepaymentInputs& in)
{
    const ScheduleTerms t = scheduleTerms(in);
    return s.NumPayments() > 0 && s.NumPayments() == t.numPayments &&
           s.LoanAmount() == t.loanAmount && s.AnnualRate() == t.annualRate &&
           s.PaymentsPerYear() == 12;
}

double prepaymentOfPayments(double payment, double newPayment)
{
    const double extra = newPayment - payment;
    return extra > 0 ? std::round(extra * 100) / 100 : 0.0;
}

double prepaymentMonthlyEscrow(const PrepaymentInputs& in)
{
    return (in.insurance + in.pmi + in.propertyTaxes) / 12;
}

PrepaymentResults calculatePrepayment(const PrepaymentInputs& in)
{
    PrepaymentResults r;
    try {
        const double e = prepaymentMonthlyEscrow(in);
        const double i = in.interestRate / 1200;
        const double p0 = SolvePMT(in.term, in.amountBorrowed, i);
        r.payment = shownAmount(p0);
        r.totalPayment = shownAmount(p0 + e);
        if (in.term == 0)
            return r;

        // A new schedule drops any earlier prepayment.
        r.schedule.emplace();
        TMortgage& s = *r.schedule;
        const ScheduleTerms t = scheduleTerms(in);
        s.Initialize(t.numPayments, t.loanAmount, t.annualRate, 12);
        const double ti = interestToDate(s.payment(in.term));
        r.totalInterest = shownAmount(ti);
        const double total = shownAmount(ti + in.amountBorrowed);
        r.totalPrincipalAndInterest = total;

        s.SetExtraFrom(1, in.extraAmount);
        resultsWithPrepayment(r, s, in, total);
    } catch (...) {
        r.error = std::current_exception();
    }
    return r;
}

PrepaymentResults clearPrepayment(const PrepaymentInputs& in, const PrepaymentShown& shown,
                                  const TMortgage& schedule)
{
    PrepaymentResults r;
    if (!isScheduleOf(schedule, in)) {
        // No schedule of this loan to take the results from: every result
        // with prepayment goes to 0 alike, rather than some showing an
        // earlier loan's figures.
        r.newPayment = 0;
        r.newTotalPayment = 0;
        r.totalInterestWithPrepayments = 0;
        r.totalInterestAndPrincipalWithPrepayments = 0;
        r.newTerm = 0;
        r.savings = 0;
        r.extraAmount = 0;
        return r;
    }
    try {
        r.schedule = schedule;
        TMortgage& s = *r.schedule;
        s.ClearExtraPayments();
        resultsWithPrepayment(r, s, in, shown.totalPrincipalAndInterest);
        r.extraAmount = 0;
        // Both sides show the regular payment, whatever the prepayment
        // field held.
        r.newPayment = shown.payment;
        r.newTotalPayment = shown.totalPayment;
    } catch (...) {
        r.error = std::current_exception();
    }
    return r;
}

} // namespace pellatra
