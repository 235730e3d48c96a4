// SPDX-License-Identifier: GPL-3.0-or-later
// The refinancing break-even month as the page shows it: the field written
// by a recalculation, and what kind of field it is. The rule and its figures
// are checked without a window in models/refinancemodel.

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
    void page();
    void resultField();
};

void TestBreakEven::page()
{
    auto frm = pellatra::test::openMainWindow(QStringLiteral("RC"));
    QVERIFY(frm);
    auto* page = qobject_cast<RefinancePage*>(frm->page(QStringLiteral("RC")));
    page->resetValues(true);
    // 100,000 over 240 months at 7.25 % costs 790.38 a month; over 360
    // months at 9 % it costs 804.62, a saving of 14.24.
    page->field(QStringLiteral("edtOldInterestRate"))->setValue(9);
    page->field(QStringLiteral("edtRefiClosingCosts"))->setValue(2000);
    page->CalcRefi(nullptr);
    QCOMPARE(page->breakEvenField()->text(), QStringLiteral("141"));
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBreakEven::resultField()
{
    // What kind of field it is shows without a window on screen.
    auto frm = pellatra::test::openMainWindow({}, {.shown = false});
    auto* page = qobject_cast<RefinancePage*>(frm->page(QStringLiteral("RC")));
    QLineEdit* f = page->breakEvenField();
    QCOMPARE(f->objectName(), QStringLiteral("edtBreakEvenMonth"));
    QCOMPARE(f->accessibleName(), QStringLiteral("Break-even Month"));
    QVERIFY(f->isReadOnly());
    // A Tab stop like every result.
    QCOMPARE(f->focusPolicy(), Qt::StrongFocus);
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
