// SPDX-License-Identifier: GPL-3.0-or-later
// The amortization engine: the sample schedule row by row, extra principal
// and its clean-up, the out-of-range message, cents rounding and the record
// texts, and the arithmetic failures that must leave no bad value behind.

#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "finance/MortLib.h"
#include "tests/finance/FinanceTest.h"

#include <QTest>

#include <bit>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace pellatra;
using financetest::cents;

using Change = std::function<void(TMortgage&)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(pellatra::TPayment)

namespace {

// 100,000.00 at 8.75 % over 360 monthly payments.
TMortgage sampleLoan()
{
    TMortgage m;
    m.Initialize(360, 100000, 0.0875, 12);
    return m;
}

// An engine that records what it reports.
struct Observed {
    TMortgage engine = sampleLoan();
    QStringList messages;
    int repaints = 0;

    Observed()
    {
        engine.onMessage = [this](const std::string& text) {
            messages << QString::fromStdString(text);
        };
        engine.onExtraPanelRepaint = [this] { ++repaints; };
    }
};

} // namespace

class TestMortLib : public QObject {
    Q_OBJECT

private slots:
    void sampleSchedule_data();
    void sampleSchedule();
    void scheduleInvariants();
    void extraOnAllPayments();
    void extraLargerThanBalance();
    void extraRangeBackwards();
    void settersOverwriteAndCombine();
    void outOfRange_data();
    void outOfRange();
    void repaintAfterSuccess();
    void extraFromBadStart_data();
    void extraFromBadStart();
    void clearEqualsFreshInitialize();
    void emptyAndZeroRate();
    void arithmeticFailure_data();
    void arithmeticFailure();
    void nonFiniteExtraChangesNothing();
    void callersFlagsIgnored();
    void roundToCents_data();
    void roundToCents();
    void periodicPaymentIsSolvePmt_data();
    void periodicPaymentIsSolvePmt();
    void paymentTexts_data();
    void paymentTexts();
    void paymentTextsReadBack();
    void paymentTextValueRejects_data();
    void paymentTextValueRejects();
    void moneyValueAsItsTextReads_data();
    void moneyValueAsItsTextReads();
};

void TestMortLib::sampleSchedule_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<qint64>("principal");
    QTest::addColumn<qint64>("interest");
    QTest::addColumn<qint64>("principalToDate");
    QTest::addColumn<qint64>("interestToDate");
    QTest::addColumn<qint64>("balance");

    // Interest 100,000 x 0.0875 / 12 = 729.1666..., rounded to 729.17.
    QTest::newRow("first") << 1 << qint64(5753) << qint64(72917) << qint64(5753) << qint64(72917)
                           << qint64(9994247);
    // The payment rounded down leaves 0.97 owing after the last one.
    QTest::newRow("last") << 360 << qint64(78100) << qint64(570) << qint64(9999903)
                          << qint64(18321297) << qint64(97);
}

void TestMortLib::sampleSchedule()
{
    QFETCH(int, k);
    const TMortgage m = sampleLoan();
    QCOMPARE(cents(m.Payment()), qint64(78670));
    QCOMPARE(m.NumPayments(), 360);
    const TPayment& p = m.payment(k);
    QCOMPARE(p.Number, k);
    QTEST(cents(p.Principal), "principal");
    QTEST(cents(p.Interest), "interest");
    QTEST(cents(p.PrincipalToDate), "principalToDate");
    QTEST(cents(p.InterestToDate), "interestToDate");
    QTEST(cents(p.Balance), "balance");
}

// With extras in the middle, every record still agrees with the ones before
// it: whole-cent interest, principal that the balance and the running total
// both account for, and no negative balance.
void TestMortLib::scheduleInvariants()
{
    TMortgage m = sampleLoan();
    m.SetExtraRange(100, 120, 250);
    double balance = m.LoanAmount();
    double principalToDate = 0;
    double interestToDate = 0;
    for (int k = 1; k <= m.NumPayments(); ++k) {
        const TPayment& p = m.payment(k);
        QCOMPARE(p.Number, k);
        QVERIFY(std::fabs(p.Interest * 100 - std::round(p.Interest * 100)) < 1e-6);
        balance -= p.Principal;
        principalToDate += p.Principal;
        interestToDate += p.Interest;
        QCOMPARE(p.Balance, balance);
        QCOMPARE(p.PrincipalToDate, principalToDate);
        QCOMPARE(p.InterestToDate, interestToDate);
        QVERIFY(p.Balance >= 0);
    }
}

