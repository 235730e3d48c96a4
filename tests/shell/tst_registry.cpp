// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator registry: every order it gives holds each calculator once,
// and the window builds its notebook from it.
#include "shell/CalculatorRegistry.h"
#include "tests/support/GuiTest.h"

#include <QSet>

using namespace pellatra;

namespace {

QStringList calculatorIds()
{
    QStringList ids;
    for (const CalculatorEntry& e : calculatorRegistry())
        if (e.make)
            ids << e.nav.pageId;
    return ids;
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void rowsAreWhole();
    void ordersHoldEachCalculatorOnce_data();
    void ordersHoldEachCalculatorOnce();
    void windowBuildsItsNotebookFromTheRegistry();
};

void TestRegistry::rowsAreWhole()
{
    QSet<QString> seen;
    for (const CalculatorEntry& e : calculatorRegistry()) {
        QVERIFY2(!seen.contains(e.nav.pageId), qPrintable(e.nav.pageId));
        seen.insert(e.nav.pageId);
        QVERIFY2(e.nav.helpContext > 0, qPrintable(e.nav.pageId));
        QCOMPARE(calculatorEntry(e.nav.pageId), &e);
        // Only the menu page is no calculator, and it is in no order.
        if (!e.make) {
            QCOMPARE(e.nav.pageId, QStringLiteral("Menu"));
            QCOMPARE(e.notebookPlace, -1);
            QCOMPARE(e.zeroResetPlace, -1);
            QCOMPARE(e.sampleResetPlace, -1);
        }
    }
    QCOMPARE(calculatorRegistry().front().nav.pageId, QStringLiteral("Menu"));
    QCOMPARE(calculatorIds().size(), 10);
    QCOMPARE(calculatorEntry(QStringLiteral("Nowhere")), nullptr);
}

void TestRegistry::ordersHoldEachCalculatorOnce_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("notebook") << 0;
    QTest::newRow("zero reset") << 1;
    QTest::newRow("sample reset") << 2;
}

void TestRegistry::ordersHoldEachCalculatorOnce()
{
    QFETCH(int, which);
    int CalculatorEntry::*const places[] = {&CalculatorEntry::notebookPlace,
                                            &CalculatorEntry::zeroResetPlace,
                                            &CalculatorEntry::sampleResetPlace};
    const auto order = calculatorsInOrder(places[which]);
    QStringList ids;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Places run 0, 1, 2 … with no gap or tie, so no page is skipped.
        QCOMPARE(order[k]->*places[which], int(k));
        ids << order[k]->nav.pageId;
    }
    QStringList sorted = ids, expected = calculatorIds();
    sorted.sort();
    expected.sort();
    QCOMPARE(sorted, expected);
}

void TestRegistry::windowBuildsItsNotebookFromTheRegistry()
{
    auto frm = test::openMainWindow();
    QVERIFY(frm);
    QStringList shown, expected;
    for (CalcPage* p : frm->calculatorPages())
        shown << p->pageId();
    for (const CalculatorEntry* e : calculatorsInOrder(&CalculatorEntry::notebookPlace))
        expected << e->nav.pageId;
    QCOMPARE(shown, expected);
    for (const QString& id : expected)
        QCOMPARE(frm->page(id)->property("helpContext").toInt(),
                 calculatorEntry(id)->nav.helpContext);
    test::closeMainWindow(frm);
}

PELLATRA_GUI_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
