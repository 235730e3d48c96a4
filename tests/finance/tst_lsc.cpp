// SPDX-License-Identifier: GPL-3.0-or-later
// The loan-variable solvers: known answers for the sample loan, the
// degenerate inputs that give 0, rate round trips through SolvePMT, and the
// inputs that have no finite answer.

#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "tests/finance/FinanceTest.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace pellatra;

using Call = std::function<double()>;
Q_DECLARE_METATYPE(Call)

class TestLsc : public QObject {
    Q_OBJECT

private slots:
    void sampleLoan();
    void degenerate_data();
    void degenerate();
    void solveLaFutureValue();
    void solveLaLongTermHighRate();
    void solveNRoundTrip_data();
    void solveNRoundTrip();
    void solveIrKnownLoans_data();
    void solveIrKnownLoans();
    void solveIrRoundTrip_data();
    void solveIrRoundTrip();
    void solveIrZeroRate_data();
    void solveIrZeroRate();
    void solveIrFraction();
    void noFiniteAnswer_data();
    void noFiniteAnswer();
};

// 100,000 over 360 months at 8.75 %, the loan every page starts with.
void TestLsc::sampleLoan()
{
    COMPARE_NEAR(SolvePMT(360, 100000, 8.75 / 1200), 786.7004, 0.00005);

    const double loan = SolveLA(360, 0, 8.75, 786.70);
    QVERIFY2(loan < 100000 && loan > 100000 - 0.06, QByteArray::number(loan, 'f', 6));

    const double term = SolveN(100000, 786.70, 8.75);
    QVERIFY2(term > 360 && term < 360.001, QByteArray::number(term, 'f', 6));
}

void TestLsc::degenerate_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<double>("expected");

    QTest::newRow("SolvePMT zero term") << Call([] { return SolvePMT(0, 100000, 0.01); }) << 0.0;
    QTest::newRow("SolvePMT zero rate") << Call([] { return SolvePMT(360, 90000, 0); }) << 250.0;
    QTest::newRow("SolveLA zero rate ignores future value")
        << Call([] { return SolveLA(360, 5000, 0, 250); }) << 90000.0;
    QTest::newRow("SolveN zero payment") << Call([] { return SolveN(100000, 0, 8.75); }) << 0.0;
    QTest::newRow("SolveN zero rate") << Call([] { return SolveN(90000, 250, 0); }) << 360.0;
    // 100,000 at 12 % costs 1,000 in its first month.
    QTest::newRow("SolveN payment equal to the first interest")
        << Call([] { return SolveN(100000, 1000, 12); }) << 0.0;
    QTest::newRow("SolveN payment below the first interest")
        << Call([] { return SolveN(100000, 999.99, 12); }) << 0.0;
    QTest::newRow("SolveN zero loan") << Call([] { return SolveN(0, 500, 8.75); }) << 0.0;
    QTest::newRow("SolveIR zero term") << Call([] { return SolveIR(0, 100000, 0, 786.70); }) << 0.0;
    QTest::newRow("SolveIR zero loan") << Call([] { return SolveIR(360, 0, 0, 786.70); }) << 0.0;
    QTest::newRow("SolveIR whole loan financed elsewhere")
        << Call([] { return SolveIR(360, 100000, 1, 786.70); }) << 0.0;
}

void TestLsc::degenerate()
{
    QFETCH(Call, call);
    QFETCH(double, expected);
    QCOMPARE(call(), expected);
}

// The future value is discounted over the term and taken off the amount.
void TestLsc::solveLaFutureValue()
{
    const double withoutFuture = SolveLA(12, 0, 12, 100);
    COMPARE_NEAR(withoutFuture, 1125.5077, 0.00005);
    COMPARE_NEAR(SolveLA(12, 1000, 12, 100), withoutFuture - 1000 / std::pow(1.01, 12), 1e-9);
}

// (1 + i)^n overflows here, the loan amount does not: it is about P / i.
void TestLsc::solveLaLongTermHighRate()
{
    COMPARE_NEAR(SolveLA(32767, 0, 120, 100), 100 / 0.1, 1e-9);
}

void TestLsc::solveNRoundTrip_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("rate");

    QTest::newRow("1 month at 8.75 %") << 1 << 8.75;
    QTest::newRow("15 years at 6 %") << 180 << 6.0;
    QTest::newRow("30 years at 0.01 %") << 360 << 0.01;
    QTest::newRow("40 years at 25 %") << 480 << 25.0;
    QTest::newRow("30 years at -2 %") << 360 << -2.0;
}

void TestLsc::solveNRoundTrip()
{
    QFETCH(int, n);
    QFETCH(double, rate);
    const double payment = SolvePMT(n, 100000, rate / 1200);
    COMPARE_NEAR(SolveN(100000, payment, rate), n, 1e-8 * n);
}

