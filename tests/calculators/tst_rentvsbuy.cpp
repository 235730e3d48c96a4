// The Rent vs. Buy Calculator: the gain of owning over renting from the rent,
// the cash for a down payment and the rates, its value sets and its entry.

#include "calculators/RentVsBuy.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::focusedName;
using pellatra::test::typeInto;
using pellatra::test::watchdog;

namespace {

const char* const kInputs[] = {"edtRVBMonthlyRent",
                               "edtRVBRentIncrease",
                               "edtRVBTerm",
                               "edtRVBDownPayment",
                               "edtRVBEstimatedReturn",
                               "edtRVBInterestRate",
                               "edtRVBLoanTerm",
                               "edtRVBIncomeTax",
                               "edtRVBPropertyTax",
                               "edtRVBPropertyAppreciation",
                               "edtRVBAnnualMaintenance",
                               "edtRVBSellingCostPercent"};

const char* const kResults[] = {
    "edtRVBHousePrice",   "edtRVBRentSpent",       "edtRVBInvestmentValue", "edtRVBTaxDeductions",
    "edtRVBAppreciation", "edtRVBValueOfPurchase", "edtRVBValueOfRenting",  "edtRVBGain"};

using Values = QList<double>;

const Values kSampleInputs{950, 3.5, 5, 5000, 4.5, 7.0, 30, 33, 1.2, 7.0, 500, 7.0};

Values withInput(int index, double v)
{
    Values inputs = kSampleInputs;
    inputs[index] = v;
    return inputs;
}

} // namespace

class TestRentVsBuy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void calcRVB_data();
    void calcRVB();
    void housePriceRoundsTheLoanUp_data();
    void housePriceRoundsTheLoanUp();
    void calculationErrorShowsMessage();
    void fieldsAndTabOrder();

    void resetValues_data();
    void resetValues();
    void samplesAgreeWithCalculation();
    void resetAllToZeroMovesNoFocus();
    void entryDoesNotRecalculate();

private:
    NumericEdit* f(const char* name) const { return pellatra::test::requireField(m_page, name); }
    void typeInputs(const Values& inputs);

    std::unique_ptr<TfrmMain> m_frm;
    RentVsBuyPage* m_page = nullptr;
};

void TestRentVsBuy::init()
{
    m_frm = pellatra::test::openMainWindow("RVB");
    QVERIFY(m_frm);
    m_page = qobject_cast<RentVsBuyPage*>(m_frm->page("RVB"));
    QVERIFY(m_page);
}

void TestRentVsBuy::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestRentVsBuy::typeInputs(const Values& inputs)
{
    for (int k = 0; k < inputs.size(); ++k)
        typeInto(f(kInputs[k]), QString::number(inputs[k], 'g', 12));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void TestRentVsBuy::calcRVB_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("results");

    // Inputs in kInputs' order, results in kResults' order.
    QTest::newRow("samples") << kSampleInputs << Values{147793,   61132.11, 6258.98,   20304.28,
                                                        57481.24, 8870.38,  -59873.13, 68743.51};
    // One year's rent is still spent; nothing else accrues.
    QTest::newRow("no years before moving")
        << withInput(2, 0) << Values{147793, 11400, 5000, 3762, 0, -1233.45, -11400, 10166.55};
    // The loan is 360 payments of the rent: 342000, even, so no dollar added.
    QTest::newRow("zero loan rate")
        << withInput(5, 0)
        << Values{347000, 61132.11, 6258.98, 8299.68, 137672.69, 93876.86, -59873.13, 153749.99};
    QTest::newRow("zero return keeps the down payment")
        << withInput(4, 0)
        << Values{147793, 61132.11, 5000, 20304.28, 57481.24, 8870.38, -61132.11, 70002.49};
    // Selling costs then fall on the loan amount alone.
    QTest::newRow("zero appreciation")
        << withInput(9, 0)
        << Values{147793, 61132.11, 6258.98, 20304.28, 0, -44587.18, -59873.13, 15285.95};
}

void TestRentVsBuy::calcRVB()
{
    QFETCH(Values, inputs);
    QFETCH(Values, results);

    typeInputs(inputs);

    for (int k = 0; k < results.size(); ++k)
        QVERIFY2(qFuzzyCompare(1 + f(kResults[k])->value(), 1 + results[k]),
                 qPrintable(QStringLiteral("%1 = %2, expected %3")
                                .arg(QLatin1String(kResults[k]))
                                .arg(f(kResults[k])->value(), 0, 'f', 2)
                                .arg(results[k], 0, 'f', 2)));
    QVERIFY(m_frm->printingAllowed());
}