// One amount on every payment: the loan is paid off at 238; the payment whose
// balance falls below the amount and the payoff show no extra, although their
// principal included it.
void TestMortLib::extraOnAllPayments()
{
    TMortgage m = sampleLoan();
    m.SetExtraFrom(1, 100.00);

    QCOMPARE(cents(m.payment(1).ExtraPrincipal), qint64(10000));
    QCOMPARE(cents(m.payment(237).ExtraPrincipal), qint64(10000));
    QVERIFY(m.payment(237).Balance > 0);

    const TPayment& payoff = m.payment(238);
    QCOMPARE(payoff.Balance, 0.0);
    QCOMPARE(payoff.ExtraPrincipal, 0.0);
    QCOMPARE(cents(payoff.InterestToDate), qint64(11088268));
    QCOMPARE(cents(payoff.Principal), cents(m.payment(237).Balance));

    for (int k = 239; k <= 360; ++k) {
        const TPayment& p = m.payment(k);
        QCOMPARE(p.Principal, 0.0);
        QCOMPARE(p.Interest, 0.0);
        QCOMPARE(p.Balance, 0.0);
        QCOMPARE(p.ExtraPrincipal, 0.0);
        QCOMPARE(cents(p.PrincipalToDate), qint64(10000000));
        QCOMPARE(cents(p.InterestToDate), qint64(11088268));
    }
}

void TestMortLib::extraLargerThanBalance()
{
    TMortgage m = sampleLoan();
    const double before = m.payment(9).Balance;
    QVERIFY(m.SetExtraPayment(10, 1e6));
    QCOMPARE(m.payment(10).Principal, before);
    QCOMPARE(m.payment(10).Balance, 0.0);
    QCOMPARE(m.payment(11), (TPayment{11, 0, 0, m.payment(10).PrincipalToDate,
                                      m.payment(10).InterestToDate, 0, 0}));
    QCOMPARE(m.payment(360).Balance, 0.0);

    // Past the payoff even a negative extra leaves the records at zero.
    QVERIFY(m.SetExtraPayment(20, -500));
    QCOMPARE(m.payment(20).Principal, 0.0);
    QCOMPARE(m.payment(20).ExtraPrincipal, -500.0);
    QCOMPARE(m.payment(360).Balance, 0.0);
}

void TestMortLib::extraRangeBackwards()
{
    TMortgage m = sampleLoan();
    QVERIFY(m.SetExtraRange(5, 3, 50));
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(m.payment(k).ExtraPrincipal, k == 5 ? 50.0 : 0.0);
    QCOMPARE(cents(m.payment(5).Principal), cents(m.Payment() - m.payment(5).Interest + 50));
}

void TestMortLib::settersOverwriteAndCombine()
{
    TMortgage m = sampleLoan();
    m.SetExtraPayment(3, 40);
    m.SetExtraPayment(3, 40);
    QCOMPARE(m.payment(3).ExtraPrincipal, 40.0);
    QCOMPARE(cents(m.payment(3).Principal), cents(m.Payment() - m.payment(3).Interest + 40));

    m.SetExtraRange(5, 8, 25);
    QCOMPARE(m.payment(3).ExtraPrincipal, 40.0);
    QCOMPARE(m.payment(6).ExtraPrincipal, 25.0);
    m.SetExtraRange(2, 4, 10);
    QCOMPARE(m.payment(3).ExtraPrincipal, 10.0);
    QCOMPARE(m.payment(5).ExtraPrincipal, 25.0);
}

void TestMortLib::outOfRange_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("single payment 0") << Change([](TMortgage& m) { m.SetExtraPayment(0, 100); });
    QTest::newRow("single payment past the end")
        << Change([](TMortgage& m) { m.SetExtraPayment(361, 100); });
    QTest::newRow("range running past the end")
        << Change([](TMortgage& m) { m.SetExtraRange(355, 361, 100); });
    QTest::newRow("range from 0") << Change([](TMortgage& m) { m.SetExtraRange(0, 3, 100); });
    QTest::newRow("backwards range from past the end")
        << Change([](TMortgage& m) { m.SetExtraRange(361, 5, 100); });
}

// The message, once; the repaint; and not one field of the schedule changed,
// not even the extras of the payments that do exist.
void TestMortLib::outOfRange()
{
    QFETCH(Change, change);
    Observed o;
    o.engine.SetExtraPayment(200, 75);
    const std::vector<TPayment> before = o.engine.Payments();
    const double payment = o.engine.Payment();
    o.repaints = 0;

    change(o.engine);

    QCOMPARE(o.messages,
             QStringList{QStringLiteral(
                 "Cannot calculate results of extra payments without new figures.\n\r\n\r"
                 "Please use the edit boxes and radio buttons to\n\r"
                 "indicate the amount of your extra payments.")});
    QCOMPARE(o.repaints, 1);
    QCOMPARE(o.engine.Payment(), payment);
    QVERIFY(o.engine.Payments() == before);
}

