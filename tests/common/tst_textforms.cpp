// SPDX-License-Identifier: GPL-3.0-or-later
// The shared text forms: number text and its strict reader, general text,
// currency text, Round and the whole-number conversion.

#include "common/TextForms.h"
#include "finance/FpError.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace pellatra;

Q_DECLARE_METATYPE(QLocale)

namespace {
QLocale us()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
} // namespace

class TestTextForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberText_data();
    void numberText();
    void numberTextRoundTrip_data();
    void numberTextRoundTrip();
    void readNumberTextRejects_data();
    void readNumberTextRejects();
    void generalText_data();
    void generalText();
    void plainGeneralText_data();
    void plainGeneralText();
    void currencyText_data();
    void currencyText();
    void cLocaleMeansUnitedStates();
    void roundHalfEven_data();
    void roundHalfEven();
    void toWholeFails_data();
    void toWholeFails();
    void toWholeAccepts_data();
    void toWholeAccepts();
};

void TestTextForms::numberText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << us() << 100000.0 << "100000";
    QTest::newRow("fraction") << us() << 8.75 << "8.75";
    QTest::newRow("no trailing zeros") << us() << 786.70 << "786.7";
    QTest::newRow("small rate") << us() << 0.0032 << "0.0032";
    QTest::newRow("negative") << us() << -3.68 << "-3.68";
    QTest::newRow("zero") << us() << 0.0 << "0";
    QTest::newRow("negative zero") << us() << -0.0 << "0";
    QTest::newRow("15 digits kept") << us() << 0.1 + 0.2 << "0.3";
    QTest::newRow("lower threshold fixed") << us() << 0.00001 << "0.00001";
    QTest::newRow("just below threshold") << us() << 0.0000099 << "9.9E-6";
    QTest::newRow("exponent form") << us() << 0.0000015 << "1.5E-6";
    QTest::newRow("15 integer digits fixed") << us() << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 integer digits exponent")
        << us() << 1234567890123456.0 << "1.23456789012346E15";
    QTest::newRow("1E20") << us() << 1e20 << "1E20";
    QTest::newRow("comma locale") << german() << 8.75 << "8,75";
    QTest::newRow("comma locale exponent") << german() << 0.0000015 << "1,5E-6";
}

void TestTextForms::numberText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(pellatra::numberText(value, locale), expected);
}

void TestTextForms::numberTextRoundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    for (const QLocale& loc : {us(), german()}) {
        const QString l = loc.name();
        QTest::addRow("%s 786.7004", qPrintable(l)) << loc << 786.7004;
        QTest::addRow("%s -59873.13", qPrintable(l)) << loc << -59873.13;
        QTest::addRow("%s 1.5E-6", qPrintable(l)) << loc << 0.0000015;
        QTest::addRow("%s 1E300", qPrintable(l)) << loc << 1e300;
        QTest::addRow("%s 1/3", qPrintable(l)) << loc << 1.0 / 3.0;
    }
}

void TestTextForms::numberTextRoundTrip()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    const double back = readNumberText(pellatra::numberText(value, locale), locale);
    // 15 significant digits survive the trip.
    QVERIFY2(std::fabs(back - value) <= std::fabs(value) * 1e-15,
             qPrintable(QString::number(back, 'g', 17)));
}

void TestTextForms::readNumberTextRejects_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << us() << "";
    QTest::newRow("letters") << us() << "abc";
    QTest::newRow("thousands separator") << us() << "1,000";
    QTest::newRow("point under comma locale") << german() << "8.75";
    QTest::newRow("two separators") << us() << "1.2.3";
    QTest::newRow("inf") << us() << "inf";
    QTest::newRow("NaN") << us() << "NaN";
    QTest::newRow("overflow") << us() << "1e400";
    QTest::newRow("exponent without digits") << us() << "1E";
    QTest::newRow("trailing text") << us() << "12abc";
    QTest::newRow("lone sign") << us() << "-";
    QTest::newRow("hex") << us() << "0x10";
}

