// SPDX-License-Identifier: GPL-3.0-or-later
// The Refinancing Calculator without a window: the two loans compared up to
// the sale, the sums of the itemized closing costs, the break-even month and
// where an error stops the calculation.

#include "calculators/RefinanceModel.h"
#include "finance/FpError.h"

#include <QtTest>

using namespace pellatra;

namespace {

using Values = QList<double>;
using F = RefinanceField;

// The entry fields in Tab order, the order of the input columns: old
// balance, term, rate, payments made; new balance, term, rate, closing
// costs; months until sale.
const F kInputs[] = {F::OldLoan,         F::OldTerm,      F::OldInterestRate,
                     F::OldPaymentsMade, F::NewLoan,      F::NewTerm,
                     F::NewInterestRate, F::ClosingCosts, F::MonthsUntilSell};

// The results in the order the calculation reaches them.
const F kResults[] = {F::OldPaymentsRemaining, F::OldPayment,    F::OldEquity,
                      F::NewPayment,           F::NewEquity,     F::PaymentSaved,
                      F::TotalPaymentSaved,    F::EquitySavings, F::TotalSaved};

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

RefinanceInputs inputs(const Values& v)
{
    Q_ASSERT(v.size() == 9);
    RefinanceInputs in;
    in.oldLoan = v[0];
    in.oldTerm = static_cast<std::int32_t>(v[1]);
    in.oldInterestRate = v[2];
    in.oldPaymentsMade = static_cast<std::int32_t>(v[3]);
    in.newLoan = v[4];
    in.newTerm = static_cast<std::int32_t>(v[5]);
    in.newInterestRate = v[6];
    in.closingCosts = v[7];
    in.monthsUntilSell = static_cast<std::int32_t>(v[8]);
    return in;
}

const Values kSampleInputs{100000, 360, 8.75, 0, 100000, 240, 7.25, 0, 240};

// Each result as "name = figure", or "name unset" where the calculation
// stopped before it. Fifteen digits tell a figure rounded as shown from an
// unrounded one.
QString entry(F f, std::optional<double> v)
{
    const QString name = QString::fromLatin1(refinanceField(f).name);
    return v ? name + QStringLiteral(" = ") + QString::number(*v, 'g', 15)
             : name + QStringLiteral(" unset");
}

QStringList shown(const RefinanceResults& r)
{
    QStringList out;
    for (F f : kResults)
        out << entry(f, r[f]);
    return out;
}

// The first figures.size() results with those figures, the rest unset.
QStringList expected(const Values& figures)
{
    QStringList out;
    for (std::size_t k = 0; k < std::size(kResults); ++k) {
        const auto at = static_cast<qsizetype>(k);
        out << entry(kResults[k], at < figures.size() ? std::optional(figures[at]) : std::nullopt);
    }
    return out;
}

// The kind of error and its text, for a readable comparison.
QString describe(const std::exception_ptr& error)
{
    if (!error)
        return QStringLiteral("none");
    try {
        std::rethrow_exception(error);
    } catch (const FloatingPointError& e) {
        return QStringLiteral("FloatingPointError: ") + QString::fromStdString(e.what());
    } catch (const ConversionError& e) {
        return QStringLiteral("ConversionError: ") + QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("another exception");
    }
}

} // namespace

class TestRefinanceModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculate_data();
    void calculate();
    void samplesAgreeWithCalculation();
    void errorStopsWhereItHappens_data();
    void errorStopsWhereItHappens();

    void closingCosts_data();
    void closingCosts();

    void breakEvenRule_data();
    void breakEvenRule();
    void breakEvenOfTheSavings_data();
    void breakEvenOfTheSavings();
};

