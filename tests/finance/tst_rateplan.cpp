// SPDX-License-Identifier: GPL-3.0-or-later
// Rate plans: the published adjustable-rate and buydown figures, a 7/1, a
// 6-month-adjusting and a falling-index loan checked payment by payment
// against a naive schedule worked here, the caps and the floor along wild
// index paths, a fixed plan and a buydown's records against the
// amortization engine's, the summary and the worst case, the errors, and the
// payments the annual percentage rate counts.

#include "FinanceTest.h"

#include "finance/Apr.h"
#include "finance/FpError.h"
#include "finance/MortLib.h"
#include "finance/RatePlan.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace pellatra;
using financetest::cents;

namespace {

// The rate from a payment on, as worked out by hand for a row.
struct RateStep {
    std::int32_t from = 1;
    double rate = 0;
};
using RateSteps = std::vector<RateStep>;

struct Checkpoint {
    std::int32_t number = 0;
    double paymentRate = 0;
    double payment = 0;
    double balance = -1;  // negative: not checked
    double tolerance = 0; // for the balance and the payment
};
using Checkpoints = std::vector<Checkpoint>;

struct Summary {
    std::int32_t firstChange;
    std::int32_t laterInterval;
    double firstLimit;
    double laterLimit;
    double maximumRate;
    std::int32_t maximumRateFrom;
    double minimumRate;
    double initialPayment;
    double maximumPayment;
    std::int32_t maximumPaymentFrom;
};
using YearRanges = std::vector<RateAndPayment::YearRange>;

RateLoan loan(double amount, std::int32_t years)
{
    return {amount, 12 * years, {}};
}

RatePlan fixedPlan(double rate)
{
    RatePlan p;
    p.rate = rate;
    return p;
}

RatePlan armPlan(double initial, std::int32_t fixedMonths, std::int32_t interval, double index,
                 double margin, double initialCap, double periodicCap, double lifetimeCap,
                 IndexPath path = IndexPath::Unchanged)
{
    RatePlan p;
    p.kind = RatePlanKind::Adjustable;
    AdjustableTerms& t = p.adjustable;
    t.initialRate = initial;
    t.initialMonths = fixedMonths;
    t.intervalMonths = interval;
    t.index = index;
    t.margin = margin;
    t.initialCap = initialCap;
    t.periodicCap = periodicCap;
    t.lifetimeCap = lifetimeCap;
    t.path = path;
    return p;
}

// The 5/1 loan of the published example.
RatePlan fiveOne(IndexPath path = IndexPath::Unchanged)
{
    return armPlan(6.0, 60, 12, 4.0, 2.75, 2, 2, 5, path);
}

RatePlan buydownPlan(double noteRate, std::vector<double> reductions, bool inTerms = false)
{
    RatePlan p;
    p.kind = RatePlanKind::Buydown;
    p.rate = noteRate;
    p.buydown.reductions = std::move(reductions);
    p.buydown.inLoanTerms = inTerms;
    return p;
}

RatePlan withTyped(RatePlan p, std::vector<double> index)
{
    p.adjustable.path = IndexPath::Typed;
    p.adjustable.typedIndex = std::move(index);
    return p;
}

RatePlan withFloor(RatePlan p, double floor)
{
    p.adjustable.floor = floor;
    return p;
}

struct NaiveRow {
    double rate;
    double payment;
    double balance;
};

// The schedule worked the long way: the closed-form level payment over the
// months left whenever the rate steps, interest to the nearest cent.
std::vector<NaiveRow> naiveSchedule(double amount, std::int32_t n, const RateSteps& steps)
{
    std::vector<NaiveRow> rows;
    double balance = amount;
    double rate = -1;
    double payment = 0;
    std::size_t step = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        while (step + 1 < steps.size() && steps[step + 1].from <= k)
            ++step;
        if (steps[step].rate != rate) {
            rate = steps[step].rate;
            const double i = rate / 1200;
            const std::int32_t left = n - k + 1;
            payment = std::llround(balance * i / (1 - std::pow(1 + i, -left)) * 100) / 100.0;
        }
        const double interest = std::llround(balance * rate / 1200 * 100) / 100.0;
        const double principal = std::min(payment - interest, balance);
        balance -= principal;
        rows.push_back({rate, principal + interest, balance});
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(RateLoan)
Q_DECLARE_METATYPE(RatePlan)
Q_DECLARE_METATYPE(IndexPath)
Q_DECLARE_METATYPE(RateSteps)
Q_DECLARE_METATYPE(Checkpoints)
Q_DECLARE_METATYPE(Summary)
Q_DECLARE_METATYPE(YearRanges)
Q_DECLARE_METATYPE(RatePlanError)

class TestRatePlan : public QObject {
    Q_OBJECT

private slots:
    void publishedFigures_data();
    void publishedFigures();
    void againstNaiveSchedule_data();
    void againstNaiveSchedule();
    void capsAndFloor_data();
    void capsAndFloor();
    void fullyIndexedRounding_data();
    void fullyIndexedRounding();
    void fixedMatchesEngine_data();
    void fixedMatchesEngine();
    void buydown_data();
    void buydown();
    void summary_data();
    void summary();
    void errors_data();
    void errors();
    void nonFiniteInput();
    void aprPayments_data();
    void aprPayments();
};

void TestRatePlan::publishedFigures_data()
{
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<IndexPath>("path");
    QTest::addColumn<Checkpoints>("checkpoints");

    QTest::newRow("5/1, index unchanged") << fiveOne() << IndexPath::Unchanged
                                          << Checkpoints{{1, 6.0, 1798.65},
                                                         {60, 6.0, 1798.65, 279163.14, 1.00},
                                                         {61, 6.75, 1928.77},
                                                         {360, 6.75, 1928.77}};
    QTest::newRow("5/1, worst case") << fiveOne() << IndexPath::Rising
                                     << Checkpoints{{60, 6.0, 1798.65, 279163.14, 1.00},
                                                    {61, 8.0, 2154.63},
                                                    {72, 8.0, 2154.63},
                                                    {73, 10.0, 2527.48, -1, 0.05},
                                                    {85, 11.0, 2717.83, -1, 0.05},
                                                    {360, 11.0, 2717.83, -1, 0.05}};
    QTest::newRow("5/1 typed as the worst case never passes the lifetime cap")
        << withTyped(fiveOne(), {9, 12, 20}) << IndexPath::Typed
        << Checkpoints{{61, 8.0, 2154.63}, {73, 10.0, 2527.48, -1, 0.05}, {97, 11.0, 2717.83}};
    QTest::newRow("2-1 buydown") << buydownPlan(6.5, {2, 1}) << IndexPath::Unchanged
                                 << Checkpoints{{1, 4.5, 1520.06},  {12, 4.5, 1520.06},
                                                {13, 5.5, 1703.37}, {24, 5.5, 1703.37},
                                                {25, 6.5, 1896.20}, {359, 6.5, 1896.20}};
}

void TestRatePlan::publishedFigures()
{
    QFETCH(RatePlan, plan);
    QFETCH(IndexPath, path);
    QFETCH(Checkpoints, checkpoints);
    const RateSchedule s = rateSchedule(loan(300000, 30), plan, path);
    QCOMPARE(s.payments.size(), std::size_t(360));
    for (const Checkpoint& c : checkpoints) {
        const RatePayment& p = s.payments.at(static_cast<std::size_t>(c.number - 1));
        QCOMPARE(p.record.Number, c.number);
        QCOMPARE(p.paymentRate, c.paymentRate);
        COMPARE_NEAR(p.payment, c.payment, c.tolerance + 0.001);
        if (c.balance >= 0)
            COMPARE_NEAR(p.record.Balance, c.balance, c.tolerance);
    }
}

void TestRatePlan::againstNaiveSchedule_data()
{
    QTest::addColumn<RateLoan>("loan");
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<IndexPath>("path");
    QTest::addColumn<RateSteps>("steps");

    QTest::newRow("5/1 worst case") << loan(300000, 30) << fiveOne() << IndexPath::Rising
                                    << RateSteps{{1, 6.0}, {61, 8.0}, {73, 10.0}, {85, 11.0}};
    // 3.20 + 2.25 = 5.45 rounds back to the initial 5.5 %, so nothing
    // changes at 85; 6.35 rounds to 6.375; the fall to 4.25 stops at the
    // periodic cap, the next at the fully indexed 2.75 above the floor.
    QTest::newRow("7/1, typed index")
        << loan(250000, 30)
        << withTyped(armPlan(5.5, 84, 12, 3.2, 2.25, 2, 2, 5), {3.2, 4.1, 2.0, 0.5})
        << IndexPath::Typed << RateSteps{{1, 5.5}, {97, 6.375}, {109, 4.375}, {121, 2.75}};
    QTest::newRow("7/1, worst case with a 5 point first change")
        << loan(250000, 30) << armPlan(5.5, 84, 12, 3.2, 2.25, 5, 2, 5) << IndexPath::Rising
        << RateSteps{{1, 5.5}, {85, 10.5}};
    QTest::newRow("5/6 month, index unchanged: 7.05 taken as 7")
        << loan(400000, 30) << armPlan(6.25, 60, 6, 4.3, 2.75, 2, 1, 5) << IndexPath::Unchanged
        << RateSteps{{1, 6.25}, {61, 7.0}};
    QTest::newRow("5/6 month, worst case")
        << loan(400000, 30) << armPlan(6.25, 60, 6, 4.3, 2.75, 2, 1, 5) << IndexPath::Rising
        << RateSteps{{1, 6.25}, {61, 8.25}, {67, 9.25}, {73, 10.25}, {79, 11.25}};
    QTest::newRow("initial period beyond the term never changes")
        << loan(100000, 10)
        << armPlan(5, std::numeric_limits<std::int32_t>::max(), 12, 4, 2.75, 2, 2, 5)
        << IndexPath::Rising << RateSteps{{1, 5.0}};
    QTest::newRow("3/1 falling to a floor of 4 over 25 years")
        << loan(200000, 25) << withFloor(armPlan(7, 36, 12, 1, 3, 2, 2, 6), 4) << IndexPath::Falling
        << RateSteps{{1, 7.0}, {37, 5.0}, {49, 4.0}};
}

void TestRatePlan::againstNaiveSchedule()
{
    QFETCH(RateLoan, loan);
    QFETCH(RatePlan, plan);
    QFETCH(IndexPath, path);
    QFETCH(RateSteps, steps);
    const RateSchedule s = rateSchedule(loan, plan, path);
    const std::vector<NaiveRow> naive = naiveSchedule(loan.amount, loan.numPayments, steps);
    QCOMPARE(s.payments.size(), naive.size());
    for (std::size_t k = 0; k < naive.size(); ++k) {
        const RatePayment& p = s.payments[k];
        const NaiveRow& n = naive[k];
        if (p.paymentRate != n.rate || cents(p.payment) != cents(n.payment) ||
            cents(p.record.Balance) != cents(n.balance))
            QFAIL(qPrintable(QStringLiteral("payment %1: %2 % %3 balance %4, worked %5 % %6 "
                                            "balance %7")
                                 .arg(k + 1)
                                 .arg(p.paymentRate)
                                 .arg(p.payment, 0, 'f', 2)
                                 .arg(p.record.Balance, 0, 'f', 2)
                                 .arg(n.rate)
                                 .arg(n.payment, 0, 'f', 2)
                                 .arg(n.balance, 0, 'f', 2)));
    }
    // A change is listed where the rate steps and nowhere else.
    QCOMPARE(s.changes.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        QCOMPARE(s.changes[k].number, steps[k].from);
        QCOMPARE(s.changes[k].paymentRate, steps[k].rate);
    }
}

void TestRatePlan::capsAndFloor_data()
{
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<double>("finalRate");

    const RatePlan arm = armPlan(6.0, 60, 12, 4.0, 2.75, 2, 1, 5);
    QTest::newRow("falling index stops at the margin") << withTyped(arm, {3, 1, 0, -1, -2}) << 2.75;
    QTest::newRow("falling index stops at a typed floor")
        << withFloor(withTyped(arm, {3, 1, 0, -1, -2}), 3.5) << 3.5;
    QTest::newRow("each step within the periodic cap, the top within the lifetime cap")
        << withTyped(arm, {15, 15, 15, 15, 15, 15, 15}) << 11.0;
    QTest::newRow("swinging index") << withTyped(arm, {10, -5, 10, -5, 10, -5, 10, -5}) << 2.75;
    QTest::newRow("a first cap below the later ones")
        << withTyped(armPlan(6.0, 60, 12, 4.0, 2.75, 1, 2, 5), {15}) << 11.0;
    QTest::newRow("no caps at all hold the rate")
        << withTyped(armPlan(6.0, 60, 12, 4.0, 2.75, 0, 0, 0), {15}) << 6.0;
}

void TestRatePlan::capsAndFloor()
{
    QFETCH(RatePlan, plan);
    QFETCH(double, finalRate);
    const AdjustableTerms& t = plan.adjustable;
    const RateSchedule s = rateSchedule(loan(300000, 30), plan);
    double previous = t.initialRate;
    for (const RatePayment& p : s.payments) {
        const std::int32_t k = p.record.Number;
        const bool first = k == t.initialMonths + 1;
        const double cap = first ? t.initialCap : t.periodicCap;
        QVERIFY2(std::fabs(p.rate - previous) <= cap + 1e-9, qPrintable(QString::number(k)));
        if (p.rate != previous)
            QVERIFY2(k > t.initialMonths && (k - t.initialMonths - 1) % t.intervalMonths == 0,
                     qPrintable(QString::number(k)));
        QVERIFY(p.rate <= rateCeiling(t));
        if (k > t.initialMonths)
            QVERIFY(p.rate >= rateFloor(t));
        previous = p.rate;
    }
    QCOMPARE(s.payments.back().rate, finalRate);
}

void TestRatePlan::fullyIndexedRounding_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("rounded");

    QTest::newRow("already an eighth") << 4.0 << 2.75 << 6.75 << 6.75;
    QTest::newRow("down to the eighth below") << 3.3 << 2.75 << 6.05 << 6.0;
    QTest::newRow("up to the eighth above") << 3.32 << 2.75 << 6.07 << 6.125;
    QTest::newRow("half an eighth goes up") << 3.3125 << 2.75 << 6.0625 << 6.125;
    QTest::newRow("below zero") << -0.5 << 0.3 << -0.2 << -0.25;
}

void TestRatePlan::fullyIndexedRounding()
{
    QFETCH(double, index);
    QFETCH(double, margin);
    QFETCH(double, exact);
    QFETCH(double, rounded);
    const FullyIndexedRate r = fullyIndexedRate(index, margin);
    QCOMPARE(r.exact, exact);
    QCOMPARE(r.rounded, rounded);
    COMPARE_NEAR(r.rounding(), rounded - exact, 1e-12);
}

void TestRatePlan::fixedMatchesEngine_data()
{
    QTest::addColumn<RateLoan>("loan");
    QTest::addColumn<double>("rate");

    QTest::newRow("30 years at 6.5 %") << loan(300000, 30) << 6.5;
    QTest::newRow("15 years at 8.75 %") << loan(123456.78, 15) << 8.75;
    QTest::newRow("no interest") << loan(10000, 3) << 0.0;
    QTest::newRow("one payment") << RateLoan{5000, 1, {}} << 7.0;
    QTest::newRow("extra principal paying off early")
        << RateLoan{100000, 120, {0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 90000}} << 5.0;
}

void TestRatePlan::fixedMatchesEngine()
{
    QFETCH(RateLoan, loan);
    QFETCH(double, rate);
    TMortgage engine;
    engine.Initialize(loan.numPayments, loan.amount, rate / 100, 12);
    for (std::size_t k = 0; k < loan.extraPrincipal.size(); ++k)
        if (loan.extraPrincipal[k] != 0)
            QVERIFY(
                engine.SetExtraPayment(static_cast<std::int32_t>(k + 1), loan.extraPrincipal[k]));

    const RateSchedule s = rateSchedule(loan, fixedPlan(rate));
    QCOMPARE(s.payments.size(), engine.Payments().size());
    for (std::size_t k = 0; k < s.payments.size(); ++k) {
        QCOMPARE(s.payments[k].record, engine.Payments()[k]);
        QCOMPARE(s.payments[k].rate, rate);
        QCOMPARE(s.payments[k].subsidy, 0.0);
    }
    QCOMPARE(s.changes.size(), std::size_t(1));
    QCOMPARE(s.changes.front().payment, engine.Payment());
}

void TestRatePlan::buydown_data()
{
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<QList<double>>("yearPayments"); // year 1, 2, ... then the note payment
    QTest::addColumn<double>("subsidy");

    QTest::newRow("2-1") << buydownPlan(6.5, buydownReductions(BuydownPreset::TwoOne))
                         << QList<double>{1520.06, 1703.37, 1896.20} << 6827.64;
    QTest::newRow("3-2-1") << buydownPlan(6.5, buydownReductions(BuydownPreset::ThreeTwoOne))
                           << QList<double>{1347.13, 1520.06, 1703.37, 1896.20} << 13416.48;
    QTest::newRow("1-0") << buydownPlan(6.5, buydownReductions(BuydownPreset::OneZero))
                         << QList<double>{1703.37, 1896.20} << 2313.96;
    QTest::newRow("typed, a year without reduction between")
        << buydownPlan(6.5, {1, 0, 1}) << QList<double>{1703.37, 1896.20, 1703.37, 1896.20}
        << 4627.92;
}

void TestRatePlan::buydown()
{
    QFETCH(RatePlan, plan);
    QFETCH(QList<double>, yearPayments);
    QFETCH(double, subsidy);
    const RateLoan terms = loan(300000, 30);
    const RateSchedule s = rateSchedule(terms, plan);
    const RateSchedule note = rateSchedule(terms, fixedPlan(plan.rate));
    QCOMPARE(s.payments.size(), note.payments.size());
    double sum = 0;
    for (std::size_t k = 0; k < s.payments.size(); ++k) {
        const RatePayment& p = s.payments[k];
        // The loan runs at the note rate whatever the borrower pays; the
        // buydown makes up the difference.
        QCOMPARE(p.record, note.payments[k].record);
        QCOMPARE(p.rate, plan.rate);
        const qsizetype year = std::min<qsizetype>(qsizetype(k / 12), yearPayments.size() - 1);
        if (k + 1 < s.payments.size())
            QCOMPARE(cents(p.payment), cents(yearPayments[year]));
        QCOMPARE(cents(p.payment + p.subsidy), cents(note.payments[k].payment));
        sum += p.subsidy;
    }
    QCOMPARE(cents(s.subsidy), cents(subsidy));
    QCOMPARE(cents(sum), cents(subsidy));
}

void TestRatePlan::summary_data()
{
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<Summary>("figures");
    QTest::addColumn<YearRanges>("years");
    QTest::addColumn<double>("expectedRate61");
    QTest::addColumn<double>("worstRate61");

    // Year 6 of the 5/1 runs from 4 % (two points down) to 8 % (two up).
    QTest::newRow("5/1") << fiveOne() << Summary{61, 12, 2, 2, 11, 85, 2.75, 1798.65, 2717.83, 85}
                         << YearRanges{{1, 1798.65, 1798.65},
                                       {6, 1473.53, 2154.63},
                                       {7, 1293.69, 2527.48},
                                       {30, 1293.69, 2717.83}}
                         << 6.75 << 8.0;
    QTest::newRow("2-1 buydown") << buydownPlan(6.5, {2, 1})
                                 << Summary{13, 12, 0, 0, 6.5, 25, 4.5, 1520.06, 1896.20, 25}
                                 << YearRanges{{1, 1520.06, 1520.06},
                                               {2, 1703.37, 1703.37},
                                               {3, 1896.20, 1896.20}}
                                 << 6.5 << 6.5;
    QTest::newRow("1-0 buydown: one change, none after")
        << buydownPlan(6.5, {1}) << Summary{13, 0, 0, 0, 6.5, 13, 5.5, 1703.37, 1896.20, 13}
        << YearRanges{{1, 1703.37, 1703.37}} << 6.5 << 6.5;
    QTest::newRow("fixed") << fixedPlan(6.5)
                           << Summary{0, 0, 0, 0, 6.5, 1, 6.5, 1896.20, 1896.20, 1}
                           << YearRanges{{30, 1896.20, 1896.20}} << 6.5 << 6.5;
}

void TestRatePlan::summary()
{
    QFETCH(RatePlan, plan);
    QFETCH(Summary, figures);
    QFETCH(YearRanges, years);
    QFETCH(double, expectedRate61);
    QFETCH(double, worstRate61);
    const RateCases c = rateCases(loan(300000, 30), plan);
    QCOMPARE(c.expected.payments.at(60).paymentRate, expectedRate61);
    QCOMPARE(c.worst.payments.at(60).paymentRate, worstRate61);

    const RateAndPayment& r = c.summary;
    QCOMPARE(r.firstChange, figures.firstChange);
    QCOMPARE(r.laterInterval, figures.laterInterval);
    QCOMPARE(r.firstChangeLimit, figures.firstLimit);
    QCOMPARE(r.laterChangeLimit, figures.laterLimit);
    QCOMPARE(r.maximumRate, figures.maximumRate);
    QCOMPARE(r.maximumRateFrom, figures.maximumRateFrom);
    QCOMPARE(r.minimumRate, figures.minimumRate);
    QCOMPARE(cents(r.initialPayment), cents(figures.initialPayment));
    QCOMPARE(cents(r.maximumPayment), cents(figures.maximumPayment));
    QCOMPARE(r.maximumPaymentFrom, figures.maximumPaymentFrom);

    QCOMPARE(r.paymentByYear.size(), std::size_t(30));
    for (const RateAndPayment::YearRange& y : r.paymentByYear)
        QVERIFY(y.lowest <= y.highest);
    for (const RateAndPayment::YearRange& want : years) {
        const RateAndPayment::YearRange& y = r.paymentByYear.at(std::size_t(want.year - 1));
        QCOMPARE(y.year, want.year);
        QCOMPARE(cents(y.lowest), cents(want.lowest));
        QCOMPARE(cents(y.highest), cents(want.highest));
    }
}

void TestRatePlan::errors_data()
{
    QTest::addColumn<RateLoan>("loan");
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<RatePlanError>("error");

    const RateLoan ok = loan(300000, 30);
    RatePlan arm = fiveOne();
    QTest::newRow("no amount") << loan(0, 30) << arm << RatePlanError::AmountNotPositive;
    QTest::newRow("no payment") << RateLoan{300000, 0, {}} << arm << RatePlanError::TermNotPositive;
    arm.adjustable.initialRate = -1;
    QTest::newRow("rate below zero") << ok << arm << RatePlanError::RateNegative;
    QTest::newRow("floor below zero")
        << ok << withFloor(fiveOne(), -0.5) << RatePlanError::RateNegative;
    arm = fiveOne();
    arm.adjustable.initialMonths = 0;
    QTest::newRow("no initial period") << ok << arm << RatePlanError::InitialPeriodInvalid;
    arm = fiveOne();
    arm.adjustable.intervalMonths = 0;
    QTest::newRow("no interval") << ok << arm << RatePlanError::IntervalInvalid;
    arm = fiveOne();
    arm.adjustable.periodicCap = -1;
    QTest::newRow("cap below zero") << ok << arm << RatePlanError::CapNegative;
    QTest::newRow("floor above the lifetime cap")
        << ok << withFloor(fiveOne(), 11.125) << RatePlanError::FloorAboveMaximum;
    QTest::newRow("buydown of no year")
        << ok << buydownPlan(6.5, {}) << RatePlanError::NoReductions;
    QTest::newRow("reduction past the note rate")
        << ok << buydownPlan(2, {3, 2, 1}) << RatePlanError::ReductionInvalid;
    QTest::newRow("reduction below zero")
        << ok << buydownPlan(6.5, {2, -1}) << RatePlanError::ReductionInvalid;
    QTest::newRow("buydown outlasting the loan")
        << RateLoan{50000, 24, {}} << buydownPlan(6.5, {3, 2, 1})
        << RatePlanError::BuydownLongerThanTerm;
}

void TestRatePlan::errors()
{
    QFETCH(RateLoan, loan);
    QFETCH(RatePlan, plan);
    QFETCH(RatePlanError, error);
    QCOMPARE(ratePlanProblem(loan, plan), std::optional<RatePlanError>(error));
    try {
        rateSchedule(loan, plan);
        QFAIL("no exception");
    } catch (const RatePlanException& e) {
        QCOMPARE(e.code(), error);
        QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(ratePlanErrorText(error)));
    }
}

