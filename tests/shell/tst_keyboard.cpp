// SPDX-License-Identifier: GPL-3.0-or-later
// The program without a mouse: Enter moves on like Tab and recalculates,
// Escape closes the panels, the new commands sit in the Tab chain, and
// every control of every page has an accessible name.

#include "calculators/Amortization.h"
#include "calculators/Refinance.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::focusedName;

class TestKeyboard : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TfrmMain> m_frm;

    NumericEdit* field(const char* pageId, const char* name) const
    {
        return m_frm->page(QString::fromLatin1(pageId))->field(QString::fromLatin1(name));
    }
    // Types over the focused field with key presses only, then Enter.
    static void typeAndEnter(const QString& text)
    {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        m_frm = pellatra::test::openMainWindow();
        QVERIFY(m_frm);
    }
    void cleanup()
    {
        pellatra::test::closeMainWindow(m_frm);
        PELLATRA_VERIFY_NO_STRAY_MESSAGES();
    }

    void pageByKeysOnly();
    void shiftEnterGoesBack();
    void escapeClosesPanels();
    void newButtonsInTabChain_data();
    void newButtonsInTabChain();
    void everyControlHasAName();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterLeavesRadioButtonsAlone();
};

void TestKeyboard::pageByKeysOnly()
{
    m_frm->gotoPage(QStringLiteral("BW"));
    QCOMPARE(focusedName(), QStringLiteral("edtMortgageAmount"));
    typeAndEnter(QStringLiteral("150000"));
    QCOMPARE(focusedName(), QStringLiteral("edtMortgageInterest"));
    typeAndEnter(QStringLiteral("6"));
    QCOMPARE(focusedName(), QStringLiteral("edtMortgagePeriods"));
    typeAndEnter(QStringLiteral("180"));
    // Every exit recalculated.
    QCOMPARE(field("BW", "edtMortgageAmount")->value(), 150000.0);
    QCOMPARE(field("BW", "edtMortgagePayments")->value(), 1265.79);
    QVERIFY(field("BW", "edtInterestSaved")->value() > 0);

    m_frm->gotoPage(QStringLiteral("RC"));
    QCOMPARE(focusedName(), QStringLiteral("edtOldLoan"));
    // The keypad's Enter does the same.
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, QStringLiteral("90000"));
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(focusedName(), QStringLiteral("edtOldTerm"));
    QCOMPARE(field("RC", "edtOldLoan")->value(), 90000.0);
}