void TestRefinanceModel::calculate_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("results");
    QTest::addColumn<QString>("sell");
    QTest::addColumn<QString>("breakEven");

    // Results in kResults' order.
    QTest::newRow("samples") << kSampleInputs << Values{360,   786.70,  37228.05, 790.38,  100000,
                                                        -3.68, -882.14, 62771.95, 61889.81}
                             << "If you sell in 240 months,"
                             << "never";
    QTest::newRow("sale after the new term counts up to the new term")
        << Values{100000, 360, 8.75, 0, 100000, 240, 7.25, 0, 300}
        << Values{360, 786.70, 37228.05, 790.38, 100000, -3.68, -882.14, 62771.95, 61889.81}
        << "If you sell in 240 months,"
        << "never";
    // 3,000.00 at 221.68 a month is paid back in the 14th month.
    QTest::newRow("lower new payment, less new equity, closing costs")
        << Values{100000, 360, 8.75, 60, 95000, 360, 6.5, 3000, 84}
        << Values{300, 822.14, 10722.97, 600.46, 9104.57, 221.68, 18621.04, -1618.40, 14002.64}
        << "If you sell in 84 months,"
        << "14";
    QTest::newRow("old loan ends before the sale")
        << Values{100000, 360, 8.75, 300, 100000, 240, 7.25, 0, 120}
        << Values{60, 2063.72, 100000, 790.38, 32677.26, 1273.35, 76400.84, -67322.74, 9078.10}
        << "If you sell in 120 months,"
        << "1";
    QTest::newRow("old loan already repaid")
        << Values{100000, 360, 8.75, 360, 100000, 240, 7.25, 0, 60}
        << Values{0, 0, 0, 790.38, 13417.89, -790.38, 0, 13417.89, 13417.89}
        << "If you sell in 60 months,"
        << "never";
    QTest::newRow("more payments made than the term")
        << Values{100000, 360, 8.75, 370, 100000, 240, 7.25, 0, 60}
        << Values{-10, -9676.25, 0, 790.38, 13417.89, -10466.62, 104666.21, 13417.89, 118084.10}
        << "If you sell in 60 months,"
        << "never";
    // 8,371.98 + 1,012.99 as shown; the unrounded figures add up to a cent
    // less (and in the next row a cent more).
    QTest::newRow("the total adds the savings as shown")
        << Values{100000, 360, 8.75, 0, 90000, 360, 6.25, 1500, 36}
        << Values{360, 786.70, 2358.73, 554.15, 3371.72, 232.55, 8371.98, 1012.99, 7884.97}
        << "If you sell in 36 months,"
        << "7";
    QTest::newRow("the total adds the savings as shown, a cent the other way")
        << Values{100000, 360, 8.75, 0, 90000, 360, 7, 0, 36}
        << Values{360, 786.70, 2358.73, 598.77, 2945.73, 187.93, 6765.41, 587.00, 7352.41}
        << "If you sell in 36 months,"
        << "1";
    QTest::newRow("zero rates") << Values{120000, 360, 0, 0, 120000, 240, 0, 0, 120}
                                << Values{360, 333.33, 40000, 500, 60000, -166.67, -20000, 20000, 0}
                                << "If you sell in 120 months,"
                                << "never";
}

void TestRefinanceModel::calculate()
{
    QFETCH(Values, inputs);
    QFETCH(Values, results);
    QFETCH(QString, sell);
    QFETCH(QString, breakEven);

    const RefinanceInputs in = ::inputs(inputs);
    const RefinanceResults r = calculateRefinance(in, kUs);

    QCOMPARE(describe(r.error), QStringLiteral("none"));
    QCOMPARE(shown(r), expected(results));
    QCOMPARE(refinanceSellText(in.monthsUntilSell, in.newTerm), sell);
    QCOMPARE(r.breakEven.value_or(QString()), breakEven);
}

void TestRefinanceModel::samplesAgreeWithCalculation()
{
    // The value reset writes the sample results without calculating: they
    // must be what the calculation makes of the sample inputs.
    Values sampleInputs;
    for (F f : kInputs)
        sampleInputs << refinanceField(f).sample;
    const RefinanceInputs in = inputs(sampleInputs);
    const RefinanceResults r = calculateRefinance(in, kUs);
    for (std::size_t k = 0; k < kRefinanceFieldCount; ++k) {
        const auto f = static_cast<F>(k);
        QCOMPARE(r[f].has_value(), refinanceField(f).result);
        if (r[f])
            QCOMPARE(*r[f], refinanceField(f).sample);
    }
}

void TestRefinanceModel::errorStopsWhereItHappens_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<Values>("before"); // the results set, in kResults' order

    // A monthly rate of -100 % has no payment.
    QTest::newRow("old rate of -1,200 %")
        << Values{100000, 240, -1200, 60, 50000, 360, 6.5, 0, 84}
        << "FloatingPointError: Floating point division by zero" << Values{180};
    QTest::newRow("new rate of -1,200 %")
        << Values{100000, 360, 8.75, 60, 95000, 360, -1200, 0, 84}
        << "FloatingPointError: Floating point division by zero" << Values{300, 822.14, 10722.97};
    // Each count fits its field; their difference does not.
    QTest::newRow("remaining payments beyond a whole-number field")
        << Values{100000, 32767, 8.75, -32768, 100000, 240, 7.25, 0, 240}
        << "ConversionError: '65535' is not a valid 16-bit whole number" << Values{};
}

void TestRefinanceModel::errorStopsWhereItHappens()
{
    QFETCH(Values, inputs);
    QFETCH(QString, error);
    QFETCH(Values, before);

    const RefinanceResults r = calculateRefinance(::inputs(inputs), kUs);

    QCOMPARE(describe(r.error), error);
    QCOMPARE(shown(r), expected(before));
    // The break-even month is left as it was.
    QVERIFY(!r.breakEven);
}

