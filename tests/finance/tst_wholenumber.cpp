// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers taken from floating values through their decimal text, and
// that text itself.

#include "finance/FpError.h"
#include "finance/WholeNumber.h"

#include <QTest>

#include <limits>

using namespace pellatra;

class TestWholeNumber : public QObject {
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void wholeFromFloat_data();
    void wholeFromFloat();
    void notWhole_data();
    void notWhole();
};

void TestWholeNumber::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("fraction") << -0.25 << "-0.25";
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("smallest plain") << 0.00001 << "0.00001";
    QTest::newRow("small, exponent form") << 1.5e-6 << "1.5E-6";
    QTest::newRow("15 integer digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("more than 15 integer digits") << 1e20 << "1E20";
    QTest::newRow("rounded mantissa") << 123456789012345678.0 << "1.23456789012346E17";
}

void TestWholeNumber::numberText()
{
    QFETCH(double, value);
    QTEST(QString::fromStdString(numberTextC(value)), "text");
}

void TestWholeNumber::wholeFromFloat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");

    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -7.0 << -7;
    QTest::newRow("largest") << 2147483647.0 << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << -2147483648.0 << std::numeric_limits<int>::min();
}

void TestWholeNumber::wholeFromFloat()
{
    QFETCH(double, value);
    QTEST(static_cast<int>(pellatra::wholeFromFloat(value)), "whole");
}

void TestWholeNumber::notWhole_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("fraction") << 1.5;
    QTest::newRow("small fraction") << 0.1;
    QTest::newRow("one past the largest") << 2147483648.0;
    QTest::newRow("one below the smallest") << -2147483649.0;
    QTest::newRow("exponent form") << 1e20;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void TestWholeNumber::notWhole()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(ConversionError, pellatra::wholeFromFloat(value));
}

QTEST_APPLESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
