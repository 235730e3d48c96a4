// SPDX-License-Identifier: GPL-3.0-or-later
// The actuarial rate of a payment stream: the worked examples a lender's
// software is checked against (regular, long odd first period, odd first
// payment, odd final payment, both), streams with no rate, and the odd first
// period and prepaid interest that a closing and a first payment date give.

#include "finance/Apr.h"

#include <QTest>

#include <chrono>
#include <cmath>

using namespace pellatra;
using namespace std::chrono;

Q_DECLARE_METATYPE(AprStream)
Q_DECLARE_METATYPE(year_month_day)

class TestApr : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void noRate_data();
    void noRate();
    void firstPeriod_data();
    void firstPeriod();
};

namespace {

AprStream stream(double advance, std::vector<PaymentRun> runs, std::int32_t periods = 1,
                 double fraction = 0)
{
    AprStream s;
    s.advance = advance;
    s.runs = std::move(runs);
    s.firstPeriods = periods;
    s.firstFraction = fraction;
    return s;
}

} // namespace

void TestApr::workedExamples_data()
{
    QTest::addColumn<AprStream>("stream");
    QTest::addColumn<QString>("rate"); // to the two decimals published

    QTest::newRow("regular first period") << stream(5000, {{230, 24}}) << QStringLiteral("9.69");
    // Closing on 10 February, first payment on 1 April: one month and the
    // 19 days from 10 February to 1 March.
    QTest::newRow("long first period: 1 month and 19 days")
        << stream(6000, {{200, 36}}, 1, 19.0 / 30) << QStringLiteral("11.82");
    QTest::newRow("odd first payment")
        << stream(5000, {{250, 1}, {230, 23}}) << QStringLiteral("10.08");
    QTest::newRow("odd final payment")
        << stream(5000, {{230, 23}, {280, 1}}) << QStringLiteral("10.50");
    QTest::newRow("odd first and final payments")
        << stream(5000, {{250, 1}, {230, 22}, {280, 1}}) << QStringLiteral("10.90");
    QTest::newRow("payments that only return the advance")
        << stream(3600, {{100, 36}}) << QStringLiteral("0.00");
}

void TestApr::workedExamples()
{
    QFETCH(AprStream, stream);
    QFETCH(QString, rate);
    const std::optional<double> apr = actuarialRate(stream);
    QVERIFY(apr);
    QCOMPARE(QString::number(std::round(*apr * 100) / 100 + 0.0, 'f', 2), rate);
}

void TestApr::noRate_data()
{
    QTest::addColumn<AprStream>("stream");
    QTest::newRow("nothing advanced") << stream(0, {{230, 24}});
    QTest::newRow("no payments") << stream(5000, {});
    QTest::newRow("payments of nothing") << stream(5000, {{0, 24}});
    QTest::newRow("payments far short of the advance") << stream(5000, {{10, 24}});
    QTest::newRow("payments beyond any rate") << stream(5000, {{6000, 24}});
}

void TestApr::noRate()
{
    QFETCH(AprStream, stream);
    QVERIFY(!actuarialRate(stream));
}

void TestApr::firstPeriod_data()
{
    QTest::addColumn<year_month_day>("closing");
    QTest::addColumn<year_month_day>("payment");
    QTest::addColumn<int>("months"); // -1: none
    QTest::addColumn<int>("oddDays");
    QTest::addColumn<int>("interestDays");

    QTest::newRow("regular month")
        << year_month_day{2013y, April, 1d} << year_month_day{2013y, May, 1d} << 1 << 0 << 0;
    QTest::newRow("mid-month closing, payment a month and a half on")
        << year_month_day{2013y, April, 15d} << year_month_day{2013y, June, 1d} << 1 << 16 << 16;
    QTest::newRow("February counts its 28 days")
        << year_month_day{2013y, February, 10d} << year_month_day{2013y, April, 1d} << 1 << 19
        << 19;
    QTest::newRow("short first period: no interest at closing")
        << year_month_day{2013y, May, 20d} << year_month_day{2013y, June, 1d} << 0 << 12 << 0;
    QTest::newRow("more than two months")
        << year_month_day{2013y, January, 5d} << year_month_day{2013y, April, 1d} << 2 << 27 << 55;
    QTest::newRow("month ends: 31 March back to 28 February")
        << year_month_day{2013y, February, 20d} << year_month_day{2013y, March, 31d} << 1 << 8 << 8;
    QTest::newRow("payment on the closing day: none")
        << year_month_day{2013y, April, 15d} << year_month_day{2013y, April, 15d} << -1 << 0 << 0;
    QTest::newRow("payment before the closing: none")
        << year_month_day{2013y, April, 15d} << year_month_day{2013y, March, 1d} << -1 << 0 << 0;
}

void TestApr::firstPeriod()
{
    QFETCH(year_month_day, closing);
    QFETCH(year_month_day, payment);
    QFETCH(int, months);
    QFETCH(int, oddDays);
    QFETCH(int, interestDays);
    const std::optional<FirstPeriod> p = firstPeriodBetween(closing, payment);
    QCOMPARE(p.has_value(), months >= 0);
    if (p) {
        QCOMPARE(p->months, months);
        QCOMPARE(p->oddDays, oddDays);
    }
    QCOMPARE(prepaidInterestDays(closing, payment), interestDays);
}

QTEST_APPLESS_MAIN(TestApr)
#include "tst_apr.moc"
