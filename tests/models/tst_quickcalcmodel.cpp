// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Calculators' arithmetic without a window: each missing loan
// variable solved from the other three, the figures that have no answer,
// and the monthly payment of a price less a down payment.

#include "calculators/QuickCalcModel.h"
#include "finance/FpError.h"

#include <QTest>

using namespace pellatra;

Q_DECLARE_METATYPE(pellatra::QuickCalcVariable)
Q_DECLARE_METATYPE(pellatra::QuickCalcMpiLeft)

class TestQuickCalcModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void solve_data();
    void solve();
    void noAnswer_data();
    void noAnswer();
    void monthlyPayment_data();
    void monthlyPayment();
    void monthlyPaymentFaultKeepsTheLoan();
};

namespace {

QuickCalcInputs variables(double loan, double rate, double payment, double term)
{
    QuickCalcInputs in;
    in.loanAmount = loan;
    in.interestRate = rate;
    in.payment = payment;
    in.numberOfPayments = term;
    return in;
}

} // namespace

void TestQuickCalcModel::solve_data()
{
    QTest::addColumn<QuickCalcVariable>("which");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("expected");

    using V = QuickCalcVariable;
    QTest::newRow("payment of the sample loan")
        << V::PMT << 100000.0 << 8.75 << 0.0 << 360.0 << 786.70;
    // The raw amount lies just under 100000; Round(raw + 0.5) brings it up.
    QTest::newRow("loan amount of the sample")
        << V::LA << 0.0 << 8.75 << 786.70 << 360.0 << 100000.0;
    QTest::newRow("term of the sample") << V::N << 100000.0 << 8.75 << 786.70 << 0.0 << 360.0;
    // Solved to full precision: 8.749994…, not the 8.7502 a loose
    // iteration used to stop at.
    QTest::newRow("rate of the sample") << V::IR << 100000.0 << 0.0 << 786.70 << 360.0 << 8.75;
    QTest::newRow("loan at rate 0, 10.5 rounds to even 10")
        << V::LA << 0.0 << 0.0 << 5.0 << 2.0 << 10.0;
    QTest::newRow("loan at rate 0, 15.5 rounds to even 16")
        << V::LA << 0.0 << 0.0 << 5.0 << 3.0 << 16.0;
    QTest::newRow("loan at rate 0, 15.8 rounds to 16") << V::LA << 0.0 << 0.0 << 5.1 << 3.0 << 16.0;
    QTest::newRow("payment at rate 0") << V::PMT << 1200.0 << 0.0 << 0.0 << 12.0 << 100.0;
    QTest::newRow("term at rate 0") << V::N << 1200.0 << 0.0 << 100.0 << 0.0 << 12.0;
    QTest::newRow("rate of a loan repaid at loan / term")
        << V::IR << 36000.0 << 0.0 << 100.0 << 360.0 << 0.0;
    // The payment field shows cents: 1000 / 7 is 142.857142…
    QTest::newRow("payment rounded to cents") << V::PMT << 1000.0 << 0.0 << 0.0 << 7.0 << 142.86;
    QTest::newRow("term at the field's largest whole number")
        << V::N << 32767.0 << 0.0 << 1.0 << 0.0 << 32767.0;
    QTest::newRow("nothing chosen solves nothing") << V::None << 1.0 << 2.0 << 3.0 << 4.0 << 0.0;
}

void TestQuickCalcModel::solve()
{
    QFETCH(QuickCalcVariable, which);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(double, term);
    QFETCH(double, expected);

    const QuickCalcResults r = solveQuickCalc(which, variables(loan, rate, payment, term));
    QCOMPARE(r.message, QString());
    QCOMPARE(r.solved, expected);
}

