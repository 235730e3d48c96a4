// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its state at start, navigation to every target from the
// menu page and the menus, the central error handler and closing.

#include "calculators/CalcPage.h"
#include "common/EventGuard.h"
#include "finance/FpError.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"
#include "widgets/RotatedLabel.h"

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::focusedName;
using pellatra::test::shownTitle;
using pellatra::test::watchdog;

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startsOnMenuPage();
    void navigation_data();
    void navigation();
    void menuTargetFromCalculator();
    void leavingAFieldDoesNotUndoTheTargetsPrinting();
    void unknownSenderDoesNothing();
    void returningKeepsValues();
    void helpContexts_data();
    void helpContexts();
    void statusBarShowsHints();
    void menuButtonsTurnRedUnderMouse();
    void reanchorsRightButtonsOnActivation();
    void calculationErrorOnLoanSpreadRestoresSample();
    void calculationErrorOnAmortizationResets();
    void otherErrorsShowUnidentifiedMessage();
    void secondErrorDuringRepairIsReported();
    void closingWithoutFileAsksNothing();
    void menusHaveTheirCaptionsAndShortcuts();

private:
    std::unique_ptr<TfrmMain> m_frm;
};

void TestMainWindow::init()
{
    m_frm = pellatra::test::openMainWindow();
    QVERIFY(m_frm);
}

void TestMainWindow::cleanup()
{
    // Closing asks nothing while no scenario file is open.
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestMainWindow::startsOnMenuPage()
{
    QCOMPARE(m_frm->activePageId(), QStringLiteral("Menu"));
    QCOMPARE(shownTitle(*m_frm), QStringLiteral("Pellatra"));
    QCOMPARE(m_frm->findChild<RotatedLabel*>("lblCalculatorName")->text(),
             QStringLiteral("Main Menu"));
    QCOMPARE(m_frm->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QStringLiteral(" Welcome to Corvane Software's Pellatra!"));
    QVERIFY(!m_frm->findChild<QToolButton*>("btnReset")->isEnabled());
    QVERIFY(!m_frm->findChild<QToolButton*>("btnPrint")->isEnabled());
    QVERIFY(!m_frm->action("MnuFilePrint")->isEnabled());
    for (const char* name : {"mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain"})
        QVERIFY2(!m_frm->action(name)->isEnabled(), name);
    QVERIFY(m_frm->action("MnuCalculatorsQC")->isEnabled());
    // After start every calculator holds zero values and the flag is cleared.
    QCOMPARE(m_frm->state().UseSampleValues, 0);
    QCOMPARE(m_frm->state().CurrentFileName, QString());
    // A calculator page is made when first needed; made in any order, the
    // pages stand in the notebook's order.
    QCOMPARE(m_frm->notebook()->count(), 1);
    QVERIFY(m_frm->madePages().isEmpty());
    const QStringList order = {"Menu", "QC",    "ECC", "MQ",  "BW", "RC",
                               "LS",   "Amort", "RVB", "PPC", "HSP"};
    for (const char* id : {"RC", "HSP", "QC", "LS"})
        m_frm->gotoPage(id);
    QCOMPARE(m_frm->madePages().size(), 4);
    m_frm->calculatorPages();
    QCOMPARE(m_frm->notebook()->count(), 11);
    for (int k = 0; k < order.size(); ++k)
        QCOMPARE(m_frm->notebook()->widget(k)->objectName(), order[k]);
}

void TestMainWindow::navigation_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("focus");

    struct Row {
        const char* page;
        const char* band;
        bool printing;
        const char* focus;
    };
    const Row rows[] = {
        // The first field to type, so that digits typed at once are kept.
        {"QC", "Quick Calculators", false, "edtLA"},
        {"MQ", "Mortgage Qualifier", true, "edtIncome1"},
        {"LS", "Loan Spread Calculator", true, "edtLoan"},
        // Zeroed at start, the schedule is empty: nothing to print.
        {"Amort", "Loan Amortizations", false, "edtMortAmt"},
        // All three closing-cost values are locked after start.
        {"ECC", "Estimated Closing Costs", true, "edtECCIncome"},
        {"RC", "Refinancing Calculator", true, "edtOldLoan"},
        {"RVB", "Rent vs. Buy Calculator", true, "edtRVBMonthlyRent"},
        {"BW", "Biweekly Payments", true, "edtMortgageAmount"},
        {"PPC", "Prepayment Calculator", true, "edtPPCAmountBorrowed"},
        {"HSP", "Home Seller's Proceeds", true, "edtHSPHouseSalesPrice"},
    };
    for (const NavTarget& t : navTargets()) {
        if (t.pageId == QLatin1String("Menu"))
            continue;
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (t.pageId == QLatin1String(r.page))
                row = &r;
        QVERIFY(row);
        for (const QString& sender : {t.menuButton, t.mainItem, t.popItem, t.popCalcsItem})
            QTest::addRow("%s via %s", row->page, qPrintable(sender))
                << sender << QString::fromLatin1(row->page) << QString::fromLatin1(row->band)
                << row->printing << QString::fromLatin1(row->focus);
    }
}

