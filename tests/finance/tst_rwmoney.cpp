// SPDX-License-Identifier: GPL-3.0-or-later
// The money helpers: known answers, the year counts that must be whole, and
// the inputs that have no finite answer.

#include "finance/FpError.h"
#include "finance/Rw_money.h"
#include "tests/finance/FinanceTest.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace pellatra;
using financetest::cents;

using Call = std::function<double()>;
Q_DECLARE_METATYPE(Call)

class TestRwMoney : public QObject {
    Q_OBJECT

private slots:
    void presentValueOfPayments_data();
    void presentValueOfPayments();
    void totalRent_data();
    void totalRent();
    void totalGrowth_data();
    void totalGrowth();
    void wholeYearsOnly_data();
    void wholeYearsOnly();
    void futureValueByFrequency();
    void futureValueKnown_data();
    void futureValueKnown();
    void principalPaid_data();
    void principalPaid();
    void noFiniteAnswer_data();
    void noFiniteAnswer();
};

void TestRwMoney::presentValueOfPayments_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("years");
    QTest::addColumn<qint64>("value");

    QTest::newRow("30 years at 7.5 %") << 950.0 << 7.5 << 30.0 << qint64(13586675);
    QTest::newRow("20 years at 7.25 %") << 950.0 << 7.25 << 20.0 << qint64(12019596);
    QTest::newRow("15 years at 7 %") << 950.0 << 7.0 << 15.0 << qint64(10569316);
    // No payment or no term is worth nothing, even at a zero rate.
    QTest::newRow("no payment") << 0.0 << 0.0 << 30.0 << qint64(0);
    QTest::newRow("no term") << 950.0 << 0.0 << 0.0 << qint64(0);
}

void TestRwMoney::presentValueOfPayments()
{
    QFETCH(double, payment);
    QFETCH(double, rate);
    QFETCH(double, years);
    QTEST(cents(PresentValueOfPayments(payment, rate, years)), "value");
}

void TestRwMoney::totalRent_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<qint64>("total");

    QTest::newRow("one year") << 1.0 << qint64(1200000);
    QTest::newRow("two years") << 2.0 << qint64(2436000);
    QTest::newRow("three years") << 3.0 << qint64(3709080);
    // A count below 2, zero or negative, still charges the first year.
    QTest::newRow("zero years") << 0.0 << qint64(1200000);
    QTest::newRow("negative years") << -3.0 << qint64(1200000);
}

void TestRwMoney::totalRent()
{
    QFETCH(double, years);
    QTEST(cents(TotalRent(1000, 3, years)), "total");
}

void TestRwMoney::totalGrowth_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("growth");

    QTest::newRow("two years") << 100000.0 << 2.0 << 10250.0;
    QTest::newRow("thirty years") << 100000.0 << 30.0 << 100000 * (std::pow(1.05, 30) - 1);
    QTest::newRow("zero years") << 100000.0 << 0.0 << 0.0;
    QTest::newRow("negative years") << 100000.0 << -2.0 << 0.0;
}

void TestRwMoney::totalGrowth()
{
    QFETCH(double, value);
    QFETCH(double, years);
    QFETCH(double, growth);
    COMPARE_NEAR(TotalGrowth(value, 5, years), growth, 1e-9);
}

void TestRwMoney::wholeYearsOnly_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("TotalRent 1.5 years") << Call([] { return TotalRent(1000, 3, 1.5); });
    QTest::newRow("TotalGrowth 2.25 years") << Call([] { return TotalGrowth(100000, 5, 2.25); });
    QTest::newRow("TotalRent beyond 32 bits") << Call([] { return TotalRent(1000, 3, 3e9); });
}

// A conversion error, not an arithmetic one: the handler shows a different
// message for it.
void TestRwMoney::wholeYearsOnly()
{
    QFETCH(Call, call);
    QVERIFY_THROWS_EXCEPTION(ConversionError, call());
}