void TestMortLib::repaintAfterSuccess()
{
    Observed o;
    QVERIFY(o.engine.SetExtraPayment(1, 10));
    QVERIFY(o.engine.SetExtraRange(2, 4, 10));
    QCOMPARE(o.repaints, 2);
    QVERIFY(o.messages.isEmpty());
}

void TestMortLib::extraFromBadStart_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("first payment 0") << Change([](TMortgage& m) { m.SetExtraFrom(0, 100); });
    QTest::newRow("empty schedule") << Change([](TMortgage& m) {
        m.Initialize(0, 100000, 0.0875, 12);
        m.SetExtraFrom(1, 100);
    });
}

// An index error, not an arithmetic one: the page's handler shows a
// different message for it.
void TestMortLib::extraFromBadStart()
{
    QFETCH(Change, change);
    TMortgage m = sampleLoan();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, change(m));
}

void TestMortLib::clearEqualsFreshInitialize()
{
    TMortgage m = sampleLoan();
    m.SetExtraPayment(7, 1000);
    m.SetExtraRange(20, 40, 150);
    m.SetExtraFrom(100, 80);
    m.ClearExtraPayments();

    const TMortgage fresh = sampleLoan();
    QCOMPARE(m.Payment(), fresh.Payment());
    QVERIFY(m.Payments() == fresh.Payments());
}

void TestMortLib::emptyAndZeroRate()
{
    TMortgage m;
    QCOMPARE(m.NumPayments(), 0);
    QVERIFY(m.Payments().empty());

    m.Initialize(0, 100000, 0.0875, 12);
    QCOMPARE(m.Payment(), 0.0);
    QVERIFY(m.Payments().empty());

    m.Initialize(-5, 100000, 0.0875, 12);
    QCOMPARE(m.NumPayments(), 0);
    QVERIFY(m.Payments().empty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.payment(1));

    // 1,000 over 3 months with no interest: 333.33 three times, 0.01 left.
    m.Initialize(3, 1000, 0, 12);
    QCOMPARE(cents(m.Payment()), qint64(33333));
    for (const TPayment& p : m.Payments())
        QCOMPARE(p.Interest, 0.0);
    QCOMPARE(cents(m.payment(3).Balance), qint64(1));
}

void TestMortLib::arithmeticFailure_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("annual rate -1200 %, a monthly -100 %")
        << Change([](TMortgage& m) { m.Initialize(360, 100000, -12, 12); });
    QTest::newRow("no payments per year")
        << Change([](TMortgage& m) { m.Initialize(360, 100000, 0.0875, 0); });
    QTest::newRow("payment overflows")
        << Change([](TMortgage& m) { m.Initialize(360, 1e308, 12, 12); });
    // A huge negative extra makes the balance grow until it overflows.
    QTest::newRow("balance overflows")
        << Change([](TMortgage& m) { m.SetExtraPayment(1, -1e308); });
}

// The failure ends the computation with a FloatingPointError and leaves an
// empty engine, never a schedule holding infinities.
void TestMortLib::arithmeticFailure()
{
    QFETCH(Change, change);
    Observed o;
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, change(o.engine));
    QCOMPARE(o.engine.NumPayments(), 0);
    QCOMPARE(o.engine.Payment(), 0.0);
    QVERIFY(o.engine.Payments().empty());

    o.engine.Initialize(360, 100000, 0.0875, 12);
    QCOMPARE(cents(o.engine.Payment()), qint64(78670));
}

