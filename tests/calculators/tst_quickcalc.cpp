// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Calculators page: what a window shows of solving for each
// missing loan variable (the solved field's colours, the Calculate button,
// the message and the figures kept when there is no answer), the whole
// path typed from the keyboard, and the monthly payment tab's
// recalculation when a field is left. The arithmetic itself is covered by
// models/quickcalcmodel.

#include "calculators/QuickCalc.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QPushButton>
#include <QStatusBar>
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
    void choosingKeepsTheOtherFiguresAndDisablesOnlyTheChosen();
    void failureKeepsEveryFigure_data();
    void failureKeepsEveryFigure();
    void keyboardPath();
    void enterBeforeChoosingSaysWhatToDo();
    void negativeLoanIsRefusedAtTheField();
    void monthlyPayment_data();
    void monthlyPayment();
    void resetRestoresSamplesAndIdleState();
    void tabClickFocus();
    void captions();

private:
    // The search covers the whole window by object name. The name must match exactly, since
    // findChild returns null when nothing fits and the callers use the result at once.
    NumericEdit* f(const char* name) const { return m_frm->findChild<NumericEdit*>(name); }
    QPushButton* b(const char* name) const { return m_frm->findChild<QPushButton*>(name); }
    // Owns the window. m_page points into it and must not be used after the window is gone.
    std::unique_ptr<TfrmMain> m_frm;
    QuickCalcPage* m_page = nullptr;
};

void TestQuickCalc::init()
{
    // When a check in init fails, QtTest skips the test row, so the tests can use m_frm without
    // testing it again.
    m_frm = pellatra::test::openMainWindow(QStringLiteral("QC"));
    QVERIFY(m_frm);
    m_page = m_frm->quickCalcPage();
}