void TestRefinanceModel::closingCosts_data()
{
    QTest::addColumn<Values>("fees");
    QTest::addColumn<double>("sum");

    Values rising;
    for (int k = 1; k <= 12; ++k)
        rising << 100.25 * k;
    QTest::newRow("every fee counts") << rising << 7819.5;
    QTest::newRow("no fees") << Values(12, 0.0) << 0.0;
    // 0.1 + 0.2 is 0.30000000000000004 in binary; the fields hold 0.30.
    QTest::newRow("cents that binary cannot hold")
        << Values{0.1, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.3;
    QTest::newRow("a credit among the fees")
        << Values{1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -250.5} << 1249.5;
    // Beyond the five digits of the panel's picture, still the whole sum.
    QTest::newRow("every fee at its largest") << Values(12, 9999999.99) << 119999999.88;
}

void TestRefinanceModel::closingCosts()
{
    QFETCH(Values, fees);
    QFETCH(double, sum);

    std::array<double, kRefinanceFeeCount> in{};
    for (std::size_t k = 0; k < kRefinanceFeeCount; ++k)
        in[k] = fees[static_cast<qsizetype>(k)];
    const RefinanceClosingCosts r = calculateRefinanceClosingCosts(in);
    QCOMPARE(r.closingFees, sum);
    QCOMPARE(r.closingCosts, sum);
}

void TestRefinanceModel::breakEvenRule_data()
{
    QTest::addColumn<double>("saving");
    QTest::addColumn<double>("costs");
    QTest::addColumn<qlonglong>("month"); // -1: never

    QTest::newRow("costs paid part-way through a month") << 50.0 << 2000.5 << 41LL;
    QTest::newRow("costs paid exactly at a month's end") << 10.0 << 100.0 << 10LL;
    // 0.1 and 0.7 have no exact binary form; the month must not slip.
    QTest::newRow("cents that binary cannot hold") << 0.1 << 0.7 << 7LL;
    QTest::newRow("no closing costs") << 25.0 << 0.0 << 1LL;
    QTest::newRow("a credit instead of costs") << 25.0 << -300.0 << 1LL;
    QTest::newRow("nothing saved") << 0.0 << 1500.0 << -1LL;
    QTest::newRow("nothing saved, nothing spent") << 0.0 << 0.0 << -1LL;
    QTest::newRow("the new payment is higher") << -3.68 << 1500.0 << -1LL;
    QTest::newRow("half a cent shows as a cent") << 0.005 << 1.0 << 100LL;
    QTest::newRow("less than half a cent saves nothing") << 0.004 << 1.0 << -1LL;
}

void TestRefinanceModel::breakEvenRule()
{
    QFETCH(double, saving);
    QFETCH(double, costs);
    QFETCH(qlonglong, month);
    const std::optional<long long> m = breakEvenMonth(saving, costs);
    QCOMPARE(m.value_or(-1), month);
    QCOMPARE(breakEvenText(m, kUs), month < 0 ? QStringLiteral("never") : QString::number(month));
}

void TestRefinanceModel::breakEvenOfTheSavings_data()
{
    QTest::addColumn<double>("oldRate");
    QTest::addColumn<double>("costs");
    QTest::addColumn<QString>("shown");
    // 100,000 over 240 months at 7.25 % costs 790.38 a month; over 360
    // months at 9 % it costs 804.62, a saving of 14.24.
    QTest::newRow("a lower payment pays the costs back") << 9.0 << 2000.0 << "141";
    QTest::newRow("a higher payment never does") << 8.75 << 2000.0 << "never";
    QTest::newRow("no costs to pay back") << 9.0 << 0.0 << "1";
}

void TestRefinanceModel::breakEvenOfTheSavings()
{
    QFETCH(double, oldRate);
    QFETCH(double, costs);
    QFETCH(QString, shown);

    RefinanceInputs in = inputs(kSampleInputs);
    in.oldInterestRate = oldRate;
    in.closingCosts = costs;
    const RefinanceResults r = calculateRefinance(in, kUs);
    QVERIFY(r.paymentSaved);
    QCOMPARE(r.breakEven.value_or(QString()), shown);
    if (shown != QLatin1String("never")) {
        // The month that first covers the costs, and not the one before.
        const int m = shown.toInt();
        const double saving = *r.paymentSaved;
        QVERIFY(m * saving >= costs);
        QVERIFY(m == 1 || (m - 1) * saving < costs);
    }
}

QTEST_APPLESS_MAIN(TestRefinanceModel)
#include "tst_refinancemodel.moc"