void TestMainWindow::navigation()
{
    QFETCH(QString, sender);
    QFETCH(QString, page);
    QFETCH(QString, band);
    QFETCH(bool, printing);
    QFETCH(QString, focus);

    if (auto* button = m_frm->findChild<QPushButton*>(sender))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        m_frm->action(sender)->trigger();

    QCOMPARE(m_frm->activePageId(), page);
    QCOMPARE(m_frm->findChild<RotatedLabel*>("lblCalculatorName")->text(), band);
    QCOMPARE(m_frm->printingAllowed(), printing);
    QCOMPARE(m_frm->action("MnuFilePrint")->isEnabled(), printing);
    QVERIFY(m_frm->findChild<QToolButton*>("btnReset")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), focus, 2000);

    // Exactly the three items of the page showing are disabled.
    for (const NavTarget& t : navTargets())
        for (const QString& item : {t.mainItem, t.popItem, t.popCalcsItem})
            QCOMPARE(m_frm->action(item)->isEnabled(), t.pageId != page);
}

void TestMainWindow::menuTargetFromCalculator()
{
    m_frm->gotoPage("MQ");
    m_frm->action("mnuPopMain")->trigger();
    QCOMPARE(m_frm->activePageId(), QStringLiteral("Menu"));
    QCOMPARE(m_frm->findChild<RotatedLabel*>("lblCalculatorName")->text(),
             QStringLiteral("Main Menu"));
    QVERIFY(!m_frm->printingAllowed());
    QVERIFY(!m_frm->findChild<QToolButton*>("btnReset")->isEnabled());
    QVERIFY(!m_frm->action("mnuCalculatorsMain")->isEnabled());
    QVERIFY(m_frm->action("mnuCalculatorsMQ")->isEnabled());
}

void TestMainWindow::leavingAFieldDoesNotUndoTheTargetsPrinting()
{
    // Switching pages takes the focus from a loan spread field, whose exit
    // regenerates the spread grid; the Quick Calculators still never print.
    m_frm->gotoPage("LS");
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QStringLiteral("edtLoan"), 2000);
    m_frm->gotoPage("QC");
    QVERIFY(!m_frm->printingAllowed());
}

void TestMainWindow::unknownSenderDoesNothing()
{
    QObject stranger;
    stranger.setObjectName("btnNothing");
    m_frm->gotoChosenCalculator(&stranger);
    QCOMPARE(m_frm->activePageId(), QStringLiteral("Menu"));
}

void TestMainWindow::returningKeepsValues()
{
    m_frm->gotoPage("QC");
    NumericEdit* la = m_frm->findChild<NumericEdit*>("edtMPISalesPrice");
    la->setValue(123456.78);
    m_frm->gotoPage("MQ");
    m_frm->gotoPage("QC");
    QCOMPARE(la->value(), 123456.78);
}

void TestMainWindow::helpContexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("context");
    QTest::newRow("menu") << "Menu" << 5;
    QTest::newRow("quick") << "QC" << 20;
    QTest::newRow("qualifier") << "MQ" << 30;
    QTest::newRow("spread") << "LS" << 40;
    QTest::newRow("amortization") << "Amort" << 50;
    QTest::newRow("closing costs") << "ECC" << 70;
    QTest::newRow("refinancing") << "RC" << 80;
    QTest::newRow("rent vs buy") << "RVB" << 90;
    QTest::newRow("biweekly") << "BW" << 100;
    QTest::newRow("prepayment") << "PPC" << 120;
    QTest::newRow("seller") << "HSP" << 130;
}

void TestMainWindow::helpContexts()
{
    QFETCH(QString, page);
    QFETCH(int, context);
    QCOMPARE(TfrmMain::helpContextOf(page), context);
    if (page != QLatin1String("Menu"))
        m_frm->gotoPage(page);
    m_frm->ShowHelpContext(-1);
    QTest::mouseClick(m_frm->findChild<QToolButton*>("btnHelp"), Qt::LeftButton);
    QCOMPARE(m_frm->lastHelpContext(), context);
    QCOMPARE(TfrmMain::helpContextOf("Nowhere"), 0);
    m_frm->action("MnuHelpGlossary")->trigger();
    QCOMPARE(m_frm->lastHelpContext(), 5000);
}

void TestMainWindow::statusBarShowsHints()
{
    auto* open = m_frm->findChild<QToolButton*>("btnOpen");
    QStatusTipEvent tip(open->statusTip());
    QApplication::sendEvent(open, &tip);
    QCOMPARE(m_frm->statusBar()->currentMessage(), QStringLiteral("Open ..."));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(open, &none);
    QCOMPARE(m_frm->statusBar()->currentMessage(), QString());
}

