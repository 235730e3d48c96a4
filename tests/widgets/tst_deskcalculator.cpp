// SPDX-License-Identifier: GPL-3.0-or-later
// The desk calculator: key sequences with the tape and display they leave,
// memory and division by zero, and the dialog's keyboard.

#include "tests/support/GuiTest.h"
#include "widgets/DeskCalculator.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace pellatra;
using Key = DeskCalculatorEngine::Key;

namespace {
// One character per key: digits and . + - * / = % as on the keyboard;
// n sign, C clear, E clear entry, B backspace, m MC, r MR, p M+, q M-.
void pressAll(DeskCalculatorEngine& calc, const QString& keys)
{
    for (QChar c : keys) {
        if (c.isDigit()) {
            calc.press(static_cast<Key>(static_cast<int>(Key::Digit0) + c.digitValue()));
            continue;
        }
        switch (c.toLatin1()) {
        case '.':
            calc.press(Key::Point);
            break;
        case '+':
            calc.press(Key::Add);
            break;
        case '-':
            calc.press(Key::Subtract);
            break;
        case '*':
            calc.press(Key::Multiply);
            break;
        case '/':
            calc.press(Key::Divide);
            break;
        case '=':
            calc.press(Key::Equals);
            break;
        case '%':
            calc.press(Key::Percent);
            break;
        case 'n':
            calc.press(Key::Sign);
            break;
        case 'C':
            calc.press(Key::Clear);
            break;
        case 'E':
            calc.press(Key::ClearEntry);
            break;
        case 'B':
            calc.press(Key::Backspace);
            break;
        case 'm':
            calc.press(Key::MemoryClear);
            break;
        case 'r':
            calc.press(Key::MemoryRecall);
            break;
        case 'p':
            calc.press(Key::MemoryAdd);
            break;
        case 'q':
            calc.press(Key::MemorySubtract);
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown key ") + c));
        }
    }
}

const QString minus = QString(QChar(0x2212));
const QString times = QString(QChar(0x00D7));
const QString divide = QString(QChar(0x00F7));
} // namespace

class TestDeskCalculator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { PELLATRA_VERIFY_NO_STRAY_MESSAGES(); }

    void keySequences_data();
    void keySequences();
    void dialogTakesTheKeyboard();
    void dialogShowsMemoryMarkAndTape();
    void dialogIsTitledSizedAndCentred();
};

void TestDeskCalculator::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tape"); // lines joined with |
    QTest::addColumn<QString>("display");
    QTest::addColumn<double>("memory");

    QTest::newRow("sum") << "12+3="
                         << "12.00 +|3.00 =|15.00 *"
                         << "15.00" << 0.0;
    QTest::newRow("operations in the order pressed") << "2+3*4="
                                                     << "2.00 +|3.00 " + times + "|4.00 =|20.00 *"
                                                     << "20.00" << 0.0;
    QTest::newRow("negative result") << "5-8="
                                     << "5.00 " + minus + "|8.00 =|-3.00 *"
                                     << "-3.00" << 0.0;
    QTest::newRow("result rounded to two decimals") << "10/3="
                                                    << "10.00 " + divide + "|3.00 =|3.33 *"
                                                    << "3.33" << 0.0;
    QTest::newRow("thousands separators") << "1234.5+1="
                                          << "1,234.50 +|1.00 =|1,235.50 *"
                                          << "1,235.50" << 0.0;
    QTest::newRow("entry shows as typed") << "12.30"
                                          << ""
                                          << "12.30" << 0.0;
    QTest::newRow("second point ignored") << "1.2.5"
                                          << ""
                                          << "1.25" << 0.0;
    QTest::newRow("second operation key corrects the first") << "9+-4="
                                                             << "9.00 " + minus + "|4.00 =|5.00 *"
                                                             << "5.00" << 0.0;
    QTest::newRow("equals without an operation prints nothing") << "5="
                                                                << ""
                                                                << "5.00" << 0.0;
    QTest::newRow("a result goes on into the next operation")
        << "2+3=*4="
        << "2.00 +|3.00 =|5.00 *|5.00 " + times + "|4.00 =|20.00 *"
        << "20.00" << 0.0;
    QTest::newRow("a digit after a result starts anew")
        << "2+3=7+1="
        << "2.00 +|3.00 =|5.00 *|7.00 +|1.00 =|8.00 *"
        << "8.00" << 0.0;
    QTest::newRow("percent added") << "200+10%"
                                   << "200.00 +|10.00 %|220.00 *"
                                   << "220.00" << 0.0;
    QTest::newRow("percent taken off") << "200-10%"
                                       << "200.00 " + minus + "|10.00 %|180.00 *"
                                       << "180.00" << 0.0;
    QTest::newRow("percent of a product") << "200*10%"
                                          << "200.00 " + times + "|10.00 %|20.00 *"
                                          << "20.00" << 0.0;
    QTest::newRow("lone percent") << "10%"
                                  << "10.00 %|0.10 *"
                                  << "0.10" << 0.0;
    QTest::newRow("sign of the entry") << "5n+2="
                                       << "-5.00 +|2.00 =|-3.00 *"
                                       << "-3.00" << 0.0;
    QTest::newRow("sign of a result") << "2+3=n"
                                      << "2.00 +|3.00 =|5.00 *"
                                      << "-5.00" << 0.0;
    QTest::newRow("clear entry keeps the calculation") << "7+8E2="
                                                       << "7.00 +|2.00 =|9.00 *"
                                                       << "9.00" << 0.0;
    QTest::newRow("clear drops the calculation") << "7+8C2+1="
                                                 << "7.00 +|2.00 +|1.00 =|3.00 *"
                                                 << "3.00" << 0.0;
    QTest::newRow("backspace") << "123B+1="
                               << "12.00 +|1.00 =|13.00 *"
                               << "13.00" << 0.0;
    QTest::newRow("backspace to nothing shows zero") << "7B"
                                                     << ""
                                                     << "0" << 0.0;
    QTest::newRow("division by zero") << "5/0="
                                      << "5.00 " + divide + "|0.00 =|Error"
                                      << "Error" << 0.0;
    QTest::newRow("operations are refused after an error") << "5/0=+"
                                                           << "5.00 " + divide + "|0.00 =|Error"
                                                           << "Error" << 0.0;
    QTest::newRow("a digit after an error starts anew")
        << "5/0=7+1="
        << "5.00 " + divide + "|0.00 =|Error|7.00 +|1.00 =|8.00 *"
        << "8.00" << 0.0;
    QTest::newRow("clear after an error") << "5/0=C"
                                          << "5.00 " + divide + "|0.00 =|Error"
                                          << "0.00" << 0.0;
    QTest::newRow("division by zero in a chain") << "8/0+"
                                                 << "8.00 " + divide + "|0.00 +|Error"
                                                 << "Error" << 0.0;
    QTest::newRow("percent of zero divides by zero") << "5/0%"
                                                     << "5.00 " + divide + "|0.00 %|Error"
                                                     << "Error" << 0.0;
    QTest::newRow("memory adds and recalls") << "5p3pr+1="
                                             << "8.00 +|1.00 =|9.00 *"
                                             << "9.00" << 8.0;
    QTest::newRow("memory subtracts") << "10p4qr"
                                      << ""
                                      << "6.00" << 6.0;
    QTest::newRow("memory adds a result") << "2+3=p"
                                          << "2.00 +|3.00 =|5.00 *"
                                          << "5.00" << 5.0;
    QTest::newRow("memory clear") << "10pmr"
                                  << ""
                                  << "0.00" << 0.0;
    QTest::newRow("memory survives clear") << "10pC"
                                           << ""
                                           << "0.00" << 10.0;
}