void TestRatePlan::nonFiniteInput()
{
    RatePlan arm = fiveOne();
    arm.adjustable.margin = std::numeric_limits<double>::infinity();
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, rateSchedule(loan(300000, 30), arm));
    arm = withTyped(fiveOne(), {4, std::numeric_limits<double>::quiet_NaN()});
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, rateSchedule(loan(300000, 30), arm));
}

void TestRatePlan::aprPayments_data()
{
    QTest::addColumn<RatePlan>("plan");
    QTest::addColumn<double>("advance");
    QTest::addColumn<double>("apr");

    // The index is known at closing: whatever path the page shows, the rate
    // counted after the first change is today's 6.75 %.
    QTest::newRow("5/1") << fiveOne() << 300000.0 << 6.453;
    QTest::newRow("5/1 shown at its worst") << fiveOne(IndexPath::Rising) << 300000.0 << 6.453;
    QTest::newRow("5/1 with 1 % in finance charges") << fiveOne() << 297000.0 << 6.548;
    QTest::newRow("2-1 buydown in the loan's terms")
        << buydownPlan(6.5, {2, 1}, true) << 300000.0 << 6.296;
    QTest::newRow("2-1 buydown outside them") << buydownPlan(6.5, {2, 1}) << 300000.0 << 6.5;
    QTest::newRow("fixed") << fixedPlan(6.5) << 300000.0 << 6.5;
}

void TestRatePlan::aprPayments()
{
    QFETCH(RatePlan, plan);
    QFETCH(double, advance);
    QFETCH(double, apr);
    RateLoan terms = loan(300000, 30);
    terms.extraPrincipal = {0, 10000}; // the borrower's choice, no term of the loan
    const std::vector<double> payments = pellatra::aprPayments(terms, plan);
    QCOMPARE(payments.size(), std::size_t(360));
    AprStream stream;
    stream.advance = advance;
    stream.runs = paymentRuns(payments);
    const std::optional<double> rate = actuarialRate(stream);
    QVERIFY(rate);
    COMPARE_NEAR(*rate, apr, 0.0005);

    // The last payment clears the balance: the payments repay the amount
    // with the schedule's interest.
    const RateSchedule s = rateSchedule(loan(300000, 30), plan, IndexPath::Unchanged);
    double paid = 0;
    for (double p : payments)
        paid += p;
    double subsidy = plan.buydown.inLoanTerms ? s.subsidy : 0.0;
    QCOMPARE(cents(paid), cents(300000 + s.payments.back().record.InterestToDate - subsidy));
}

QTEST_APPLESS_MAIN(TestRatePlan)
#include "tst_rateplan.moc"