void TestQuickCalc::cleanup()
{
    // The window is closed first, so the check for stray messages comes after anything that
    // closing it sets off.
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestQuickCalc::solve_data()
{
    // Rows must stream their values in this column order and with these exact types, so whole
    // amounts are written as 100000.0: an int would not match a double column.
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("solved");
    QTest::addColumn<QString>("expectedText");

    // The unknown's own column holds 0. At 8.75 / 12 = 0.7292 % a month over 360 months, a loan of
    // 100,000 costs 786.70 a month.
    QTest::newRow("payment of the sample loan")
        << "btnCalcPMT" << 100000.0 << 8.75 << 0.0 << 360.0 << "edtPMT"
        << "$786.70";
    // The raw amount lies just under 100000; Round(raw + 0.5) brings it up.
    QTest::newRow("loan amount of the sample")
        << "btnCalcLA" << 0.0 << 8.75 << 786.70 << 360.0 << "edtLA"
        << "$100,000.00";
    // The expected text also fixes the format: the term shows no decimals, the rate four, and
    // amounts a dollar sign with separators.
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

    // The button has to come before the figures, because choosing a variable zeroes the four
    // fields and would wipe anything entered earlier.
    QTest::mouseClick(m_frm->findChild<QPushButton*>(button), Qt::LeftButton);
    // Confirms that some choice was registered; which one shows in the field that receives the
    // answer.
    QCOMPARE(m_page->solveFor() == QuickCalcPage::SolveFor::None, false);
    QVERIFY(b("btnCalcQuickCalc")->isEnabled());
    // Four values are written, the unknown's 0 included, although its field is disabled at this
    // point.
    f("edtLA")->setValue(loan);
    f("edtIR")->setValue(rate);
    f("edtPMT")->setValue(payment);
    f("edtN")->setValue(term);
    QTest::mouseClick(b("btnCalcQuickCalc"), Qt::LeftButton);

    NumericEdit* result = m_frm->findChild<NumericEdit*>(solved);
    QCOMPARE(result->text(), expectedText);
    // Choosing the variable disabled this field, so being enabled here shows that solving gave it
    // back.
    QVERIFY(result->isEnabled());
    // Yellow marks the answer. After a failed calculation the fields have a white base instead.
    QCOMPARE(result->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(Qt::black));
    // Success leaves Calculate usable, unlike the error path, which disables it.
    QVERIFY(b("btnCalcQuickCalc")->isEnabled());
}

void TestQuickCalc::choosingKeepsTheOtherFiguresAndDisablesOnlyTheChosen()
{
    f("edtLA")->setValue(1);
    f("edtIR")->setValue(2);
    f("edtPMT")->setValue(3);
    f("edtN")->setValue(4);
    QTest::mouseClick(b("btnCalcPMT"), Qt::LeftButton);
    QCOMPARE(f("edtLA")->value(), 1.0);
    QCOMPARE(f("edtIR")->value(), 2.0);
    QCOMPARE(f("edtPMT")->value(), 0.0);
    QCOMPARE(f("edtN")->value(), 4.0);
    QVERIFY(!f("edtPMT")->isEnabled());
    QVERIFY(f("edtLA")->isEnabled());
    QVERIFY(f("edtIR")->isEnabled());
    QVERIFY(f("edtN")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtLA")), 2000);
    // Choosing the loan amount moves the focus to the rate instead, and the
    // payment comes back to be typed.
    QTest::mouseClick(b("btnCalcLA"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtIR")), 2000);
    QVERIFY(f("edtPMT")->isEnabled());
    QCOMPARE(f("edtIR")->value(), 2.0);
    QCOMPARE(f("edtN")->value(), 4.0);
}

void TestQuickCalc::failureKeepsEveryFigure_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("culprit"); // focused after the box
    QTest::addColumn<QString>("message");
    QTest::newRow("payment over no payments")
        << "btnCalcPMT" << 1000.0 << 0.0 << 0.0 << 0.0 << "edtN"
        << "A number of payments of 0 repays nothing: enter how many monthly payments repay the "
           "loan.";
    QTest::newRow("term of a payment below the interest")
        << "btnCalcN" << 100000.0 << 8.75 << 500.0 << 0.0 << "edtPMT"
        << "A payment of $500.00 does not cover the first month's interest of $729.17: the loan "
           "would never be repaid.";
    // No one figure is at fault: the focus stays where it was.
    QTest::newRow("term beyond its field")
        << "btnCalcN" << 40000.0 << 0.0 << 1.0 << 0.0 << "btnCalcQuickCalc"
        << "These figures take more than 32767 payments, the most the Number Payments field "
           "holds: enter a larger payment.";
}

void TestQuickCalc::failureKeepsEveryFigure()
{
    QFETCH(QString, button);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(double, term);
    QFETCH(QString, culprit);
    QFETCH(QString, message);
    QTest::mouseClick(m_frm->findChild<QPushButton*>(button), Qt::LeftButton);
    f("edtLA")->setValue(loan);
    f("edtIR")->setValue(rate);
    f("edtPMT")->setValue(payment);
    f("edtN")->setValue(term);
    const auto before = [this] {
        QStringList texts;
        for (const char* name : {"edtLA", "edtIR", "edtPMT", "edtN"})
            texts << f(name)->text();
        return texts;
    };
    const QStringList typed = before();
    watchdog().expectMessage();
    QTest::mouseClick(b("btnCalcQuickCalc"), Qt::LeftButton);
    QCOMPARE(watchdog().takeMessages(), QStringList{message});
    QCOMPARE(before(), typed);
    // Still set to solve: mend the figure and calculate again.
    QVERIFY(b("btnCalcQuickCalc")->isEnabled());
    QVERIFY(!m_frm->findChild<NumericEdit*>(QStringLiteral("edt") + button.mid(7))->isEnabled());
    // The window gives its focus back to this control once the box is closed.
    QTRY_COMPARE_WITH_TIMEOUT(m_frm->focusWidget(), m_frm->findChild<QWidget*>(culprit), 2000);
}

namespace {

// Types text into whichever control has the focus, a key at a time, as a
// person would: Tab ("\t") and Enter ("\r") move the focus on the way.
void typeKeys(const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY2(w, "nothing has the focus");
        QTest::keyClicks(w, QString(c), mods);
    }
}

QString focusedName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

// From entering the page to a solved payment and a failed term, with keys
// only: nothing typed is lost on the way.
void TestQuickCalc::keyboardPath()
{
    m_frm->gotoPage(QStringLiteral("Menu"));
    m_frm->gotoPage(QStringLiteral("QC"));
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QStringLiteral("edtLA"), 2000);
    typeKeys(QStringLiteral("100000\t8.75\t"));
    QCOMPARE(focusedName(), QStringLiteral("edtPMT"));

    // Back to the payment's button and Space (what its Alt+P does): the
    // payment is the unknown, the loan and rate stay.
    typeKeys(QStringLiteral("\x0b\x0b\x0b\x0b "));
    QCOMPARE(m_page->solveFor(), QuickCalcPage::SolveFor::PMT);
    QCOMPARE(f("edtLA")->text(), QStringLiteral("$100,000.00"));
    QCOMPARE(f("edtIR")->text(), QStringLiteral("8.7500"));
    QCOMPARE(focusedName(), QStringLiteral("edtLA"));

    // Past the disabled payment to the term; Enter there calculates.
    typeKeys(QStringLiteral("\t\t"));
    QCOMPARE(focusedName(), QStringLiteral("edtN"));
    typeKeys(QStringLiteral("360\r"));
    QCOMPARE(f("edtPMT")->text(), QStringLiteral("$786.70"));
    QCOMPARE(focusedName(), QStringLiteral("edtN"));

    // Enter in any field calculates: back past the solved payment to the
    // rate, and a new rate there.
    typeKeys(QStringLiteral("\x0b\x0b"));
    QCOMPARE(focusedName(), QStringLiteral("edtIR"));
    typeKeys(QStringLiteral("6\r"));
    QCOMPARE(f("edtPMT")->text(), QStringLiteral("$599.55"));

    // The term's button, then a payment below the interest: the message has the
    // figures, every figure stays, and the focus is on the payment.
    typeKeys(QStringLiteral("\x0b\x0b "));
    QCOMPARE(m_page->solveFor(), QuickCalcPage::SolveFor::N);
    typeKeys(QStringLiteral("\t8.75\t500"));
    QCOMPARE(focusedName(), QStringLiteral("edtPMT"));
    watchdog().expectMessage();
    typeKeys(QStringLiteral("\r"));
    QCOMPARE(watchdog().takeMessages(),
             QStringList{"A payment of $500.00 does not cover the first month's interest of "
                         "$729.17: the loan would never be repaid."});
    QCOMPARE(f("edtLA")->value(), 100000.0);
    QCOMPARE(f("edtIR")->value(), 8.75);
    QCOMPARE(f("edtPMT")->text(), QStringLiteral("$500.00"));
    QTRY_COMPARE_WITH_TIMEOUT(m_frm->focusWidget(), static_cast<QWidget*>(f("edtPMT")), 2000);
}

void TestQuickCalc::enterBeforeChoosingSaysWhatToDo()
{
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QStringLiteral("edtLA"), 2000);
    watchdog().expectMessage();
    typeKeys(QStringLiteral("250000\r"));
    QCOMPARE(watchdog().takeMessages(),
             QStringList{"Choose the variable to calculate first: Loan Amount (Alt+L), Interest "
                         "Rate (Alt+I), Payment (Alt+P) or Number Payments (Alt+N)."});
    QCOMPARE(f("edtLA")->value(), 250000.0);
}

void TestQuickCalc::negativeLoanIsRefusedAtTheField()
{
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QStringLiteral("edtLA"), 2000);
    typeKeys(QStringLiteral("2500-"));
    QCOMPARE(f("edtLA")->text(), QStringLiteral("2500"));
    QCOMPARE(m_frm->statusBar()->currentMessage(), quickCalcNegativeLoanText());
    // Over the selected figure, as when the field is entered, just the same.
    m_frm->statusBar()->clearMessage();
    typeKeys(QStringLiteral("\t\x0b-"));
    QCOMPARE(f("edtLA")->text(), QStringLiteral("$2,500.00"));
    QCOMPARE(m_frm->statusBar()->currentMessage(), quickCalcNegativeLoanText());
}

