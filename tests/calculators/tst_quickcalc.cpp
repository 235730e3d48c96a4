// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Calculators page: what a window shows of solving for each
// missing loan variable (the solved field's colours, the Calculate button,
// the message and cleared fields when there is no answer) and the monthly
// payment tab's recalculation when a field is left. The arithmetic itself
// is covered by models/quickcalcmodel.

#include "calculators/QuickCalc.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::watchdog;

class TestQuickCalc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void solve_data();
    void solve();
    void choosingClearsAllFourAndDisablesOnlyTheChosen();
    void errorClearsFieldsAndDisablesCalculate_data();
    void errorClearsFieldsAndDisablesCalculate();
    void monthlyPayment_data();
    void monthlyPayment();
    void resetRestoresSamplesAndIdleState();
    void tabClickFocus();
    void captions();

private:
    NumericEdit* f(const char* name) const { return m_frm->findChild<NumericEdit*>(name); }
    QPushButton* b(const char* name) const { return m_frm->findChild<QPushButton*>(name); }
    std::unique_ptr<TfrmMain> m_frm;
    QuickCalcPage* m_page = nullptr;
};

void TestQuickCalc::init()
{
    m_frm = pellatra::test::openMainWindow(QStringLiteral("QC"));
    QVERIFY(m_frm);
    m_page = m_frm->quickCalcPage();
}

void TestQuickCalc::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestQuickCalc::solve_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("solved");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("payment of the sample loan")
        << "btnCalcPMT" << 100000.0 << 8.75 << 0.0 << 360.0 << "edtPMT"
        << "$786.70";
    // The raw amount lies just under 100000; Round(raw + 0.5) brings it up.
    QTest::newRow("loan amount of the sample")
        << "btnCalcLA" << 0.0 << 8.75 << 786.70 << 360.0 << "edtLA"
        << "$100,000.00";
    QTest::newRow("term of the sample") << "btnCalcN" << 100000.0 << 8.75 << 786.70 << 0.0 << "edtN"
                                        << "360";
    // Solved to full precision: 8.749994…, not the 8.7502 a loose
    // iteration used to stop at.
    QTest::newRow("rate of the sample")
        << "btnCalcIR" << 100000.0 << 0.0 << 786.70 << 360.0 << "edtIR"
        << "8.7500";
}

