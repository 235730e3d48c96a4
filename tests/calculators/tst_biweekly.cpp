// SPDX-License-Identifier: GPL-3.0-or-later
// The Biweekly Payments page in its window: a calculation from typed inputs
// to the fields (the rate written back when it is taken as none), the page's
// own recovery from arithmetic failures, the errors it hands on, which fields
// recalculate when left, and its value reset. The arithmetic itself is
// covered by models/biweeklymodel.

#include "calculators/Biweekly.h"
#include "persistence/Resets.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::figuresOf;
using pellatra::test::typeAndLeave;
using pellatra::test::watchdog;

namespace {

const QStringList kInputs = {"edtMortgageAmount", "edtMortgageInterest", "edtMortgagePeriods"};
const QStringList kResults = {
    "edtMortgagePayments",     "edtMortgageTotalPaid",     "edtMortgageCostOfLoan",
    "edtMortgageHalfPayments", "edtMortgageHalfTotalPaid", "edtMortgageHalfCostOfLoan",
    "edtTimeSavedMonths",      "edtTimeSavedYears",        "edtInterestSaved",
};
const QList<double> kSampleInputs = {100000, 8.75, 360};
const QList<double> kSampleResults = {786.70,    283212.00, 183212.00, 393.35,  226540.72,
                                      126540.72, 94.19,     7.85,      56671.28};
const QList<double> kZeroResults(9, 0.0);

} // namespace

class TestBiweekly : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void calculation_data();
    void calculation();
    void arithmeticFailureResetsPage_data();
    void arithmeticFailureResetsPage();
    void negativeTermGoesToCentralHandler();
    void exitEvents_data();
    void exitEvents();
    void reset_data();
    void reset();
    void entryFocusesAmountWithoutRecalculating();

private:
    NumericEdit* field(const QString& name) const { return m_page->field(name); }

    std::unique_ptr<TfrmMain> m_frm;
    CalcPage* m_page = nullptr;
};

void TestBiweekly::init()
{
    m_frm = pellatra::test::openMainWindow("BW");
    QVERIFY(m_frm);
    m_page = m_frm->page("BW");
    QVERIFY(m_page);
}

void TestBiweekly::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBiweekly::calculation_data()
{
    QTest::addColumn<QStringList>("typed"); // amount, rate, term
    QTest::addColumn<double>("rateShown");
    QTest::addColumn<QList<double>>("results"); // in the order of kResults

    QTest::newRow("sample loan") << QStringList{"100000", "8.75", "360"} << 8.75 << kSampleResults;
    const QList<double> noInterest = {277.78, 100000, 0, 138.89, 100000, 0, 0, 0, 0};
    QTest::newRow("negative rate taken as zero")
        << QStringList{"100000", "-5", "360"} << 0.0 << noInterest;
}

void TestBiweekly::calculation()
{
    QFETCH(QStringList, typed);
    QFETCH(double, rateShown);
    QFETCH(QList<double>, results);

    m_frm->DisallowPrinting();
    for (int k = 0; k < kInputs.size(); ++k)
        typeAndLeave(m_page, kInputs[k], typed[k]);

    QCOMPARE(field("edtMortgageInterest")->value(), rateShown);
    QCOMPARE(figuresOf(m_page, kResults), results);
    QVERIFY(m_frm->printingAllowed());
}

void TestBiweekly::arithmeticFailureResetsPage_data()
{
    QTest::addColumn<bool>("sample");
    QTest::newRow("sample values") << true;
    QTest::newRow("zero values") << false;
}

void TestBiweekly::arithmeticFailureResetsPage()
{
    QFETCH(bool, sample);
    m_frm->state().UseSampleValues = sample ? 1 : 0;

    // 1.90 over 360 months at 8.75 % rounds to a payment of 0.01, whose half
    // does not cover two weeks' interest: the payoff count takes the
    // logarithm of a negative number.
    typeAndLeave(m_page, "edtMortgageAmount", "1.90");
    typeAndLeave(m_page, "edtMortgageInterest", "8.75");
    typeAndLeave(m_page, "edtMortgagePeriods", "360");

    QCOMPARE(figuresOf(m_page, kInputs), sample ? kSampleInputs : QList<double>(3, 0.0));
    QCOMPARE(figuresOf(m_page, kResults), sample ? kSampleResults : kZeroResults);
    QCOMPARE(QApplication::focusWidget(), field("edtMortgageAmount"));
}