void TestQuickCalc::monthlyPayment_data()
{
    // The first column names the field that is left. It decides which of the two down payment
    // figures is worked out from the other.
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

    // 25,000 of 125,000 is 20 %, which leaves a loan of 100,000.
    QTest::newRow("down payment amount gives the percentage")
        << "edtMPIDownPaymentSum" << 125000.0 << 25000.0 << 0.0 << 8.75 << 360.0 << 25000.0 << 20.0
        << 100000.0 << 786.70;
    // 10 % of 125,000 is 12,500, which leaves a loan of 112,500.
    QTest::newRow("percentage gives the amount")
        << "edtMPIDownPaymentPercent" << 125000.0 << 0.0 << 10.0 << 8.75 << 360.0 << 12500.0 << 10.0
        << 112500.0 << 885.04;
    // 25,000 is 12.5 % of the new price, yet 20 stays in the percentage field. The loan is 200,000
    // - 25,000 = 175,000; taking the 20 % instead would have given 160,000.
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

    // The tab must be current first, since a field on a hidden page cannot take the focus.
    m_page->tabs()->setCurrentIndex(1);
    f("edtMPISalesPrice")->setValue(price);
    f("edtMPIDownPaymentSum")->setValue(sum);
    f("edtMPIDownPaymentPercent")->setValue(percent);
    f("edtMPIInterestRate")->setValue(rate);
    f("edtMPITermInMonths")->setValue(term);

    // Leave the field as a user would: focus it, then Tab away.
    NumericEdit* field = m_frm->findChild<NumericEdit*>(left);
    // Recalculation hangs on losing the focus, so the field must really have it before Tab is
    // sent.
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(field), 2000);
    QTest::keyClick(field, Qt::Key_Tab);

    QCOMPARE(f("edtMPIDownPaymentSum")->value(), expectedSum);
    QCOMPARE(f("edtMPIDownPaymentPercent")->value(), expectedPercent);
    QCOMPARE(f("edtMPILoanAmount")->value(), expectedLoan);
    // QCOMPARE allows doubles a relative difference of only about 1E-12, so the field has to hold
    // the payment rounded to cents: 1376.726 would not pass for 1376.73.
    QCOMPARE(f("edtMPIPayment")->value(), expectedPayment);
}

