// SPDX-License-Identifier: GPL-3.0-or-later
// The Mortgage Qualifier's arithmetic without a window: the payment both
// ratios allow, the loans and prices of the three rows, "Your Ratios", the
// rows a 0 % rate leaves without an answer, and the rates offered below the
// first.

#include "calculators/QualifierModel.h"
#include "finance/FpError.h"

#include <QList>
#include <QTest>

#include <functional>

using namespace pellatra;

using Change = std::function<void(QualifierInputs&)>;
Q_DECLARE_METATYPE(Change)

class TestQualifierModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calcMQ_data();
    void calcMQ();
    void zeroRateLeavesOnlyItsRowEmpty_data();
    void zeroRateLeavesOnlyItsRowEmpty();
    void firstRowSeesThePaymentUnclamped();
    void zeroRateText_data();
    void zeroRateText();
    void laterRates_data();
    void laterRates();
};

namespace {

// The page's sample set.
QualifierInputs sampleInputs()
{
    QualifierInputs in;
    QualifierBorrower& b = in.borrowers[0];
    b.income = 4000;
    b.otherIncome = 1000;
    b.notes = 50;
    b.autoLoans = 450;
    b.cards = 350;
    in.downPayment = 20000;
    in.housingRatio = 28;
    in.debtRatio = 36;
    in.rates = {7.5, 7.25, 7.0};
    in.terms = {30, 20, 15};
    return in;
}

} // namespace

void TestQualifierModel::calcMQ_data()
{
    QTest::addColumn<Change>("change"); // applied to the sample inputs
    QTest::addColumn<QList<double>>("payments");
    QTest::addColumn<QList<double>>("loans");
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<QList<double>>("yourRatios");

    const QList<double> sampleLoans{135866.75, 120195.96, 105693.16};
    const QList<double> samplePrices{155866.75, 140195.96, 125693.16};
    const QList<double> noLoans{0, 0, 0};
    const QList<double> downOnly{20000, 20000, 20000};
    // A borrower of 3000 a month whose only debt is 1200 on cards.
    const auto overDebtRatio = [](QualifierInputs& in) {
        in.borrowers[0] = QualifierBorrower{};
        in.borrowers[0].income = 3000;
        in.borrowers[0].cards = 1200;
    };

    QTest::newRow("sample: debt limit 950 below housing limit 1400")
        << Change([](QualifierInputs&) {}) << QList<double>{950, 950, 950} << sampleLoans
        << samplePrices << QList<double>{19, 36};
    QTest::newRow("co-borrower's income and debts count") << Change([](QualifierInputs& in) {
        in.borrowers[0].income = 2000;
        in.borrowers[0].otherIncome = 0;
        in.borrowers[1].income = 2000;
        in.borrowers[1].otherIncome = 1000;
        in.borrowers[0].cards = 0;
        in.borrowers[1].cards = 350;
        in.borrowers[0].notes = 0;
        in.borrowers[1].notes = 50;
    }) << QList<double>{950, 950, 950} << sampleLoans << samplePrices
                                                          << QList<double>{19, 36};
    QTest::newRow("housing limit binds without debts")
        << Change([](QualifierInputs& in) {
               in.borrowers[0].cards = 0;
               in.borrowers[0].autoLoans = 0;
               in.borrowers[0].notes = 0;
           })
        << QList<double>{1400, 1400, 1400} << QList<double>{200224.68, 177130.89, 155758.34}
        << QList<double>{220224.68, 197130.89, 175758.34} << QList<double>{28, 28};
    QTest::newRow("debts above the debt ratio: payment 0, debt ratio 40")
        << Change(overDebtRatio) << QList<double>{0, 0, 0} << noLoans << downOnly
        << QList<double>{0, 40};
    QTest::newRow("term 0 gives no loan whatever the rate")
        << Change([](QualifierInputs& in) {
               in.terms[1] = 0;
               in.rates[1] = 0;
           })
        << QList<double>{950, 950, 950} << QList<double>{135866.75, 0, 105693.16}
        << QList<double>{155866.75, 20000, 125693.16} << QList<double>{19, 36};
    QTest::newRow("no income: payment clamped, ratios 0") << Change([](QualifierInputs& in) {
        in.borrowers[0].income = 0;
        in.borrowers[0].otherIncome = 0;
    }) << QList<double>{0, 0, 0} << noLoans << downOnly << QList<double>{0, 0};
    QTest::newRow("clamped payment passes a zero rate in later rows")
        << Change([overDebtRatio](QualifierInputs& in) {
               overDebtRatio(in);
               in.rates[2] = 0;
           })
        << QList<double>{0, 0, 0} << noLoans << downOnly << QList<double>{0, 40};
    // (840 + 100) / 3000 is 31.33 %: the field shows whole percents.
    QTest::newRow("your debt ratio as a whole percent")
        << Change([](QualifierInputs& in) {
               in.borrowers[0] = QualifierBorrower{};
               in.borrowers[0].income = 3000;
               in.borrowers[0].cards = 100;
           })
        << QList<double>{840, 840, 840} << QList<double>{120134.81, 106278.53, 93455.00}
        << QList<double>{140134.81, 126278.53, 113455.00} << QList<double>{28, 31};
}