void TestKeyboard::shiftEnterGoesBack()
{
    m_frm->gotoPage(QStringLiteral("BW"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focusedName(), QStringLiteral("edtMortgageInterest"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("edtMortgageAmount"));
}

void TestKeyboard::escapeClosesPanels()
{
    m_frm->gotoPage(QStringLiteral("Amort"));
    auto* amort = m_frm->amortizationPage();
    amort->resetValues(true);
    amort->btnExtraClick();
    QVERIFY(amort->extraPanel()->isVisible());
    field("Amort", "edtExtraAmount")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!amort->extraPanel()->isVisible());

    m_frm->gotoPage(QStringLiteral("RC"));
    auto* refi = qobject_cast<RefinancePage*>(m_frm->page(QStringLiteral("RC")));
    refi->btnCalcFeesClick();
    QVERIFY(refi->closingCostsPanel()->isVisible());
    QCOMPARE(focusedName(), QStringLiteral("edtDiscountPoints"));
    typeAndEnter(QStringLiteral("1500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closed as its OK button closes it: the costs taken over, the page
    // recalculated, the focus on the sale month.
    QVERIFY(!refi->closingCostsPanel()->isVisible());
    QCOMPARE(field("RC", "edtRefiClosingCosts")->value(), 1500.0);
    QCOMPARE(focusedName(), QStringLiteral("edtMonthsUntilSell"));
}

void TestKeyboard::newButtonsInTabChain_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::newRow("amortization") << "Amort"
                                  << "btnAddExtra"
                                  << "btnChart";
    QTest::newRow("prepayment") << "PPC"
                                << "btnPPCClear"
                                << "btnPPCChart";
    QTest::newRow("biweekly") << "BW"
                              << "edtMortgagePeriods"
                              << "btnBWChart";
    QTest::newRow("refinancing fees") << "RC"
                                      << "edtRefiClosingCosts"
                                      << "btnCalcFees";
}

void TestKeyboard::newButtonsInTabChain()
{
    QFETCH(QString, pageId);
    QFETCH(QString, before);
    QFETCH(QString, button);
    m_frm->gotoPage(pageId);
    QWidget* from = m_frm->page(pageId)->findChild<QWidget*>(before);
    QVERIFY(from);
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    QCOMPARE(focusedName(), button);
    // Space presses the focused button: the chart opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    if (button == QLatin1String("btnCalcFees")) {
        auto* panel = m_frm->page(pageId)->findChild<QWidget*>(QStringLiteral("pnlClosingCosts"));
        QVERIFY(panel && panel->isVisible());
        return;
    }
    auto* chart = m_frm->page(pageId)->findChild<QDialog*>();
    QVERIFY(chart && chart->isVisible());
    chart->close();
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<QString>("first"); // clicked before, to enable the button
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Calculate over the empty fields would now say which figure is
    // missing; choosing the unknown is a push button all the same.
    QTest::newRow("page push button, Return")
        << "QC" << QString() << "btnCalcPMT" << int(Qt::Key_Return);
    QTest::newRow("page push button, keypad Enter")
        << "Amort" << QString() << "btnCalculate" << int(Qt::Key_Enter);
    QTest::newRow("key picture button")
        << "ECC" << QString() << "btnUnlockPurchasePrice" << int(Qt::Key_Return);
    QTest::newRow("panel opener") << "ECC" << QString() << "btnCalcClosing" << int(Qt::Key_Return);
    QTest::newRow("tool button") << "RC" << QString() << "btnCalcFees" << int(Qt::Key_Return);
    QTest::newRow("flat menu-page button") << "Menu" << QString() << "btnQC" << int(Qt::Key_Return);
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, pageId);
    QFETCH(QString, first);
    QFETCH(QString, button);
    QFETCH(int, key);
    if (pageId != QLatin1String("Menu"))
        m_frm->gotoPage(pageId);
    QWidget* page = m_frm->notebook()->currentWidget();
    if (!first.isEmpty()) {
        auto* f = page->findChild<QAbstractButton*>(first);
        QVERIFY(f);
        f->click();
    }
    auto* b = page->findChild<QAbstractButton*>(button);
    QVERIFY(b);
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboard::enterLeavesRadioButtonsAlone()
{
    // Space chooses a radio button; Enter must not choose one by accident.
    m_frm->gotoPage(QStringLiteral("LS"));
    auto* rates = m_frm->page(QStringLiteral("LS"))
                      ->findChild<QRadioButton*>(QStringLiteral("rgCalculate_2"));
    QVERIFY(rates);
    QVERIFY(!rates->isChecked());
    rates->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rates, Qt::Key_Return);
    QVERIFY(!rates->isChecked());
}

void TestKeyboard::everyControlHasAName()
{
    QStringList unnamed;
    for (CalcPage* p : m_frm->calculatorPages()) {
        m_frm->gotoPage(p->pageId());
        for (QWidget* w : p->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w);
            if (!control)
                continue;
            // The parts an item view or a combo box is built of speak for
            // their owner.
            bool part = false;
            for (QWidget* up = w->parentWidget(); up && up != p; up = up->parentWidget())
                part = part || qobject_cast<QAbstractItemView*>(up) || qobject_cast<QComboBox*>(up);
            if (part)
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty() || name == QLatin1String("..."))
                unnamed << p->pageId() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                               QString::fromLatin1(w->metaObject()->className());
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

PELLATRA_GUI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
