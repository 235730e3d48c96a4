// SPDX-License-Identifier: GPL-3.0-or-later
// The Prepayment Calculator without a window: the results of leaving a
// field for the sample loan with and without a prepayment, a prepayment
// above the loan and term 0; "Clear" with and without a schedule of the
// loan shown; and the failures the page answers with its value reset.

#include "calculators/PrepaymentModel.h"
#include "finance/FpError.h"

#include <QtTest>

#include <optional>
#include <stdexcept>

using namespace pellatra;

namespace {

PrepaymentInputs inputs(const QList<double>& v)
{
    PrepaymentInputs in;
    in.amountBorrowed = v[0];
    in.interestRate = v[1];
    in.term = static_cast<std::int32_t>(v[2]);
    in.propertyTaxes = v[3];
    in.insurance = v[4];
    in.pmi = v[5];
    in.extraAmount = v[6];
    return in;
}

// The results in field order (the regular side, the prepayment field, the
// side with prepayment); a field the calculation leaves alone is an
// invalid QVariant.
QVariantList values(const PrepaymentResults& r)
{
    QVariantList out;
    for (const std::optional<double>& v :
         {r.payment, r.totalPayment, r.totalInterest, r.totalPrincipalAndInterest, r.extraAmount,
          r.newPayment, r.newTotalPayment, r.totalInterestWithPrepayments,
          r.totalInterestAndPrincipalWithPrepayments, r.newTerm, r.savings})
        out << (v ? QVariant(*v) : QVariant());
    return out;
}

const QList<double> kSampleInputs = {100000, 8.75, 360, 1200, 580, 600, 100};
const QVariantList kSampleResults = {786.70,  985.03,    183212.97, 283212.97, QVariant(), 886.70,
                                     1085.03, 110882.68, 210882.68, 238.0,     72330.29};
// The sample loan's schedule ends with 0.97 owing, so no payment pays it
// off and the new term is the term.
const QVariantList kWithoutPrepayment = {786.70,     985.03, 183212.97, 283212.97,
                                         QVariant(), 786.70, 985.03,    183212.97,
                                         283212.97,  360.0,  0.0};

} // namespace

class TestPrepaymentModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculation_data();
    void calculation();
    void prepaymentGoesOnEveryPayment();
    void failures_data();
    void failures();
    void clear_data();
    void clear();
};

void TestPrepaymentModel::calculation_data()
{
    QTest::addColumn<QList<double>>("typed");
    QTest::addColumn<QVariantList>("results");

    QTest::newRow("sample loan, prepayment 100") << kSampleInputs << kSampleResults;
    QList<double> in = kSampleInputs;
    in[6] = 0;
    QTest::newRow("no prepayment") << in << kWithoutPrepayment;
    // The first payment takes the whole balance; what is paid beyond it is
    // no saving.
    in[6] = 200000;
    QTest::newRow("prepayment above the loan")
        << in << QVariantList{786.70,    985.03, 183212.97, 283212.97, QVariant(), 200786.70,
                              200985.03, 729.17, 100729.17, 1.0,       182483.80};
    // Term 0 stops after the regular payment: the other results stay.
    in = kSampleInputs;
    in[2] = 0;
    QVariantList results(11);
    results[0] = 0.0;
    results[1] = 198.33;
    QTest::newRow("term 0") << in << results;
}

void TestPrepaymentModel::calculation()
{
    QFETCH(QList<double>, typed);
    const PrepaymentResults r = calculatePrepayment(inputs(typed));
    QVERIFY(!r.error);
    QTEST(values(r), "results");
    QCOMPARE(r.schedule.has_value(), typed[2] != 0);
}

void TestPrepaymentModel::prepaymentGoesOnEveryPayment()
{
    const PrepaymentResults r = calculatePrepayment(inputs(kSampleInputs));
    QVERIFY(r.schedule);
    QCOMPARE(r.schedule->NumPayments(), 360);
    // Up to the payoff: the engine drops the extra where the balance is
    // below it.
    QCOMPARE(r.schedule->payment(1).ExtraPrincipal, 100.0);
    QCOMPARE(r.schedule->payment(237).ExtraPrincipal, 100.0);
    QCOMPARE(r.schedule->payment(238).ExtraPrincipal, 0.0);
}

void TestPrepaymentModel::failures_data()
{
    QTest::addColumn<QList<double>>("typed");
    QTest::addColumn<bool>("arithmetic");
    QList<double> in = kSampleInputs;
    // The engine has no payment -12 to read.
    in[2] = -12;
    QTest::newRow("negative term") << in << false;
    in = kSampleInputs;
    in[1] = -1200;
    QTest::newRow("rate of -1,200 %") << in << true;
}

void TestPrepaymentModel::failures()
{
    QFETCH(QList<double>, typed);
    QFETCH(bool, arithmetic);
    const PrepaymentResults r = calculatePrepayment(inputs(typed));
    QVERIFY(r.error);
    if (arithmetic)
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, std::rethrow_exception(r.error));
    else
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, std::rethrow_exception(r.error));
    // Nothing after the failure is set.
    QVERIFY(!r.newPayment);
    QVERIFY(!r.savings);
}

void TestPrepaymentModel::clear_data()
{
    QTest::addColumn<bool>("scheduled");   // the sample loan calculated before
    QTest::addColumn<QList<double>>("at"); // the fields when "Clear" is pressed
    QTest::addColumn<QVariantList>("results");

    // Both sides alike, the prepayment field at 0; the regular side is
    // left as it is.
    QVariantList cleared = kWithoutPrepayment;
    for (int k = 0; k < 4; ++k)
        cleared[k] = QVariant();
    cleared[4] = 0.0;
    QTest::newRow("after a prepayment") << true << kSampleInputs << cleared;
    // No schedule of the loan shown: every result with prepayment becomes 0,
    // none keeps a figure of the schedule the engine still holds.
    QVariantList zeros(4);
    for (int k = 0; k < 7; ++k)
        zeros << 0.0;
    QTest::newRow("without a schedule") << false << kSampleInputs << zeros;
    QList<double> at = kSampleInputs;
    at[2] = 0;
    QTest::newRow("term 0 since") << true << at << zeros;
    at = kSampleInputs;
    at[0] = 150000;
    QTest::newRow("another loan since") << true << at << zeros;
    at = kSampleInputs;
    at[1] = 7.25;
    QTest::newRow("another rate since") << true << at << zeros;
    // Zeroing all calculators keeps the prepayment amount.
    at = QList<double>(6, 0.0) << 100;
    QTest::newRow("all figures zeroed since") << true << at << zeros;
}

void TestPrepaymentModel::clear()
{
    QFETCH(bool, scheduled);
    QFETCH(QList<double>, at);
    const PrepaymentResults calculated = calculatePrepayment(inputs(kSampleInputs));
    const PrepaymentShown shown{*calculated.payment, *calculated.totalPayment,
                                *calculated.totalPrincipalAndInterest};
    const PrepaymentResults r =
        clearPrepayment(inputs(at), shown, scheduled ? *calculated.schedule : TMortgage{});
    QVERIFY(!r.error);
    QTEST(values(r), "results");
    if (r.schedule)
        for (const TPayment& p : r.schedule->Payments())
            QCOMPARE(p.ExtraPrincipal, 0.0);
}

QTEST_GUILESS_MAIN(TestPrepaymentModel)
#include "tst_prepaymentmodel.moc"