void TestQualifierModel::calcMQ()
{
    QFETCH(Change, change);
    QFETCH(QList<double>, payments);
    QFETCH(QList<double>, loans);
    QFETCH(QList<double>, prices);
    QFETCH(QList<double>, yourRatios);

    QualifierInputs in = sampleInputs();
    change(in);
    const QualifierResults r = calcQualifier(in);

    QVERIFY(!r.error);
    for (int k = 0; k < 3; ++k) {
        const std::optional<QualifierRow>& row = r.rows[static_cast<std::size_t>(k)];
        QVERIFY(row);
        QCOMPARE(row->payment, payments[k]);
        QCOMPARE(row->loan, loans[k]);
        QCOMPARE(row->purchasePrice, prices[k]);
    }
    QCOMPARE(r.calculatedHousingRatio, std::optional<double>(yourRatios[0]));
    QCOMPARE(r.calculatedDebtRatio, std::optional<double>(yourRatios[1]));
}

void TestQualifierModel::zeroRateLeavesOnlyItsRowEmpty_data()
{
    QTest::addColumn<QList<int>>("zeroRateRows");
    QTest::newRow("first row") << QList<int>{0};
    QTest::newRow("second row") << QList<int>{1};
    QTest::newRow("third row") << QList<int>{2};
    QTest::newRow("all three, as an empty first rate writes them") << QList<int>{0, 1, 2};
}

// The other rows and "Your Ratios" come out as they would without the zero.
void TestQualifierModel::zeroRateLeavesOnlyItsRowEmpty()
{
    QFETCH(QList<int>, zeroRateRows);

    QualifierInputs in = sampleInputs();
    in.debtRatio = 40;
    const QualifierResults whole = calcQualifier(in);
    QVERIFY(!whole.error);
    for (int k : zeroRateRows)
        in.rates[static_cast<std::size_t>(k)] = 0;
    const QualifierResults r = calcQualifier(in);

    QVERIFY(!r.error);
    for (std::size_t k = 0; k < 3; ++k) {
        const bool zero = zeroRateRows.contains(static_cast<int>(k));
        QCOMPARE(r.zeroRate[k], zero);
        QCOMPARE(r.rows[k].has_value(), !zero);
        if (!zero) {
            QCOMPARE(r.rows[k]->payment, 1150.0);
            QCOMPARE(r.rows[k]->loan, whole.rows[k]->loan);
            QCOMPARE(r.rows[k]->purchasePrice, whole.rows[k]->purchasePrice);
        }
    }
    QCOMPARE(r.payment, std::optional<double>(1150.0));
    QCOMPARE(r.calculatedHousingRatio, whole.calculatedHousingRatio);
    QCOMPARE(r.calculatedDebtRatio, whole.calculatedDebtRatio);
}

// Debts above the debt ratio make the payment negative; only after the
// first row is it clamped, so a zero rate there still has no answer, and
// the rows after it are worked out with the clamped payment.
void TestQualifierModel::firstRowSeesThePaymentUnclamped()
{
    QualifierInputs in = sampleInputs();
    in.borrowers[0] = QualifierBorrower{};
    in.borrowers[0].income = 3000;
    in.borrowers[0].cards = 1200;
    in.rates[0] = 0;
    const QualifierResults r = calcQualifier(in);
    QVERIFY(!r.error);
    QVERIFY(r.zeroRate[0]);
    QCOMPARE(r.rows[0].has_value(), false);
    QVERIFY(r.rows[1]);
    QCOMPARE(r.rows[1]->payment, 0.0);
    QCOMPARE(r.rows[1]->purchasePrice, 20000.0);
}

void TestQualifierModel::zeroRateText_data()
{
    QTest::addColumn<QList<int>>("zeroRateRows");
    QTest::addColumn<QString>("message");
    const QString rest = " 0 %: a loan amount and purchase price are worked out only for a rate "
                         "above 0 %. Enter the yearly rate of the loan.";
    QTest::newRow("none") << QList<int>{} << QString();
    QTest::newRow("one") << QList<int>{1} << "Interest Rate 2 is" + rest;
    QTest::newRow("two") << QList<int>{0, 2} << "Interest Rates 1 and 3 are" + rest;
    QTest::newRow("three") << QList<int>{0, 1, 2} << "Interest Rates 1, 2 and 3 are" + rest;
}

void TestQualifierModel::zeroRateText()
{
    QFETCH(QList<int>, zeroRateRows);
    std::array<bool, 3> zeroRate{};
    for (int k : zeroRateRows)
        zeroRate[static_cast<std::size_t>(k)] = true;
    QTEST(qualifierZeroRateText(zeroRate), "message");
}

void TestQualifierModel::laterRates_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("third");
    QTest::newRow("sample") << 7.5 << 7.25 << 7.0;
    QTest::newRow("typed 8") << 8.0 << 7.75 << 7.5;
    QTest::newRow("below a quarter point stops at 0") << 0.1 << 0.0 << 0.0;
    QTest::newRow("between a quarter and a half point") << 0.3 << 0.05 << 0.0;
    QTest::newRow("empty field reads 0") << 0.0 << 0.0 << 0.0;
}

void TestQualifierModel::laterRates()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, third);
    const std::array<double, 2> later = qualifierLaterRates(first);
    QCOMPARE(later[0], second);
    QCOMPARE(later[1], third);
}

QTEST_APPLESS_MAIN(TestQualifierModel)
#include "tst_qualifiermodel.moc"
