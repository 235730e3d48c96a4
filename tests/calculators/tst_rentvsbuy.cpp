// SPDX-License-Identifier: GPL-3.0-or-later
// The Rent vs. Buy Calculator's page: typed figures reaching the results,
// errors, its value sets and its entry. The arithmetic itself is checked
// without a window in models/rentvsbuymodel.

#include "calculators/RentVsBuy.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::focusedName;
using pellatra::test::typeFigures;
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
                               "edtRVBStandardDeduction",
                               "edtRVBPropertyTax",
                               "edtRVBPropertyAppreciation",
                               "edtRVBAnnualMaintenance",
                               "edtRVBSellingCostPercent"};

const char* const kResults[] = {
    "edtRVBHousePrice",   "edtRVBRentSpent",       "edtRVBInvestmentValue", "edtRVBTaxDeductions",
    "edtRVBAppreciation", "edtRVBValueOfPurchase", "edtRVBValueOfRenting",  "edtRVBGain"};

using Values = QList<double>;

const Values kSampleInputs{950, 3.5, 5, 5000, 4.5, 7.0, 30, 33, 0, 1.2, 7.0, 500, 7.0};

} // namespace

class TestRentVsBuy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void calcRVB();
    void calculationErrorShowsMessage();
    void fieldsAndTabOrder();

    void resetValues_data();
    void resetValues();
    void resetAllToZeroMovesNoFocus();
    void entryDoesNotRecalculate();

private:
    NumericEdit* f(const char* name) const { return pellatra::test::requireField(m_page, name); }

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

void TestRentVsBuy::calcRVB()
{
    // Not the samples the page starts with: with no return the investment
    // stays the down payment, and only what each year deducts beyond 9,000
    // saves tax.
    Values inputs = kSampleInputs;
    inputs[4] = 0;
    inputs[8] = 9000;
    typeFigures(m_page, kInputs, inputs);

    const Values results{147793, 61132.11, 5000, 4560.40, 59494.33, -6774.78, -61132.11, 54357.33};
    for (int k = 0; k < results.size(); ++k)
        QCOMPARE(f(kResults[k])->value(), results[k]);
    QVERIFY(m_frm->printingAllowed());
}

void TestRentVsBuy::calculationErrorShowsMessage()
{
    typeFigures(m_page, kInputs, kSampleInputs);
    // At -99.9999 % a year the rent carries a loan of some 1E22 over 50
    // years, beyond any whole dollar amount. Nothing is written before the
    // price, so the results stay as they were.
    // Typed into first: the focus comes from a result field, whose exit
    // recalculates too.
    typeInto(f("edtRVBInterestRate"), "-99.9999");
    f("edtRVBLoanTerm")->setValue(50);
    watchdog().expectMessage(QMessageBox::Ok);
    QTest::keyClick(f("edtRVBInterestRate"), Qt::Key_Tab);

    const QStringList messages = watchdog().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("Valid results cannot be calculated using"));
    QCOMPARE(f("edtRVBHousePrice")->value(), 147793.0);
    QCOMPARE(f("edtRVBGain")->value(), 67948.35);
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
                            << Values{147793,   61132.11, 6258.98,   19410.40,
                                      59494.33, 8075.22,  -59873.13, 67948.35};
    QTest::newRow("zero") << false << Values(13, 0.0) << Values(8, 0.0);
}

void TestRentVsBuy::resetValues()
{
    QFETCH(bool, sample);
    QFETCH(Values, inputs);
    QFETCH(Values, results);

    typeFigures(m_page, kInputs, {1000, 2, 3, 4, 5, 6, 7, 8, 900, 9, 10, 11, 12});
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