void TestMainWindow::menuButtonsTurnRedUnderMouse()
{
    auto* button = m_frm->findChild<QPushButton*>("btnMQ");
    QCOMPARE(button->text(), QStringLiteral("  Mortgage Qualifier"));
    QCOMPARE(button->toolTip(), QStringLiteral("Go to Mortgage Qualifier"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

void TestMainWindow::reanchorsRightButtonsOnActivation()
{
    auto* bar = m_frm->findChild<QWidget*>("pnlButtonBar");
    m_frm->FormActivate();
    QCOMPARE(m_frm->findChild<QToolButton*>("btnExit")->x(), bar->width() - 29);
    QCOMPARE(m_frm->findChild<QPushButton*>("btnCalculators")->x(), bar->width() - 177);
    QCOMPARE(m_frm->findChild<QPushButton*>("btnCalculators")->width(), 117);
}

void TestMainWindow::calculationErrorOnLoanSpreadRestoresSample()
{
    m_frm->gotoPage("LS");
    watchdog().expectMessage();
    reportException(m_frm.get(), std::make_exception_ptr(FloatingPointError("overflow")));
    QCOMPARE(watchdog().takeMessages(), QStringList{calculationErrorText()});
    QCOMPARE(calculationErrorText(),
             QStringLiteral("Valid results cannot be calculated using\n\rthe variables you have "
                            "entered.\n\r\n\rPlease try again with reasonable values."));
    QCOMPARE(m_frm->findChild<NumericEdit*>("edtLoan")->value(), 100000.0);
    QCOMPARE(m_frm->findChild<NumericEdit*>("edtInterest")->value(), 8.75);
    QCOMPARE(m_frm->findChild<NumericEdit*>("edtTerm")->value(), 360.0);
    QCOMPARE(m_frm->findChild<NumericEdit*>("edtPayment")->value(), 786.7);
    // Offscreen, no window is active again right after a message box, so
    // ask the window where its focus is.
    QTRY_COMPARE_WITH_TIMEOUT(m_frm->focusWidget()->objectName(), QStringLiteral("edtLoan"), 2000);
    QCOMPARE(m_frm->activePageId(), QStringLiteral("LS"));
}

void TestMainWindow::calculationErrorOnAmortizationResets()
{
    m_frm->gotoPage("Amort");
    m_frm->state().UseSampleValues = 1;
    auto* amount = m_frm->findChild<NumericEdit*>("edtMortAmt");
    amount->setValue(5);
    watchdog().expectMessage();
    reportException(m_frm.get(), std::make_exception_ptr(FloatingPointError("invalid")));
    QCOMPARE(watchdog().takeMessages(), QStringList{calculationErrorText()});
    QCOMPARE(amount->value(), 100000.0);
}

void TestMainWindow::otherErrorsShowUnidentifiedMessage()
{
    m_frm->gotoPage("LS");
    auto* loan = m_frm->findChild<NumericEdit*>("edtLoan");
    loan->setValue(5000);
    watchdog().expectMessage();
    reportException(m_frm.get(), std::make_exception_ptr(ConversionError("'1.5' is not")));
    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    QCOMPARE(loan->value(), 5000.0);
}

void TestMainWindow::secondErrorDuringRepairIsReported()
{
    // Loan spread figures that cannot be regenerated: an error on another
    // page repairs the spread grid, which fails again. That second failure
    // is reported once and the program carries on.
    m_frm->gotoPage("MQ");
    m_frm->controlNamed<NumericEdit>("edtLoan")->setValue(100000);
    m_frm->controlNamed<NumericEdit>("edtTerm")->setValue(360);
    m_frm->controlNamed<NumericEdit>("edtInterest")->setValue(-1200);
    watchdog().expectMessage();
    watchdog().expectMessage();
    reportException(m_frm.get(), std::make_exception_ptr(FloatingPointError("invalid")));
    QCOMPARE(watchdog().takeMessages(),
             (QStringList{calculationErrorText(), calculationErrorText()}));
    QCOMPARE(m_frm->activePageId(), QStringLiteral("MQ"));
}

void TestMainWindow::closingWithoutFileAsksNothing()
{
    QVERIFY(m_frm->close());
    QVERIFY(watchdog().takeMessages().isEmpty());
}

void TestMainWindow::menusHaveTheirCaptionsAndShortcuts()
{
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"mnuFileOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveAs", "Save &As...", {}},
        {"MnuFilePrintSetup", "Print Set&up...", {}},
        {"MnuFileExit", "E&xit", {}},
        {"mnuPopCalcsDisclaimer", "&Disclaimer ...", {}},
        {"mnuResetThisZero", "&Reset THIS Calculator to Zero Values", {}},
        {"mnuResetAllSamples", "Use Sample Values for &ALL Calculators", {}},
        {"mnuInternetCheckForUpdate", "Check for &New Version ...", {}},
        {"CorvaneFreewarePage1", "Corvane' &Freeware Page", {}},
        {"mnuCalculatorsRVB", "Rent &vs Buy Calculator", {}},
        {"mnuCalculatorsMain", "Ma&in Menu", {}},
        {"mnuPopMain", "Ma&in Menu", {}},
        {"mnuCalculatorsPopupCalculator", "Popup &Calculator...", {}},
        {"mnuCalculatorsReset", "Rese&t Values", {}},
    };
    for (const Item& i : items) {
        QAction* a = m_frm->action(i.name);
        QVERIFY2(a, i.name);
        QCOMPARE(a->text(), QString::fromLatin1(i.caption));
        QCOMPARE(a->shortcut(), i.shortcut);
    }
}

PELLATRA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
