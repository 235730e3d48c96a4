// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/QuickCalcModel.h"

#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "finance/WholeNumber.h"

#include <cstdint>
#include <stdexcept>

namespace pellatra {

namespace {

// A figure as the field with that picture shows it. The field refuses an
// infinity or a NaN, and so does this, before anything is stored.
double shown(const char* picture, double v)
{
    return maskRound(parseMask(QString::fromLatin1(picture)), checkedFinite(v));
}

// The term field holds a 16-bit whole number; a count beyond it is no
// answer, however the equation came out.
double shownTerm(std::int32_t n)
{
    if (n < kWholeFieldMin || n > kWholeFieldMax)
        throw ConversionError(
            QStringLiteral("'%1' is not a valid 16-bit whole number").arg(n).toStdString());
    return shown(masks::Whole, n);
}

double solvedValue(QuickCalcVariable which, const QuickCalcInputs& in)
{
    switch (which) {
    case QuickCalcVariable::LA: {
        const double r = in.interestRate;
        const std::int32_t n = wholeFromFloat(in.numberOfPayments);
        const double p = in.payment;
        const double raw = r == 0 ? n * p : SolveLA(n, 0, r, p);
        // Round(raw + 0.5): any amount with cents goes up to the next whole
        // dollar, halves to even as Round always does.
        return shown(masks::Amount, static_cast<double>(roundToWhole(raw + 0.5)));
    }
    case QuickCalcVariable::IR: {
        const std::int32_t n = wholeFromFloat(in.numberOfPayments);
        return shown(masks::Rate, SolveIR(n, in.loanAmount, 0, in.payment));
    }
    case QuickCalcVariable::PMT: {
        const double l = in.loanAmount;
        const double r = in.interestRate;
        const std::int32_t n = roundToWhole(in.numberOfPayments);
        // A zero term at a zero rate divides by zero, which the field
        // refuses.
        return shown(masks::Amount, r == 0 ? l / n : SolvePMT(n, l, r / 1200));
    }
    case QuickCalcVariable::N: {
        const double l = in.loanAmount;
        const double p = in.payment;
        const double r = in.interestRate;
        const double raw = r == 0 ? checkedFinite(l / p) : SolveN(l, p, r);
        return shownTerm(roundToWhole(raw));
    }
    case QuickCalcVariable::None:
        break;
    }
    return 0;
}

} // namespace

QString quickCalcFailureText()
{
    return QStringLiteral("Cannot calculate using the values you entered.  Please try again.");
}

QuickCalcResults solveQuickCalc(QuickCalcVariable which, const QuickCalcInputs& in)
{
    QuickCalcResults out;
    try {
        out.solved = solvedValue(which, in);
    } catch (const std::exception&) {
        // Whatever went wrong, the user hears the same: these four figures
        // have no answer.
        out.solved = 0;
        out.message = quickCalcFailureText();
    }
    return out;
}

QuickCalcMpiResults calcMonthlyPayment(QuickCalcMpiLeft left, const QuickCalcMpiInputs& in)
{
    QuickCalcMpiResults out;
    const double p = in.salesPrice;
    if (p == 0) {
        out.downPaymentPercent = 0;
        out.downPaymentSum = 0;
        out.loanAmount = 0;
        out.payment = 0;
        return out;
    }
    try {
        double sum = in.downPaymentSum;
        if (left == QuickCalcMpiLeft::DownPaymentSum)
            out.downPaymentPercent = shown(masks::Rate, sum / p * 100);
        if (left == QuickCalcMpiLeft::DownPaymentPercent) {
            // The loan is the price less the amount as its field shows it.
            sum = shown(masks::Amount, in.downPaymentPercent / 100 * p);
            out.downPaymentSum = sum;
        }
        const double loan = p - sum;
        out.loanAmount = shown(masks::Amount, loan);
        const double r = in.interestRate;
        const std::int32_t n = wholeFromFloat(in.termInMonths);
        double payment = 0;
        if (n == 0)
            payment = 0;
        else if (r == 0)
            payment = loan / n;
        else
            payment = SolvePMT(n, loan, r / 1200);
        out.payment = shown(masks::Amount, payment);
    } catch (...) {
        out.error = std::current_exception();
    }
    return out;
}

} // namespace pellatra