void TestLsc::solveIrKnownLoans_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("rate");

    // The cent-rounded payment of the sample loan comes from a rate just
    // below 8.75 %; a loop that stopped on its step size reported 8.7502.
    QTest::newRow("sample loan") << 360 << 100000.0 << 786.70 << 8.749994320843401;
    // The same loop reported 2.04 % for this one.
    QTest::newRow("one-year loan at a low rate") << 12 << 10491.78 << 876.25 << 0.40832891204403741;
    QTest::newRow("payments add up to less") << 12 << 1300.0 << 100.0 << -14.525374515280470;
    QTest::newRow("single payment") << 1 << 1000.0 << 1010.0 << 12.0;
    QTest::newRow("negative loan and payment") << 360 << -100000.0 << -786.70 << 8.749994320843401;
}

void TestLsc::solveIrKnownLoans()
{
    QFETCH(int, n);
    QFETCH(double, loan);
    QFETCH(double, payment);
    QFETCH(double, rate);
    COMPARE_NEAR(SolveIR(n, loan, 0, payment), rate, 1e-12 * std::fabs(rate));
}

void TestLsc::solveIrRoundTrip_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("rate");

    const int terms[] = {1, 12, 60, 360, 480, 32767};
    const double rates[] = {-15, -5, 0.001, 0.5, 3, 8.75, 18, 300, 5000};
    for (int n : terms)
        for (double rate : rates)
            QTest::addRow("%d months at %g %%", n, rate) << n << rate;
}

// The rate SolveIR finds is the one whose payment SolvePMT computes, for short
// and long terms and for low, high and negative rates. Near 0 the rate is
// sensitive to the last bit of the payment, hence an absolute floor.
void TestLsc::solveIrRoundTrip()
{
    QFETCH(int, n);
    QFETCH(double, rate);
    const double payment = SolvePMT(n, 100000, rate / 1200);
    COMPARE_NEAR(SolveIR(n, 100000, 0, payment), rate, 1e-11 * std::max(1.0, std::fabs(rate)));
}

void TestLsc::solveIrZeroRate_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("payment");

    QTest::newRow("payments add up exactly") << 12 << 1200.0 << 100.0;
    QTest::newRow("payment of loan / term") << 360 << 100000.0 << 100000.0 / 360;
    QTest::newRow("long term") << 32767 << 32767.0 * 3 << 3.0;
}

// A loop that crept towards 0 ended on its tolerance at 0.088 % for 100,000
// over 360 months; no interest means a rate of 0.
void TestLsc::solveIrZeroRate()
{
    QFETCH(int, n);
    QFETCH(double, loan);
    QFETCH(double, payment);
    COMPARE_NEAR(SolveIR(n, loan, 0, payment), 0.0, 1e-12);
}

// c is the part of the loan financed elsewhere; only the rest is repaid.
void TestLsc::solveIrFraction()
{
    COMPARE_NEAR(SolveIR(360, 125000, 0.2, 786.70), SolveIR(360, 100000, 0, 786.70), 1e-12);
}

void TestLsc::noFiniteAnswer_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("SolvePMT monthly rate -100 %")
        << Call([] { return SolvePMT(360, 100000, -1.0); });
    QTest::newRow("SolvePMT monthly rate below -100 %")
        << Call([] { return SolvePMT(360, 100000, -1.5); });
    QTest::newRow("SolvePMT overflow") << Call([] { return SolvePMT(1, 1.7e308, 1.5); });
    QTest::newRow("SolveN annual rate -1200 %") << Call([] { return SolveN(100000, 5000, -1200); });
    QTest::newRow("SolveLA annual rate -1200 %")
        << Call([] { return SolveLA(360, 0, -1200, 500); });
    QTest::newRow("SolveLA overflow") << Call([] { return SolveLA(-32767, 0, 1200, 500); });
    QTest::newRow("SolveIR zero payment") << Call([] { return SolveIR(360, 100000, 0, 0); });
    QTest::newRow("SolveIR negative payment") << Call([] { return SolveIR(360, 100000, 0, -700); });
    QTest::newRow("SolveIR negative loan") << Call([] { return SolveIR(360, -100000, 0, 700); });
    QTest::newRow("SolveIR negative term") << Call([] { return SolveIR(-360, 100000, 0, 786.70); });
    // The rate implied lies so close to -100 % that 1 + rate rounds to 0.
    QTest::newRow("SolveIR rate indistinguishable from -100 %")
        << Call([] { return SolveIR(2, 1e300, 0, 1); });
}

void TestLsc::noFiniteAnswer()
{
    QFETCH(Call, call);
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, call());
}

QTEST_APPLESS_MAIN(TestLsc)
#include "tst_lsc.moc"