void TestQuickCalc::resetRestoresSamplesAndIdleState()
{
    // Choosing the term disables its field and enables Calculate, which gives the reset something
    // to undo.
    QTest::mouseClick(b("btnCalcN"), Qt::LeftButton);
    // The flag is read by the reset, so it has to be set first; 1 selects the sample figures, not
    // zeros.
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
    // The first field to type, not the first button, so that digits typed
    // at once land in a field.
    m_page->tabs()->setCurrentIndex(0);
    m_page->nbkQuickCalcTabClick();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtLA")), 2000);
    QTest::mouseClick(b("btnCalcLA"), Qt::LeftButton);
    m_page->nbkQuickCalcTabClick();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(f("edtIR")), 2000);
}

void TestQuickCalc::captions()
{
    QCOMPARE(m_page->tabs()->tabText(0), QStringLiteral("Missing Loan Variables"));
    // In a tab text a doubled ampersand shows as one, while a single one marks the shortcut
    // letter. The raw strings are compared, including the trailing space in the next caption.
    QCOMPARE(m_page->tabs()->tabText(1), QStringLiteral("Monthly Payment (P&&I)"));
    QCOMPARE(b("btnCalcIR")->text(), QStringLiteral("&Interest Rate "));
    QCOMPARE(b("btnCalcPMT")->toolTip(), QStringLiteral("Click to calculate payment amount"));
    QCOMPARE(b("btnCalcQuickCalc")->toolTip(), QStringLiteral("Click to calculate results ..."));
    QVERIFY(f("edtMPILoanAmount")->isResult());
    QVERIFY(f("edtMPIPayment")->isResult());
    QVERIFY(!f("edtMPISalesPrice")->isResult());
}

// The class is declared in a .cpp, so the .moc included below must stay: it supplies the code that
// Q_OBJECT needs.
PELLATRA_GUI_TEST_MAIN(TestQuickCalc)
#include "tst_quickcalc.moc"