void TestQuickCalcModel::noAnswer_data()
{
    QTest::addColumn<QuickCalcVariable>("which");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::addColumn<QuickCalcVariable>("culprit");
    QTest::addColumn<QString>("message");

    using V = QuickCalcVariable;
    QTest::newRow("payment with rate 0 and term 0")
        << V::PMT << 1000.0 << 0.0 << 0.0 << 0.0 << V::N
        << "A number of payments of 0 repays nothing: enter how many monthly payments repay the "
           "loan.";
    QTest::newRow("term with rate 0 and payment 0")
        << V::N << 1000.0 << 0.0 << 0.0 << 0.0 << V::PMT
        << "A payment of $0.00 repays nothing: enter the monthly payment of principal and "
           "interest.";
    QTest::newRow("rate with no payment")
        << V::IR << 1000.0 << 0.0 << 0.0 << 12.0 << V::PMT
        << "A payment of $0.00 repays nothing: enter the monthly payment of principal and "
           "interest.";
    QTest::newRow("payment of no loan")
        << V::PMT << 0.0 << 8.75 << 0.0 << 360.0 << V::LA
        << "A loan amount of $0.00 leaves nothing to repay: enter the amount borrowed.";
    // Read from a file: the field refuses a minus as it is typed.
    QTest::newRow("payment of a negative loan")
        << V::PMT << -5000.0 << 8.75 << 0.0 << 360.0 << V::LA
        << "A loan amount of ($5,000.00) is below zero: enter the amount borrowed.";
    QTest::newRow("rate over a negative term")
        << V::IR << 1000.0 << 0.0 << 100.0 << -12.0 << V::N
        << "A number of payments of -12 is below zero: enter how many monthly payments repay the "
           "loan.";
    QTest::newRow("payment at a rate of -100 % a month")
        << V::PMT << 100000.0 << -1200.0 << 0.0 << 360.0 << V::IR
        << "An interest rate of -1,200.0000 % is below zero: enter the loan's yearly rate, 0 or "
           "more.";
    QTest::newRow("loan amount of a negative payment")
        << V::LA << 0.0 << 8.75 << -1.0 << 360.0 << V::PMT
        << "A payment of ($1.00) is below zero: enter the monthly payment of principal and "
           "interest.";
    // The equation gives 0.1 payments, which rounds to none.
    QTest::newRow("term of a payment above the whole loan")
        << V::N << 100.0 << 0.0 << 1000.0 << 0.0 << V::PMT
        << "A payment of $1,000.00 is more than the loan amount of $100.00: the loan is repaid at "
           "once, with no monthly payments.";
    // The equation alone gives -720.2806 %.
    QTest::newRow("rate when the payments add up to less than the loan")
        << V::IR << 100000.0 << 0.0 << 1.0 << 12.0 << V::PMT
        << "12 payments of $1.00 add up to $12.00, less than the loan amount of $100,000.00: no "
           "interest rate repays it.";
    // The equation alone gives 0 payments.
    QTest::newRow("term when the payment is below the interest")
        << V::N << 100000.0 << 8.75 << 100.0 << 0.0 << V::PMT
        << "A payment of $100.00 does not cover the first month's interest of $729.17: the loan "
           "would never be repaid.";
    QTest::newRow("term when the payment is just the interest")
        << V::N << 100000.0 << 12.0 << 1000.0 << 0.0 << V::PMT
        << "A payment of $1,000.00 does not cover the first month's interest of $1,000.00: the "
           "loan would never be repaid.";
    // The term field holds 16-bit whole numbers only.
    const QString tooManyPayments =
        "These figures take more than 32767 payments, the most the Number Payments field holds: "
        "enter a larger payment.";
    QTest::newRow("term one past the field's range")
        << V::N << 32768.0 << 0.0 << 1.0 << 0.0 << V::None << tooManyPayments;
    QTest::newRow("term far past the field's range")
        << V::N << 1e9 << 0.0 << 1.0 << 0.0 << V::None << tooManyPayments;
    // The whole-dollar step takes the amount as a 32-bit whole number.
    QTest::newRow("loan amount beyond 32-bit whole dollars")
        << V::LA << 0.0 << 0.0 << 9999999999.99 << 360.0 << V::None
        << "The loan amount these figures give is larger than the Loan Amount field holds: enter "
           "a smaller payment or fewer payments.";
}

void TestQuickCalcModel::noAnswer()
{
    QFETCH(QuickCalcVariable, which);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(double, term);

    const QuickCalcResults r = solveQuickCalc(which, variables(loan, rate, payment, term));
    QTEST(r.message, "message");
    QTEST(r.culprit, "culprit");
    QCOMPARE(r.solved, 0.0);
}