void TestTextForms::readNumberTextRejects()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    try {
        readNumberText(text, locale);
        QFAIL("no error");
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromStdString(e.what()),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void TestTextForms::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("5 digits rate") << 8.75 << 5 << "8.75";
    QTest::newRow("5 digits rounds") << 8.749994 << 5 << "8.75";
    QTest::newRow("5 digits large stays fixed") << 12345.0 << 5 << "12345";
    QTest::newRow("beyond p integer digits") << 123456.0 << 5 << "1.2346E5";
    QTest::newRow("tiny") << 0.000001 << 5 << "1E-6";
    QTest::newRow("15 digits") << 1234.5678 << 15 << "1234.5678";
    // An exact binary tie rounds away from zero, as a person rounds.
    QTest::newRow("tie away from zero") << 1.125 << 3 << "1.13";
    QTest::newRow("negative tie") << -2.5 << 1 << "-3";
    QTest::newRow("carry into a new digit") << 9.99951 << 4 << "10";
    QTest::newRow("just below a tie") << 2.675 << 3 << "2.67";
}

void TestTextForms::generalText()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(pellatra::generalText(value, digits, us()), expected);
}

void TestTextForms::plainGeneralText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a rate as general writes it") << 8.75 << "8.75";
    QTest::newRow("beyond five integer digits") << 123456.0 << "123460";
    QTest::newRow("rounds up to a new digit") << 999999.9999 << "1000000";
    QTest::newRow("negative and large") << -1000001.5 << "-1000000";
    QTest::newRow("tiny") << 0.000001 << "0.000001";
    QTest::newRow("tiny with digits") << -0.0000012346 << "-0.0000012346";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestTextForms::plainGeneralText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(pellatra::plainGeneralText(value, 5, us()), expected);
    // The regional decimal separator, as everywhere else.
    QCOMPARE(pellatra::plainGeneralText(value, 5, QLocale(QLocale::German, QLocale::Germany)),
             QString(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TestTextForms::currencyText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << us() << 1234.56 << 2 << "$1,234.56";
    QTest::newRow("negative in parentheses") << us() << -59873.13 << 2 << "($59,873.13)";
    QTest::newRow("cents rounded") << us() << 786.7004 << 2 << "$786.70";
    QTest::newRow("zero") << us() << 0.0 << 2 << "$0.00";
    QTest::newRow("negative zero") << us() << -0.0 << 2 << "$0.00";
    QTest::newRow("tenths above 100 million") << us() << 123456789.12 << 2 << "$123,456,789.10";
    QTest::newRow("no decimals") << us() << 786.70 << 0 << "$787";
    QTest::newRow("German") << german() << 1234.56 << 2 << "1.234,56\u00a0\u20ac";
}

void TestTextForms::currencyText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(pellatra::currencyText(value, locale, decimals), expected);
}

void TestTextForms::cLocaleMeansUnitedStates()
{
    QCOMPARE(pellatra::currencyText(-59873.13, QLocale::c()), QStringLiteral("($59,873.13)"));
    QCOMPARE(pellatra::numberText(8.75, QLocale::c()), QStringLiteral("8.75"));
}

void TestTextForms::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("10.5 to even 10") << 10.5 << 10.0;
    QTest::newRow("15.5 to even 16") << 15.5 << 16.0;
    QTest::newRow("15.8") << 15.8 << 16.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    QTest::newRow("100000 stays") << 100000.0 << 100000.0;
}

void TestTextForms::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(pellatra::roundHalfEven(value), expected);
}

void TestTextForms::toWholeFails_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("fraction") << 1.5 << "'1.5' is not a valid integer value";
    QTest::newRow("above 32 bits") << 2147483648.0 << "'2147483648' is not a valid integer value";
    QTest::newRow("below 32 bits") << -2147483649.0 << "'-2147483649' is not a valid integer value";
    QTest::newRow("exponent form") << 1e20 << "'1E20' is not a valid integer value";
}

void TestTextForms::toWholeFails()
{
    QFETCH(double, value);
    QFETCH(QString, message);
    try {
        toWhole(value);
        QFAIL("no error");
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromStdString(e.what()), message);
    } catch (const FloatingPointError&) {
        QFAIL("a conversion failure must not look like an arithmetic error");
    }
}

void TestTextForms::toWholeAccepts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("360") << 360.0 << 360;
    QTest::newRow("lowest") << -2147483648.0 << std::numeric_limits<int>::min();
    QTest::newRow("highest") << 2147483647.0 << std::numeric_limits<int>::max();
    // 15 significant digits hide the binary noise of a computed whole value.
    QTest::newRow("computed whole") << (0.1 + 0.2) * 10 << 3;
}

void TestTextForms::toWholeAccepts()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(toWhole(value), expected);
}

QTEST_APPLESS_MAIN(TestTextForms)
#include "tst_textforms.moc"
