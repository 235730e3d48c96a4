// SPDX-License-Identifier: GPL-3.0-or-later
// The Biweekly Payments arithmetic without a window: the monthly loan against
// half its payment every two weeks (the sample loan, zero and negative rates,
// term 0), the figures that have no finite form, the negative term that is
// no loan, and the two balances the chart draws.

#include "calculators/BiweeklyModel.h"

#include <QTest>

#include <stdexcept>

using namespace pellatra;

Q_DECLARE_METATYPE(pellatra::BiweeklyInputs)

class TestBiweeklyModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculation_data();
    void calculation();
    void unrepresentableFigures();
    void negativeTermIsNoLoan();
    void balances_data();
    void balances();
    void noBalancesForANegativeTerm();
};

namespace {

BiweeklyInputs loan(double amount, double rate, double term)
{
    BiweeklyInputs in;
    in.loanAmount = amount;
    in.interestRate = rate;
    in.termInMonths = term;
    return in;
}

// In the order of the page's result fields.
QList<double> figures(const BiweeklyResults& r)
{
    return {r.monthlyPayment, r.totalPaid,   r.costOfLoan, r.halfPayment,  r.halfTotalPaid,
            r.halfCostOfLoan, r.monthsSaved, r.yearsSaved, r.interestSaved};
}

} // namespace

void TestBiweeklyModel::calculation_data()
{
    QTest::addColumn<BiweeklyInputs>("in");
    QTest::addColumn<double>("rateShown");
    QTest::addColumn<QList<double>>("results");

    QTest::newRow("sample loan") << loan(100000, 8.75, 360) << 8.75
                                 << QList<double>{786.70, 283212.00, 183212.00,
                                                  393.35, 226540.72, 126540.72,
                                                  94.19,  7.85,      56671.28};
    // The monthly payment is the loan over the term, unrounded: the field
    // shows it to cents.
    const QList<double> noInterest = {277.78, 100000, 0, 138.89, 100000, 0, 0, 0, 0};
    QTest::newRow("zero rate") << loan(100000, 0, 360) << 0.0 << noInterest;
    QTest::newRow("negative rate taken as zero") << loan(100000, -5, 360) << 0.0 << noInterest;
    QTest::newRow("zero rate, term 0")
        << loan(100000, 0, 0) << 0.0 << QList<double>{0, 100000, 0, 0, 100000, 0, 0, 0, 0};
    // The engine's payment for no payments is 0, so nothing is paid and the
    // whole loan shows as a negative cost on both rows.
    QTest::newRow("term 0 at a positive rate")
        << loan(100000, 8.75, 0) << 8.75 << QList<double>{0, 0, -100000, 0, 0, -100000, 0, 0, 0};
    // Without interest a negative term is not refused: the payments come
    // out negative.
    QTest::newRow("zero rate, negative term")
        << loan(100000, 0, -12) << 0.0
        << QList<double>{-8333.33, 100000, 0, -4166.67, 100000, 0, 0, 0, 0};
    // 38.2193 months shown as 38.22 give 3.185 years, shown as 3.19; the
    // unrounded months would give 3.18.
    QTest::newRow("years from the months as shown")
        << loan(51000, 7.5, 240) << 7.5
        << QList<double>{410.85,   98604.00, 47604.00, 205.43, 89810.07,
                         38810.07, 38.22,    3.19,     8793.93};
}

void TestBiweeklyModel::calculation()
{
    QFETCH(BiweeklyInputs, in);
    QFETCH(double, rateShown);
    QFETCH(QList<double>, results);

    const BiweeklyResults r = calcBiweekly(in);
    QVERIFY(!r.unrepresentable);
    QCOMPARE(r.interestRate.value_or(in.interestRate), rateShown);
    // The rate is written back only when it is taken as none.
    QCOMPARE(r.interestRate.has_value(), !(in.interestRate > 0));
    QCOMPARE(figures(r), results);
}

// 1.90 over 360 months at 8.75 % rounds to a payment of 0.01, whose half does
// not cover two weeks' interest: the payoff count takes the logarithm of a
// negative number.
void TestBiweeklyModel::unrepresentableFigures()
{
    const BiweeklyResults r = calcBiweekly(loan(1.90, 8.75, 360));
    QVERIFY(r.unrepresentable);
    QCOMPARE(r.interestRate, std::nullopt);
    QCOMPARE(figures(r), QList<double>(9, 0.0));
}

void TestBiweeklyModel::negativeTermIsNoLoan()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calcBiweekly(loan(100000, 8.75, -12)));
}

void TestBiweeklyModel::balances_data()
{
    QTest::addColumn<BiweeklyInputs>("in");
    QTest::addColumn<double>("monthlyPayment");
    QTest::addColumn<int>("monthlyPoints");
    QTest::addColumn<int>("biweeklyPoints");
    QTest::addColumn<double>("biweeklyLastMonth");
    QTest::addColumn<double>("biweeklyLastBalance");

    // 575.9 biweekly payments: the 576th, in month 265.8, clears the loan.
    QTest::newRow("sample loan") << loan(100000, 8.75, 360) << 786.70 << 361 << 577
                                 << 576 * 12.0 / 26 << 0.0;
    // A payment below the interest never clears the loan: the line runs a
    // year past the monthly term.
    QTest::newRow("biweekly payment below its interest")
        << loan(100000, 8.75, 360) << 100.0 << 361 << 807 << 806 * 12.0 / 26 << -1.0;
    QTest::newRow("term 0: the loan's start only")
        << loan(100000, 8.75, 0) << 0.0 << 0 << 1 << 0.0 << 100000.0;
    QTest::newRow("no loan, no lines") << loan(0, 8.75, 360) << 786.70 << 0 << 0 << 0.0 << 0.0;
}

void TestBiweeklyModel::balances()
{
    QFETCH(BiweeklyInputs, in);
    QFETCH(double, monthlyPayment);
    QFETCH(int, monthlyPoints);
    QFETCH(int, biweeklyPoints);
    QFETCH(double, biweeklyLastMonth);
    QFETCH(double, biweeklyLastBalance);

    const std::optional<BiweeklyBalances> b = biweeklyBalances(in, monthlyPayment);
    QVERIFY(b);
    QCOMPARE(b->monthly.size(), monthlyPoints);
    if (monthlyPoints > 0) {
        QCOMPARE(b->monthly.first(), QPointF(0, in.loanAmount));
        // Cents of rounding may stay owing after the last payment.
        QCOMPARE(b->monthly.last().x(), in.termInMonths);
    }
    QCOMPARE(b->biweekly.size(), biweeklyPoints);
    if (biweeklyPoints > 0) {
        QCOMPARE(b->biweekly.first(), QPointF(0, in.loanAmount));
        QCOMPARE(b->biweekly.last().x(), biweeklyLastMonth);
        // -1: still owing more than the loan itself.
        if (biweeklyLastBalance < 0)
            QVERIFY(b->biweekly.last().y() > in.loanAmount);
        else
            QCOMPARE(b->biweekly.last().y(), biweeklyLastBalance);
    }
}

void TestBiweeklyModel::noBalancesForANegativeTerm()
{
    QCOMPARE(biweeklyBalances(loan(100000, 8.75, -12), 786.70).has_value(), false);
}

QTEST_APPLESS_MAIN(TestBiweeklyModel)
#include "tst_biweeklymodel.moc"