void TestRwMoney::futureValueByFrequency()
{
    const double annually = FutureValue("Annually", 10000, 6, 60, 100);
    const double quarterly = FutureValue("Quarterly", 10000, 6, 60, 100);
    const double monthly = FutureValue("Monthly", 10000, 6, 60, 100);
    const double daily = FutureValue("Daily", 10000, 6, 60, 100);
    QVERIFY(annually < quarterly);
    QVERIFY(quarterly < monthly);
    QVERIFY(monthly < daily);
}

void TestRwMoney::futureValueKnown_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<double>("presentValue");
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<double>("value");

    QTest::newRow("monthly, no deposits")
        << "Monthly" << 1000.0 << 12.0 << 0.0 << 1000 * std::pow(1.01, 12);
    QTest::newRow("annually, two years") << "Annually" << 1000.0 << 24.0 << 0.0 << 1254.4;
    // With nothing up front only the deposits grow: monthly ones at 1 %.
    QTest::newRow("deposits alone")
        << "Monthly" << 0.0 << 12.0 << 100.0 << 100 * (std::pow(1.01, 12) - 1) / 0.01;
    // Yearly compounding takes the year's deposits as one at its end.
    QTest::newRow("annual deposits") << "Annually" << 0.0 << 24.0 << 100.0 << 1200 * 2.12;
    // Part of a period compounds as a fractional power.
    QTest::newRow("half a year, annually")
        << "Annually" << 1000.0 << 6.0 << 0.0 << 1000 * std::sqrt(1.12);
}

void TestRwMoney::futureValueKnown()
{
    QFETCH(QString, frequency);
    QFETCH(double, presentValue);
    QFETCH(double, months);
    QFETCH(double, deposit);
    QFETCH(double, value);
    COMPARE_NEAR(FutureValue(frequency.toStdString(), presentValue, 12, months, deposit), value,
                 1e-9);
}

void TestRwMoney::principalPaid_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // The cent-rounded payment is a little below the exact one.
    QTest::newRow("whole sample loan") << 360 << 786.70 << 99999.0 << 99999.99;
    QTest::newRow("no months") << 0 << 786.70 << 0.0 << 0.0;
    QTest::newRow("negative months") << -12 << 786.70 << 0.0 << 0.0;
    // Below the month's interest (729.17) the principal parts are negative.
    QTest::newRow("payment below the interest") << 12 << 700.0 << -400.0 << -300.0;
}

void TestRwMoney::principalPaid()
{
    QFETCH(int, months);
    QFETCH(double, payment);
    QFETCH(double, low);
    QFETCH(double, high);
    const double paid = PrincipalPaid(months, 100000, 8.75, payment);
    QVERIFY2(paid >= low && paid <= high, QByteArray::number(paid, 'f', 6));
}

void TestRwMoney::noFiniteAnswer_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("FutureValue unknown frequency")
        << Call([] { return FutureValue("Weekly", 1000, 5, 12, 0); });
    QTest::newRow("FutureValue frequency in other case")
        << Call([] { return FutureValue("monthly", 1000, 5, 12, 0); });
    QTest::newRow("FutureValue zero rate")
        << Call([] { return FutureValue("Monthly", 1000, 0, 12, 100); });
    QTest::newRow("FutureValue periodic rate -100 %")
        << Call([] { return FutureValue("Monthly", 1000, -1200, 12, 0); });
    QTest::newRow("FutureValue overflow")
        << Call([] { return FutureValue("Daily", 1000, 500, 12000, 0); });
    QTest::newRow("PresentValueOfPayments zero rate")
        << Call([] { return PresentValueOfPayments(950, 0, 30); });
    QTest::newRow("PresentValueOfPayments monthly rate -100 %")
        << Call([] { return PresentValueOfPayments(950, -1200, 30); });
    QTest::newRow("PrincipalPaid overflow")
        << Call([] { return PrincipalPaid(1000, 1e300, 120000, 0); });
}

void TestRwMoney::noFiniteAnswer()
{
    QFETCH(Call, call);
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, call());
}

QTEST_APPLESS_MAIN(TestRwMoney)
#include "tst_rwmoney.moc"