void TestMortLib::nonFiniteExtraChangesNothing()
{
    Observed o;
    const std::vector<TPayment> before = o.engine.Payments();
    QVERIFY_THROWS_EXCEPTION(FloatingPointError,
                             o.engine.SetExtraPayment(1, std::numeric_limits<double>::infinity()));
    QVERIFY_THROWS_EXCEPTION(
        FloatingPointError, o.engine.SetExtraRange(1, 5, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(o.engine.Payments() == before);
    QCOMPARE(o.repaints, 2);
}

// Flags left raised by the caller's own arithmetic are not the engine's
// failure.
void TestMortLib::callersFlagsIgnored()
{
    TMortgage m;
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    m.Initialize(360, 100000, 0.0875, 12);
    std::feraiseexcept(FE_DIVBYZERO);
    QVERIFY(m.SetExtraPayment(12, 500));
    std::feraiseexcept(FE_INVALID);
    QVERIFY(m.SetExtraRange(20, 30, 50));
    QCOMPARE(cents(m.payment(12).ExtraPrincipal), qint64(50000));
    std::feclearexcept(FE_ALL_EXCEPT);
}

void TestMortLib::roundToCents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rounded");

    QTest::newRow("just above half a cent") << 2.6751 << 2.68;
    QTest::newRow("just below half a cent") << 2.6749 << 2.67;
    QTest::newRow("whole cents") << 729.17 << 729.17;
    QTest::newRow("negative, not mirrored") << -1.004 << -0.99;
    QTest::newRow("negative, towards zero") << -1.006 << -1.00;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestMortLib::roundToCents()
{
    QFETCH(double, amount);
    QFETCH(double, rounded);
    QCOMPARE(pellatra::roundToCents(amount), rounded);
}

void TestMortLib::periodicPaymentIsSolvePmt_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("i");

    QTest::newRow("sample loan") << 360 << 0.0875 / 12;
    QTest::newRow("zero rate") << 360 << 0.0;
    QTest::newRow("zero term") << 0 << 0.01;
    QTest::newRow("negative rate") << 120 << -0.001;
}

void TestMortLib::periodicPaymentIsSolvePmt()
{
    QFETCH(int, n);
    QFETCH(double, i);
    QCOMPARE(PeriodicPayment(n, i, 100000), SolvePMT(n, 100000, i));
}

void TestMortLib::paymentTexts_data()
{
    QTest::addColumn<TPayment>("record");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("sample first payment")
        << sampleLoan().payment(1)
        << QStringList{"    1",        "       57.53", "      729.17", "       57.53",
                       "      729.17", "        0.00", "    99942.47"};
    QTest::newRow("negative and tiny amounts")
        << TPayment{12, -5.5, -0.00499, 0.004, 0.005001, 1.999, -123.456}
        << QStringList{"   12",        "       -5.50", "        0.00", "        0.00",
                       "        0.01", "        2.00", "     -123.46"};
    // Wider than 12 characters: kept right-aligned up to 15, then cut.
    QTest::newRow("wide amounts")
        << TPayment{32767, 1234567890.12, 123456789012.34, 1234567890123.45, 0, 0, 0}
        << QStringList{"32767",        "1234567890.12", "123456789012.34", "1234567890123.4",
                       "        0.00", "        0.00",  "        0.00"};
}

void TestMortLib::paymentTexts()
{
    QFETCH(TPayment, record);
    QStringList texts;
    for (const std::string& text : PaymentTexts(record))
        texts << QString::fromStdString(text);
    QTEST(texts, "texts");
}

void TestMortLib::paymentTextsReadBack()
{
    // The pages read the schedule only through these texts: each must read
    // back as the field rounded to cents.
    TMortgage m;
    m.Initialize(360, 100000, 0.0875, 12);
    const auto texts = PaymentTexts(m.payment(360));
    QCOMPARE(PaymentTextValue(texts[0]), 360.0);
    QCOMPARE(PaymentTextValue(texts[1]), 781.00);
    QCOMPARE(PaymentTextValue(texts[4]), 183212.97);
    QCOMPARE(PaymentTextValue(texts[6]), 0.97);
}

void TestMortLib::paymentTextValueRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "     ";
    QTest::newRow("trailing text") << "  12.50abc";
    QTest::newRow("comma decimal") << "12,50";
}

void TestMortLib::paymentTextValueRejects()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, PaymentTextValue(text.toStdString()));
}

void TestMortLib::moneyValueAsItsTextReads_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("whole cents") << 786.70;
    QTest::newRow("a cent off a binary fraction") << 0.07;
    QTest::newRow("negative cents") << -1234.56;
    QTest::newRow("below half a cent, negative") << -0.004;
    QTest::newRow("near a half cent") << 0.125;
    QTest::newRow("just past a half cent") << 2.675000001;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("at the fast form's limit") << 99999999999.99;
    QTest::newRow("past the fast form's limit") << 123456789012.34;
    // Beyond 15 characters the text is cut, and so is what it reads back as.
    QTest::newRow("cut text") << 1.5e14;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("tiny") << 1e-300;
}

void TestMortLib::moneyValueAsItsTextReads()
{
    // The schedule pages keep the values without writing the texts; they
    // must be the texts' values to the last bit, sign of zero included.
    QFETCH(double, amount);
    TPayment p;
    p.Principal = amount;
    const double fromText = PaymentTextValue(PaymentTexts(p)[1]);
    const double direct = PaymentMoneyValue(amount);
    QCOMPARE(std::bit_cast<quint64>(direct), std::bit_cast<quint64>(fromText));
}

QTEST_APPLESS_MAIN(TestMortLib)
#include "tst_mortlib.moc"
