// The refinancing break-even month: the rule as a table, and the result
// field as the page computes it.

#include "calculators/Refinance.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace pellatra;

class TestBreakEven : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
    void page_data();
    void page();
    void resultField();
};

void TestBreakEven::rule_data()
{
    QTest::addColumn<double>("saving");
    QTest::addColumn<double>("costs");
    QTest::addColumn<qlonglong>("month"); // -1: never

    QTest::newRow("costs paid part-way through a month") << 50.0 << 2000.5 << 41LL;
    QTest::newRow("costs paid exactly at a month's end") << 10.0 << 100.0 << 10LL;
    // 0.1 and 0.7 have no exact binary form; the month must not slip.
    QTest::newRow("cents that binary cannot hold") << 0.1 << 0.7 << 7LL;
    QTest::newRow("no closing costs") << 25.0 << 0.0 << 1LL;
    QTest::newRow("a credit instead of costs") << 25.0 << -300.0 << 1LL;
    QTest::newRow("nothing saved") << 0.0 << 1500.0 << -1LL;
    QTest::newRow("nothing saved, nothing spent") << 0.0 << 0.0 << -1LL;
    QTest::newRow("the new payment is higher") << -3.68 << 1500.0 << -1LL;
    QTest::newRow("half a cent shows as a cent") << 0.005 << 1.0 << 100LL;
    QTest::newRow("less than half a cent saves nothing") << 0.004 << 1.0 << -1LL;
}

void TestBreakEven::rule()
{
    QFETCH(double, saving);
    QFETCH(double, costs);
    QFETCH(qlonglong, month);
    const std::optional<long long> m = breakEvenMonth(saving, costs);
    QCOMPARE(m.value_or(-1), month);
    QCOMPARE(breakEvenText(m, QLocale(QLocale::English, QLocale::UnitedStates)),
             month < 0 ? QStringLiteral("never") : QString::number(month));
}

void TestBreakEven::page_data()
{
    QTest::addColumn<double>("oldRate");
    QTest::addColumn<double>("costs");
    QTest::addColumn<QString>("shown");
    // 100,000 over 240 months at 7.25 % costs 790.38 a month; over 360
    // months at 9 % it costs 804.62, a saving of 14.24.
    QTest::newRow("a lower payment pays the costs back") << 9.0 << 2000.0 << "141";
    QTest::newRow("a higher payment never does") << 8.75 << 2000.0 << "never";
    QTest::newRow("no costs to pay back") << 9.0 << 0.0 << "1";
}

void TestBreakEven::page()
{
    QFETCH(double, oldRate);
    QFETCH(double, costs);
    QFETCH(QString, shown);
    TfrmMain frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    frm.gotoPage(QStringLiteral("RC"));
    auto* page = qobject_cast<RefinancePage*>(frm.page(QStringLiteral("RC")));
    page->resetValues(true);
    page->field(QStringLiteral("edtOldInterestRate"))->setValue(oldRate);
    page->field(QStringLiteral("edtRefiClosingCosts"))->setValue(costs);
    page->CalcRefi(nullptr);
    const double saving = page->field(QStringLiteral("edtPaymentSaved"))->value();
    QCOMPARE(page->breakEvenField()->text(), shown);
    if (shown != QLatin1String("never")) {
        // The month that first covers the costs, and not the one before.
        const int m = shown.toInt();
        QVERIFY(m * saving >= costs);
        QVERIFY(m == 1 || (m - 1) * saving < costs);
    }
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBreakEven::resultField()
{
    TfrmMain frm;
    auto* page = qobject_cast<RefinancePage*>(frm.page(QStringLiteral("RC")));
    QLineEdit* f = page->breakEvenField();
    QCOMPARE(f->objectName(), QStringLiteral("edtBreakEvenMonth"));
    QCOMPARE(f->accessibleName(), QStringLiteral("Break-even Month"));
    QVERIFY(f->isReadOnly());
    // Outside the Tab order like every result.
    QVERIFY(!(f->focusPolicy() & Qt::TabFocus));
    // The samples save nothing each month; zeros neither.
    page->resetValues(true);
    QCOMPARE(f->text(), QStringLiteral("never"));
    // Readable whatever the desktop palette: dark text on yellow.
    QCOMPARE(f->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(f->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

PELLATRA_GUI_TEST_MAIN(TestBreakEven)
#include "tst_breakeven.moc"