void TestBiweekly::negativeTermGoesToCentralHandler()
{
    m_page->resetValues(true);

    watchdog().expectMessage(QMessageBox::Ok);
    typeAndLeave(m_page, "edtMortgagePeriods", "-12");

    QCOMPARE(watchdog().takeMessages(), QStringList{unidentifiedErrorText()});
    QCOMPARE(figuresOf(m_page, kInputs), (QList<double>{100000, 8.75, -12}));
    QCOMPARE(figuresOf(m_page, kResults), kSampleResults);
}

void TestBiweekly::exitEvents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("recalculates");
    for (const QString& name : kInputs + kResults)
        QTest::newRow(qPrintable(name)) << name
                                        << (name != QLatin1String("edtTimeSavedMonths") &&
                                            name != QLatin1String("edtTimeSavedYears"));
}

void TestBiweekly::exitEvents()
{
    QFETCH(QString, name);
    QFETCH(bool, recalculates);

    // Into the field first: leaving the one before it recalculates with
    // zero inputs.
    NumericEdit* f = field(name);
    f->setFocus(Qt::MouseFocusReason);
    QVERIFY(f->hasFocus());
    for (int k = 0; k < kInputs.size(); ++k)
        field(kInputs[k])->setValue(kSampleInputs[k]);
    NumericEdit* other = field(name == kInputs[0] ? kInputs[1] : kInputs[0]);
    other->setFocus(Qt::MouseFocusReason);

    QCOMPARE(field("edtMortgagePayments")->value(), recalculates ? 786.70 : 0.0);
}

void TestBiweekly::reset_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("showing");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<bool>("focusesAmount");

    QTest::newRow("this calculator, samples") << "mnuResetSamples"
                                              << "BW" << true << true;
    QTest::newRow("this calculator, zeros") << "mnuResetThisZero"
                                            << "BW" << false << true;
    QTest::newRow("all calculators, samples") << "mnuResetAllSamples"
                                              << "BW" << true << true;
    // Zeroing everything writes the values and leaves the focus alone.
    QTest::newRow("all calculators, zeros") << "mnuResetAllZero"
                                            << "BW" << false << false;
    QTest::newRow("all to samples from another page") << "mnuResetAllSamples"
                                                      << "Menu" << true << false;
}

void TestBiweekly::reset()
{
    QFETCH(QString, command);
    QFETCH(QString, showing);
    QFETCH(bool, sample);
    QFETCH(bool, focusesAmount);

    m_frm->gotoPage(showing);
    if (showing == QLatin1String("BW"))
        field("edtMortgageInterest")->setFocus(Qt::OtherFocusReason);
    QWidget* focusBefore = QApplication::focusWidget();
    for (const QString& name : kInputs + kResults)
        field(name)->setValue(sample ? 1 : 2);

    m_frm->action(command)->trigger();

    QCOMPARE(figuresOf(m_page, kInputs), sample ? kSampleInputs : QList<double>(3, 0.0));
    QCOMPARE(figuresOf(m_page, kResults), sample ? kSampleResults : kZeroResults);
    QCOMPARE(QApplication::focusWidget(),
             focusesAmount ? static_cast<QWidget*>(field("edtMortgageAmount")) : focusBefore);
}

void TestBiweekly::entryFocusesAmountWithoutRecalculating()
{
    m_frm->gotoPage("Menu");
    for (int k = 0; k < kInputs.size(); ++k)
        field(kInputs[k])->setValue(kSampleInputs[k]);
    m_frm->gotoPage("BW");
    QTRY_COMPARE(QApplication::focusWidget(), field("edtMortgageAmount"));
    QCOMPARE(figuresOf(m_page, kResults), kZeroResults);
}

PELLATRA_GUI_TEST_MAIN(TestBiweekly)
#include "tst_biweekly.moc"