void TestQuickCalc::solve()
{
    QFETCH(QString, button);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(double, term);
    QFETCH(QString, solved);
    QFETCH(QString, expectedText);

    QTest::mouseClick(m_frm->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(m_page->solveFor() == QuickCalcPage::SolveFor::None, false);
    QVERIFY(b("btnCalcQuickCalc")->isEnabled());
    f("edtLA")->setValue(loan);
    f("edtIR")->setValue(rate);
    f("edtPMT")->setValue(payment);
    f("edtN")->setValue(term);
    QTest::mouseClick(b("btnCalcQuickCalc"), Qt::LeftButton);

    NumericEdit* result = m_frm->findChild<NumericEdit*>(solved);
    QCOMPARE(result->text(), expectedText);
    QVERIFY(result->isEnabled());
    QCOMPARE(result->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(b("btnCalcQuickCalc")->isEnabled());
}

void TestQuickCalc::choosingClearsAllFourAndDisablesOnlyTheChosen()
{
    f("edtLA")->setValue(1);
    f("edtIR")->setValue(2);
    f("edtPMT")->setValue(3);
    f("edtN")->setValue(4);
    QTest::mouseClick(b("btnCalcPMT"), Qt::LeftButton);
    for (const char* name : {"edtLA", "edtIR", "edtPMT", "edtN"})
        QCOMPARE(f(name)->value(), 0.0);
    QVERIFY(!f("edtPMT")->isEnabled());
    QVERIFY(f("edtLA")->isEnabled());
    QVERIFY(f("edtIR")->isEnabled());
    QVERIFY(f("edtN")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtLA")), 2000);
    // Choosing the loan amount moves the focus to the rate instead.
    QTest::mouseClick(b("btnCalcLA"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtIR")), 2000);
    QVERIFY(f("edtPMT")->isEnabled());
}

void TestQuickCalc::errorClearsFieldsAndDisablesCalculate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::newRow("payment with rate 0 and term 0") << "btnCalcPMT" << 1000.0 << 0.0 << 0.0;
}

void TestQuickCalc::errorClearsFieldsAndDisablesCalculate()
{
    QFETCH(QString, button);
    QFETCH(double, loan);
    QFETCH(double, payment);
    QFETCH(double, term);
    QTest::mouseClick(m_frm->findChild<QPushButton*>(button), Qt::LeftButton);
    f("edtLA")->setValue(loan);
    f("edtPMT")->setValue(payment);
    f("edtN")->setValue(term);
    watchdog().expectMessage();
    QTest::mouseClick(b("btnCalcQuickCalc"), Qt::LeftButton);
    QCOMPARE(watchdog().takeMessages(),
             QStringList{"Cannot calculate using the values you entered.  Please try again."});
    for (const char* name : {"edtLA", "edtIR", "edtPMT", "edtN"}) {
        QCOMPARE(f(name)->value(), 0.0);
        QVERIFY(f(name)->isEnabled());
        QCOMPARE(f(name)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QVERIFY(!b("btnCalcQuickCalc")->isEnabled());
}

void TestQuickCalc::monthlyPayment_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("expectedSum");
    QTest::addColumn<double>("expectedPercent");
    QTest::addColumn<double>("expectedLoan");
    QTest::addColumn<double>("expectedPayment");

    QTest::newRow("down payment amount gives the percentage")
        << "edtMPIDownPaymentSum" << 125000.0 << 25000.0 << 0.0 << 8.75 << 360.0 << 25000.0 << 20.0
        << 100000.0 << 786.70;
    QTest::newRow("percentage gives the amount")
        << "edtMPIDownPaymentPercent" << 125000.0 << 0.0 << 10.0 << 8.75 << 360.0 << 12500.0 << 10.0
        << 112500.0 << 885.04;
    QTest::newRow("another field keeps the amount, not the percentage")
        << "edtMPISalesPrice" << 200000.0 << 25000.0 << 20.0 << 8.75 << 360.0 << 25000.0 << 20.0
        << 175000.0 << 1376.73;
}

void TestQuickCalc::monthlyPayment()
{
    QFETCH(QString, left);
    QFETCH(double, price);
    QFETCH(double, sum);
    QFETCH(double, percent);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(double, expectedSum);
    QFETCH(double, expectedPercent);
    QFETCH(double, expectedLoan);
    QFETCH(double, expectedPayment);

    m_page->tabs()->setCurrentIndex(1);
    f("edtMPISalesPrice")->setValue(price);
    f("edtMPIDownPaymentSum")->setValue(sum);
    f("edtMPIDownPaymentPercent")->setValue(percent);
    f("edtMPIInterestRate")->setValue(rate);
    f("edtMPITermInMonths")->setValue(term);

    // Leave the field as a user would: focus it, then Tab away.
    NumericEdit* field = m_frm->findChild<NumericEdit*>(left);
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(field), 2000);
    QTest::keyClick(field, Qt::Key_Tab);

    QCOMPARE(f("edtMPIDownPaymentSum")->value(), expectedSum);
    QCOMPARE(f("edtMPIDownPaymentPercent")->value(), expectedPercent);
    QCOMPARE(f("edtMPILoanAmount")->value(), expectedLoan);
    QCOMPARE(f("edtMPIPayment")->value(), expectedPayment);
}

void TestQuickCalc::resetRestoresSamplesAndIdleState()
{
    QTest::mouseClick(b("btnCalcN"), Qt::LeftButton);
    m_frm->state().UseSampleValues = 1;
    m_page->resetValues();
    QCOMPARE(f("edtLA")->value(), 100000.0);
    QCOMPARE(f("edtIR")->value(), 8.75);
    QCOMPARE(f("edtPMT")->value(), 786.7);
    QCOMPARE(f("edtN")->value(), 360.0);
    QCOMPARE(f("edtMPISalesPrice")->value(), 125000.0);
    QCOMPARE(f("edtMPIPayment")->value(), 786.7);
    QVERIFY(f("edtN")->isEnabled());
    QVERIFY(!b("btnCalcQuickCalc")->isEnabled());
    // SolveFor survives a reset; a variable button must still be pressed.
    QCOMPARE(m_page->solveFor(), QuickCalcPage::SolveFor::N);
}

void TestQuickCalc::tabClickFocus()
{
    m_page->tabs()->setCurrentIndex(1);
    m_page->nbkQuickCalcTabClick();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                              static_cast<QWidget*>(f("edtMPISalesPrice")), 2000);
    m_page->tabs()->setCurrentIndex(0);
    m_page->nbkQuickCalcTabClick();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(b("btnCalcLA")),
                              2000);
}

void TestQuickCalc::captions()
{
    QCOMPARE(m_page->tabs()->tabText(0), QStringLiteral("Missing Loan Variables"));
    QCOMPARE(m_page->tabs()->tabText(1), QStringLiteral("Monthly Payment (P&&I)"));
    QCOMPARE(b("btnCalcIR")->text(), QStringLiteral("&Interest Rate "));
    QCOMPARE(b("btnCalcPMT")->toolTip(), QStringLiteral("Click to calculate payment amount"));
    QCOMPARE(b("btnCalcQuickCalc")->toolTip(), QStringLiteral("Click to calculate results ..."));
    QVERIFY(f("edtMPILoanAmount")->isResult());
    QVERIFY(f("edtMPIPayment")->isResult());
    QVERIFY(!f("edtMPISalesPrice")->isResult());
}

PELLATRA_GUI_TEST_MAIN(TestQuickCalc)
#include "tst_quickcalc.moc"
