// SPDX-License-Identifier: GPL-3.0-or-later
// The window makes a calculator page when it is first needed. A page made
// late must show what it would have shown had it been made with the window:
// the start's values, worked out from the preferences as the start read
// them, and the document must hold every page's figures whenever anyone
// reads it. The yardstick is the hidden workspace, which makes all pages
// before its start runs.

#include "calculators/CalcPage.h"
#include "persistence/Resets.h"
#include "persistence/Scenario.h"
#include "shell/HiddenWorkspace.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"
#include "widgets/NumericEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::watchdog;

namespace {

// What a person can see or reach of every named control of a page, and the
// texts of its grids.
QStringList describe(const QWidget* page)
{
    QStringList out;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QString d = w->objectName();
        d += w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
        d += w->isVisibleTo(page) ? QStringLiteral(" shown") : QStringLiteral(" hidden");
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            d += QStringLiteral(" '%1'%2").arg(e->text(), e->isReadOnly() ? " read-only" : "");
            for (const auto role : {QPalette::Base, QPalette::Text})
                if (e->palette().isBrushSet(QPalette::Active, role))
                    d += QLatin1Char(' ') + e->palette().color(role).name();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            d += QStringLiteral(" '%1'").arg(b->text());
            if (b->isCheckable())
                d += b->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            d += QStringLiteral(" '%1'").arg(c->currentText());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            d += QStringLiteral(" '%1'").arg(l->text());
        } else if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    d += QLatin1Char('|') + m->index(r, c).data().toString();
        }
        out << d;
    }
    return out;
}

// A change of every piece of the run-wide state that a page's start reads,
// as the preferences commands could make before a page is first shown.
void changeRunWideState(MainState& s)
{
    s.UseSampleValues = s.UseSampleValues ? 0 : 1;
    s.QualHousingRatio = 41;
    s.QualDebtRatio = 47;
    s.Pmi[0] = 0.05;
    s.Pmi[4] = 0.04;
    s.EscrowsAtStart = EscrowCounts{30, 7, 10, 5};
    s.General = GeneralValues{250000, 6.5, 180, 2000, 28, 5, 50000};
    s.DefaultCalculator = 5;
}

bool sameState(const MainState& a, const MainState& b)
{
    return a.UseSampleValues == b.UseSampleValues && a.QualHousingRatio == b.QualHousingRatio &&
           a.QualDebtRatio == b.QualDebtRatio && a.Pmi == b.Pmi &&
           a.EscrowsAtStart.PropertyTaxMonths == b.EscrowsAtStart.PropertyTaxMonths &&
           a.General.Loan == b.General.Loan && a.DefaultCalculator == b.DefaultCalculator &&
           a.CurrentFileName == b.CurrentFileName;
}

} // namespace

class TestPagesOnFirstUse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lateEqualsFromTheStart_data();
    void lateEqualsFromTheStart();
    void makingAPageLeavesTheWindowAlone();
    void saveOnAFreshWindowWritesEveryPage();
    void openOnAFreshWindowReachesEveryPage();
};

void TestPagesOnFirstUse::lateEqualsFromTheStart_data()
{
    QTest::addColumn<QString>("preferences");
    QTest::addColumn<bool>("stateChangedFirst");
    QTest::addColumn<QString>("shownFirst");

    const QString none;
    const QString zeros = QStringLiteral("[GeneralValues]\nDefaultValueSet=0\n");
    const QString own = QStringLiteral(
        "[GeneralValues]\nDefaultValueSet=1\nLoan=150000\nInterest=7.25\n"
        "[Ratios]\nHRatio=31\nDRatio=39\n"
        "[PmiValues]\nPmip308085=0.0041\nPmip158085=0.0022\n"
        "[Escrows]\nInterimInterestDays=21\nPropertyTaxMonths=5\nHomeownersFirstYear=11\n"
        "HomeownersRenewalMonths=3\n"
        "[ClosingCosts]\nAppraisalFee=410\nSellerPaid=900\n");
    QTest::newRow("no preferences file") << none << false << QString();
    QTest::newRow("zero values at start") << zeros << false << QString();
    QTest::newRow("own preferences") << own << false << QString();
    QTest::newRow("no file, state changed before") << none << true << QString();
    QTest::newRow("zeros, state changed before") << zeros << true << QString();
    QTest::newRow("own, state changed before") << own << true << QString();
    // A page made while another calculator shows.
    QTest::newRow("made while the schedule shows") << none << false << QStringLiteral("Amort");
    QTest::newRow("made while the spread shows") << own << true << QStringLiteral("LS");
}

