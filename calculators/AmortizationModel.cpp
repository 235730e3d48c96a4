// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/AmortizationModel.h"

#include "common/Mask.h"
#include "common/TextForms.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace pellatra {

namespace {

// The copy a step works on reports through its results, never through the
// callbacks of the engine it was copied from.
TMortgage workingCopy(const TMortgage& schedule)
{
    TMortgage copy = schedule;
    copy.onMessage = nullptr;
    copy.onExtraPanelRepaint = nullptr;
    return copy;
}

} // namespace

AmortizationResults amortizationResults(TMortgage schedule)
{
    AmortizationResults r;
    r.payment = maskRound(parseMask(QString::fromLatin1(masks::Amount7)), schedule.Payment());

    // What is kept per row is what its texts are made of: a schedule of
    // 32,767 payments would otherwise cost some 200,000 currency texts on
    // every fill, most of which nobody scrolls to.
    r.rows.reserve(schedule.Payments().size());
    // The values are those the engine's texts read back as, taken without
    // writing the texts.
    for (const TPayment& p : schedule.Payments()) {
        AmortizationRow row;
        const double amounts[] = {p.Principal,      p.Interest,       p.PrincipalToDate,
                                  p.InterestToDate, p.ExtraPrincipal, p.Balance};
        static_assert(std::size(amounts) == std::tuple_size_v<decltype(row.money)>);
        for (std::size_t k = 0; k < row.money.size(); ++k)
            row.money[k] = PaymentMoneyValue(amounts[k]);
        // Principal and balance both zero: the loan was paid off before.
        if (row[AmortizationMoney::Principal] == 0.0 && row[AmortizationMoney::Balance] == 0.0)
            break;
        row.number = QString::number(p.Number).rightJustified(5, QLatin1Char(' '));
        r.rows.push_back(std::move(row));
    }
    r.schedule = std::move(schedule);
    return r;
}

AmortizationResults calculateAmortization(const AmortizationInputs& in)
{
    TMortgage schedule;
    schedule.Initialize(in.numPayments, in.loanAmount, in.interestRate / 100, 12);
    AmortizationResults r = amortizationResults(std::move(schedule));
    // A negative term is no schedule at all. The page is left with an empty
    // one rather than none, so that it stays usable.
    if (in.numPayments < 0)
        r.error = std::make_exception_ptr(
            std::invalid_argument("The number of payments cannot be negative"));
    return r;
}

AmortizationResults recalculateWithExtra(const TMortgage& schedule, const ExtraPaymentInputs& extra)
{
    TMortgage s = workingCopy(schedule);
    bool stored = true;
    switch (extra.choice) {
    case ExtraChoice::OnePayment:
        stored = s.SetExtraPayment(extra.fromPayment, extra.amount);
        break;
    case ExtraChoice::RangeOfPayments:
        // A range running past the schedule is refused whole, so the grid
        // never shows extras that its principal and balance do not contain.
        stored = s.SetExtraRange(extra.fromPayment, extra.toPayment, extra.amount);
        break;
    case ExtraChoice::AllPayments:
        s.SetExtraFrom(1, extra.amount);
        break;
    }
    AmortizationResults r = amortizationResults(std::move(s));
    if (!stored)
        r.message = QString::fromLatin1(kExtraPaymentsMessage);
    return r;
}

AmortizationResults removeExtraPayments(const TMortgage& schedule)
{
    TMortgage s = workingCopy(schedule);
    s.ClearExtraPayments();
    return amortizationResults(std::move(s));
}

namespace {

double cents(double v)
{
    return std::round(v * 100) / 100;
}

double& money(AmortizationRow& row, AmortizationMoney m)
{
    return row.money[static_cast<std::size_t>(m)];
}

} // namespace

void applyScheduleOptions(std::vector<AmortizationRow>& rows, const ScheduleOptions& options)
{
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k].date = options.firstPayment.isValid()
                           ? options.firstPayment.addMonths(static_cast<int>(k))
                           : QDate();
    if (!options.adjustLastPayment || rows.empty())
        return;
    // A negative balance (an overpaid loan) shrinks the last principal the
    // same way a positive one grows it.
    AmortizationRow& last = rows.back();
    const double left = last[AmortizationMoney::Balance];
    using M = AmortizationMoney;
    money(last, M::Principal) = cents(last[M::Principal] + left);
    money(last, M::PrincipalToDate) = cents(last[M::PrincipalToDate] + left);
    money(last, M::Balance) = 0;
}

std::vector<AmortizationRow> yearlyRows(const std::vector<AmortizationRow>& rows)
{
    using M = AmortizationMoney;
    std::vector<AmortizationRow> years;
    int current = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const AmortizationRow& r = rows[k];
        const int year = r.date.isValid() ? r.date.year() : static_cast<int>(k / 12) + 1;
        if (years.empty() || year != current) {
            current = year;
            AmortizationRow y;
            y.number = r.date.isValid() ? QString::number(year)
                                        : QString::number(year).rightJustified(5, QLatin1Char(' '));
            years.push_back(std::move(y));
        }
        AmortizationRow& y = years.back();
        for (M m : {M::Principal, M::Interest, M::ExtraPrincipal})
            money(y, m) = cents(y[m] + r[m]);
        for (M m : {M::PrincipalToDate, M::InterestToDate, M::Balance})
            money(y, m) = r[m];
        y.date = r.date;
    }
    return years;
}

AmortizationRow scheduleTotals(const std::vector<AmortizationRow>& rows)
{
    using M = AmortizationMoney;
    AmortizationRow t;
    t.number = QStringLiteral("Total");
    for (const AmortizationRow& r : rows)
        for (M m : {M::Principal, M::Interest, M::ExtraPrincipal})
            money(t, m) = cents(t[m] + r[m]);
    return t;
}

QString amortizationCellText(const AmortizationRow& row, int col, const QLocale& loc)
{
    if (col == 0)
        return row.number;
    if (col < 0 || col >= kAmortizationColumnCount)
        return {};
    return currencyText(row.money[static_cast<std::size_t>(col) - 1], loc, 2);
}

std::vector<ExtraPaymentRun> extraPaymentRuns(const TMortgage& schedule)
{
    std::vector<ExtraPaymentRun> runs;
    for (const TPayment& p : schedule.Payments()) {
        if (p.ExtraPrincipal == 0)
            continue;
        if (!runs.empty() && runs.back().last == p.Number - 1 &&
            runs.back().amount == p.ExtraPrincipal)
            runs.back().last = p.Number;
        else
            runs.push_back({p.Number, p.Number, p.ExtraPrincipal});
    }
    return runs;
}

AmortizationResults withExtraPaymentRuns(const TMortgage& schedule,
                                         const std::vector<ExtraPaymentRun>& runs)
{
    TMortgage s = schedule;
    for (std::int32_t k = 1; k <= s.NumPayments(); ++k)
        s.StoreExtraPrincipal(k, 0);
    for (const ExtraPaymentRun& r : runs)
        for (std::int32_t k = r.first; k <= r.last; ++k)
            s.StoreExtraPrincipal(k, r.amount);
    s.Recalculate();
    return amortizationResults(std::move(s));
}

} // namespace pellatra