void TestQuickCalcModel::monthlyPayment_data()
{
    QTest::addColumn<QuickCalcMpiLeft>("left");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    // What the fields show afterwards: a figure not written stays as typed.
    QTest::addColumn<double>("expectedSum");
    QTest::addColumn<double>("expectedPercent");
    QTest::addColumn<double>("expectedLoan");
    QTest::addColumn<double>("expectedPayment");

    using L = QuickCalcMpiLeft;
    QTest::newRow("down payment amount gives the percentage")
        << L::DownPaymentSum << 125000.0 << 25000.0 << 0.0 << 8.75 << 360.0 << 25000.0 << 20.0
        << 100000.0 << 786.70;
    QTest::newRow("percentage gives the amount")
        << L::DownPaymentPercent << 125000.0 << 0.0 << 10.0 << 8.75 << 360.0 << 12500.0 << 10.0
        << 112500.0 << 885.04;
    QTest::newRow("price 0 clears everything")
        << L::Other << 0.0 << 25000.0 << 20.0 << 8.75 << 360.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("another field keeps the amount, not the percentage")
        << L::Other << 200000.0 << 25000.0 << 20.0 << 8.75 << 360.0 << 25000.0 << 20.0 << 175000.0
        << 1376.73;
    QTest::newRow("term 0 gives payment 0") << L::Other << 125000.0 << 25000.0 << 20.0 << 8.75
                                            << 0.0 << 25000.0 << 20.0 << 100000.0 << 0.0;
    QTest::newRow("rate 0 gives loan / term") << L::Other << 125000.0 << 25000.0 << 20.0 << 0.0
                                              << 100.0 << 25000.0 << 20.0 << 100000.0 << 1000.0;
    // Half a cent of down payment shows as a cent, and the loan is the
    // price less what the field shows: 999.99, not 999.995 rounded up.
    QTest::newRow("loan from the amount as shown")
        << L::DownPaymentPercent << 1000.0 << 0.0 << 0.0005 << 0.0 << 1.0 << 0.01 << 0.0005
        << 999.99 << 999.99;
    QTest::newRow("percentage rounded to four decimals")
        << L::DownPaymentSum << 30000.0 << 10000.0 << 0.0 << 0.0 << 10.0 << 10000.0 << 33.3333
        << 20000.0 << 2000.0;
}

void TestQuickCalcModel::monthlyPayment()
{
    QFETCH(QuickCalcMpiLeft, left);
    QFETCH(double, price);
    QFETCH(double, sum);
    QFETCH(double, percent);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(double, expectedSum);
    QFETCH(double, expectedPercent);
    QFETCH(double, expectedLoan);
    QFETCH(double, expectedPayment);

    QuickCalcMpiInputs in;
    in.salesPrice = price;
    in.downPaymentSum = sum;
    in.downPaymentPercent = percent;
    in.interestRate = rate;
    in.termInMonths = term;
    const QuickCalcMpiResults r = calcMonthlyPayment(left, in);

    QVERIFY(!r.error);
    QCOMPARE(r.downPaymentSum.value_or(sum), expectedSum);
    QCOMPARE(r.downPaymentPercent.value_or(percent), expectedPercent);
    QCOMPARE(r.loanAmount, std::optional<double>(expectedLoan));
    QCOMPARE(r.payment, std::optional<double>(expectedPayment));
    // Leaving one down-payment figure rewrites the other, never itself.
    QCOMPARE(r.downPaymentSum.has_value(),
             price == 0 || left == QuickCalcMpiLeft::DownPaymentPercent);
    QCOMPARE(r.downPaymentPercent.has_value(),
             price == 0 || left == QuickCalcMpiLeft::DownPaymentSum);
}

void TestQuickCalcModel::monthlyPaymentFaultKeepsTheLoan()
{
    QuickCalcMpiInputs in;
    in.salesPrice = 125000;
    in.downPaymentSum = 25000;
    in.interestRate = -1200; // -100 % a month: no payment repays anything
    in.termInMonths = 360;
    const QuickCalcMpiResults r = calcMonthlyPayment(QuickCalcMpiLeft::DownPaymentSum, in);

    QCOMPARE(r.downPaymentPercent, std::optional<double>(20.0));
    QCOMPARE(r.loanAmount, std::optional<double>(100000.0));
    QCOMPARE(r.payment, std::nullopt);
    QVERIFY(r.error);
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, std::rethrow_exception(r.error));
}

QTEST_APPLESS_MAIN(TestQuickCalcModel)
#include "tst_quickcalcmodel.moc"