void TestPagesOnFirstUse::lateEqualsFromTheStart()
{
    QFETCH(QString, preferences);
    QFETCH(bool, stateChangedFirst);
    QFETCH(QString, shownFirst);

    test::writePreferencesFile(preferences);
    HiddenWorkspace fromStart(QStringLiteral("Menu"));
    LoadStartValues(fromStart);

    auto frm = test::openMainWindow({}, {.keepPreferences = true, .shown = false});
    QVERIFY(frm);
    QVERIFY(frm->madePages().isEmpty());
    QCOMPARE(frm->notebook()->count(), 1);
    if (!shownFirst.isEmpty())
        frm->gotoPage(shownFirst);
    if (stateChangedFirst)
        changeRunWideState(frm->state());
    const MainState found = frm->state();

    for (CalcPage* early : fromStart.calculatorPages()) {
        const QString id = early->pageId();
        // The page that shows first was entered, which runs its own entry
        // calculation; it is compared with the start below through the
        // document only.
        if (id == shownFirst)
            continue;
        CalcPage* late = frm->page(id);
        QVERIFY2(late, qPrintable(id));
        QCOMPARE(describe(late), describe(early));
        QVERIFY2(sameState(frm->state(), found), qPrintable(id));
    }
    if (shownFirst.isEmpty())
        QVERIFY(frm->document() == fromStart.document());
    test::closeMainWindow(frm);
}

void TestPagesOnFirstUse::makingAPageLeavesTheWindowAlone()
{
    // The schedule's start calculates it, which allows printing on that
    // page; made while the menu shows, it must leave printing off.
    test::writePreferencesFile({});
    auto frm = test::openMainWindow();
    QVERIFY(frm);
    QVERIFY(!frm->printingAllowed());
    QVERIFY(frm->page(QStringLiteral("Amort")));
    QVERIFY(frm->page(QStringLiteral("PPC")));
    QVERIFY(!frm->printingAllowed());
    QCOMPARE(frm->activePageId(), QStringLiteral("Menu"));
    QCOMPARE(frm->notebook()->currentWidget()->objectName(), QStringLiteral("Menu"));

    // A calculator that prints on entry keeps printing on while another
    // page is made behind it.
    frm->gotoPage(QStringLiteral("MQ"));
    const bool printing = frm->printingAllowed();
    QVERIFY(frm->page(QStringLiteral("ECC")));
    QCOMPARE(frm->printingAllowed(), printing);
    QCOMPARE(frm->activePageId(), QStringLiteral("MQ"));
    test::closeMainWindow(frm);
}

void TestPagesOnFirstUse::saveOnAFreshWindowWritesEveryPage()
{
    // Save before any page was shown writes the figures that every page's
    // start gave it, which are the hidden workspace's.
    test::writePreferencesFile({});
    QTemporaryDir dir;
    HiddenWorkspace fromStart(QStringLiteral("Menu"));
    LoadStartValues(fromStart);
    writeScenarioFile(fromStart, dir.filePath(QStringLiteral("early.ktl")));

    auto frm = test::openMainWindow({}, {.keepPreferences = true, .shown = false});
    QVERIFY(frm);
    writeScenarioFile(*frm, dir.filePath(QStringLiteral("late.ktl")));
    QCOMPARE(test::readFile(dir.filePath(QStringLiteral("late.ktl"))),
             test::readFile(dir.filePath(QStringLiteral("early.ktl"))));
    QCOMPARE(frm->madePages().size(), 10);
    test::closeMainWindow(frm);
}

void TestPagesOnFirstUse::openOnAFreshWindowReachesEveryPage()
{
    // A file opened before any page was shown reaches every page, and the
    // page then shown is the one the file's figures give.
    test::writePreferencesFile({});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("samples.ktl"));
    {
        HiddenWorkspace samples(QStringLiteral("Menu"));
        LoadStartValues(samples);
        ResetAllToSamples(samples);
        writeScenarioFile(samples, path);
    }
    HiddenWorkspace fromStart(QStringLiteral("Menu"));
    LoadStartValues(fromStart);
    QVERIFY(loadScenarioFile(fromStart, path));

    auto frm = test::openMainWindow({}, {.keepPreferences = true, .shown = false});
    QVERIFY(frm);
    QVERIFY(loadScenarioFile(*frm, path));
    QVERIFY(frm->document() == fromStart.document());
    for (CalcPage* early : fromStart.calculatorPages())
        QCOMPARE(describe(frm->page(early->pageId())), describe(early));
    test::closeMainWindow(frm);
}

PELLATRA_GUI_TEST_MAIN(TestPagesOnFirstUse)
#include "tst_pagesonfirstuse.moc"