void TestDeskCalculator::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, tape);
    QFETCH(QString, display);
    QFETCH(double, memory);

    DeskCalculatorEngine calc(QLocale(QLocale::English, QLocale::UnitedStates));
    pressAll(calc, keys);
    QCOMPARE(calc.tape().join(QLatin1Char('|')), tape);
    QCOMPARE(calc.display(), display);
    QCOMPARE(calc.memory(), memory);
}

void TestDeskCalculator::dialogTakesTheKeyboard()
{
    DeskCalculator dlg(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClicks(&dlg, QStringLiteral("12.5*2"));
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("25.00"));
    // Enter gives the result; it must not press a button or close the window.
    QVERIFY(dlg.isVisible());

    QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier); // M+
    QTest::keyClicks(&dlg, QStringLiteral("99"));
    QTest::keyClick(&dlg, Qt::Key_Backspace);
    QTest::keyClick(&dlg, Qt::Key_F9);
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("-9"));
    QTest::keyClick(&dlg, Qt::Key_Delete);
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("0"));
    QTest::keyClick(&dlg, Qt::Key_R, Qt::ControlModifier); // MR
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("25.00"));
    QTest::keyClicks(&dlg, QStringLiteral("/4="));
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("6.25"));
    QTest::keyClicks(&dlg, QStringLiteral("c"));
    QCOMPARE(dlg.findChild<QLineEdit*>("edtDisplay")->text(), QStringLiteral("0.00"));
    QCOMPARE(dlg.engine().memory(), 25.0);

    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
}

void TestDeskCalculator::dialogShowsMemoryMarkAndTape()
{
    DeskCalculator dlg(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    auto* mark = dlg.findChild<QLabel*>("lblMemory");
    auto* tape = dlg.findChild<QListWidget*>("lstTape");
    QVERIFY(mark && tape);
    QVERIFY(mark->text().isEmpty());
    for (const char* name : {"btn4", "btnAdd", "btn2", "btnEquals", "btnMPlus"})
        QTest::mouseClick(dlg.findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(mark->text(), QStringLiteral("M"));
    QCOMPARE(tape->count(), 3);
    QCOMPARE(tape->item(2)->text(), QStringLiteral("6.00 *"));
    // A corrected operation rewrites the tape's last line, not adds one.
    for (const char* name : {"btnAdd", "btnSubtract"})
        QTest::mouseClick(dlg.findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(tape->count(), 4);
    QCOMPARE(tape->item(3)->text(), "6.00 " + minus);
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnMC"), Qt::LeftButton);
    QVERIFY(mark->text().isEmpty());
}

void TestDeskCalculator::dialogIsTitledSizedAndCentred()
{
    DeskCalculator dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("dlgCalculator"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Popup Calculator"));
    QCOMPARE(dlg.size(), QSize(400, 250));
    dlg.centreOnScreen();
    const QRect avail = dlg.screen()->availableGeometry();
    const QRect frame = dlg.frameGeometry();
    QVERIFY(qAbs(frame.center().x() - avail.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - avail.center().y()) <= 1);
}

PELLATRA_GUI_TEST_MAIN(TestDeskCalculator)
#include "tst_deskcalculator.moc"