void TestRentVsBuy::housePriceRoundsTheLoanUp_data()
{
    QTest::addColumn<double>("rent");
    QTest::addColumn<int>("loanYears");
    QTest::addColumn<double>("price");

    // At a zero rate the loan is 12 x years x rent; the down payment is 5000.
    QTest::newRow("loan with cents goes to the next dollar") << 950.10 << 1 << 16402.0;
    QTest::newRow("whole even loan stays") << 950.0 << 1 << 16400.0;
    QTest::newRow("whole odd loan gains one") << 950.25 << 1 << 16404.0;
}

void TestRentVsBuy::housePriceRoundsTheLoanUp()
{
    QFETCH(double, rent);
    QFETCH(int, loanYears);
    QFETCH(double, price);

    Values inputs = withInput(5, 0);
    inputs[0] = rent;
    inputs[6] = loanYears;
    typeInputs(inputs);
    QCOMPARE(f("edtRVBHousePrice")->value(), price);
}

void TestRentVsBuy::calculationErrorShowsMessage()
{
    typeInputs(kSampleInputs);
    // At -99.9999 % a year the rent carries a loan of some 1E22 over 50
    // years, beyond any whole dollar amount. Nothing is written before the
    // price, so the results stay as they were.
    f("edtRVBLoanTerm")->setValue(50);
    typeInto(f("edtRVBInterestRate"), "-99.9999");
    watchdog().expectMessage(QMessageBox::Ok);
    QTest::keyClick(f("edtRVBInterestRate"), Qt::Key_Tab);

    const QStringList messages = watchdog().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("Valid results cannot be calculated using"));
    QCOMPARE(f("edtRVBHousePrice")->value(), 147793.0);
    QCOMPARE(f("edtRVBGain")->value(), 68743.51);
}

void TestRentVsBuy::fieldsAndTabOrder()
{
    for (const char* name : kResults)
        QVERIFY2(f(name)->isResult(), name);
    for (const char* name : kInputs)
        QVERIFY2(!f(name)->isResult(), name);

    QTRY_COMPARE(focusedName(), QStringLiteral("edtRVBMonthlyRent"));
    QStringList visited{focusedName()};
    for (int k = 1; k < static_cast<int>(std::size(kInputs)); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedName();
    }
    QStringList expected;
    for (const char* name : kInputs)
        expected << QString::fromLatin1(name);
    QCOMPARE(visited, expected);
}

void TestRentVsBuy::resetValues_data()
{
    QTest::addColumn<bool>("sample");
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("results");
    QTest::newRow("sample") << true << kSampleInputs
                            << Values{147793,   61132.11, 6258.98,   20304.28,
                                      57481.24, 8870.38,  -59873.13, 68743.51};
    QTest::newRow("zero") << false << Values(12, 0.0) << Values(8, 0.0);
}

void TestRentVsBuy::resetValues()
{
    QFETCH(bool, sample);
    QFETCH(Values, inputs);
    QFETCH(Values, results);

    typeInputs({1000, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    f("edtRVBLoanTerm")->setFocus();
    QTRY_COMPARE(focusedName(), QStringLiteral("edtRVBLoanTerm"));

    m_frm->state().UseSampleValues = sample ? 1 : 0;
    m_page->ResetRVBValues();

    for (int k = 0; k < inputs.size(); ++k)
        QCOMPARE(f(kInputs[k])->value(), inputs[k]);
    for (int k = 0; k < results.size(); ++k)
        QCOMPARE(f(kResults[k])->value(), results[k]);
    QTRY_COMPARE(focusedName(), QStringLiteral("edtRVBMonthlyRent"));
}

void TestRentVsBuy::samplesAgreeWithCalculation()
{
    m_page->resetValues(true);
    QList<double> before;
    for (const char* name : kResults)
        before << f(name)->value();
    m_page->CalcRVB(nullptr);
    for (int k = 0; k < before.size(); ++k)
        QCOMPARE(f(kResults[k])->value(), before[k]);
}

void TestRentVsBuy::resetAllToZeroMovesNoFocus()
{
    m_page->resetValues(true);
    f("edtRVBIncomeTax")->setFocus();
    QTRY_COMPARE(focusedName(), QStringLiteral("edtRVBIncomeTax"));
    m_frm->mnuResetAllZeroClick();
    for (const char* name : kResults)
        QCOMPARE(f(name)->value(), 0.0);
    QCOMPARE(focusedName(), QStringLiteral("edtRVBIncomeTax"));
}

void TestRentVsBuy::entryDoesNotRecalculate()
{
    m_frm->gotoPage("HSP");
    m_page->resetValues(true);
    f("edtRVBMonthlyRent")->setValue(2000);
    m_frm->gotoPage("RVB");
    QVERIFY(m_frm->printingAllowed());
    QTRY_COMPARE(focusedName(), QStringLiteral("edtRVBMonthlyRent"));
    QCOMPARE(f("edtRVBHousePrice")->value(), 147793.0);
}

PELLATRA_GUI_TEST_MAIN(TestRentVsBuy)
#include "tst_rentvsbuy.moc"
