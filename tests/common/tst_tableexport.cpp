// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of an exported table: shown money, rates and counts back to
// plain numbers, CSV quoting, and the two formats' separators and line ends.

#include "common/TableExport.h"

#include <QtTest>

using namespace pellatra;

class TestTableExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainNumber_data();
    void plainNumber();
    void csvField_data();
    void csvField();
    void csvAndTsv();
};

void TestTableExport::plainNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("plain");

    const QString us = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    QTest::newRow("money") << us << "$781.00"
                           << "."
                           << "781.00";
    QTest::newRow("grouping goes") << us << "$100,000.00"
                                   << "."
                                   << "100000.00";
    QTest::newRow("negative in parentheses") << us << "($59,873.13)"
                                             << "."
                                             << "-59873.13";
    QTest::newRow("negative with a sign") << us << "-$3.68"
                                          << "."
                                          << "-3.68";
    QTest::newRow("a negative that shows as zero loses its sign") << us << "($0.00)"
                                                                  << "."
                                                                  << "0.00";
    QTest::newRow("right-aligned count") << us << "  360"
                                         << "."
                                         << "360";
    QTest::newRow("rate keeps its digits") << us << " 8.750%"
                                           << "."
                                           << "8.750";
    QTest::newRow("whole dollars") << us << " $94,000"
                                   << "."
                                   << "94000";
    QTest::newRow("caption stays text") << us << " Loan / Rate"
                                        << "."
                                        << "Loan / Rate";
    QTest::newRow("empty cell") << us << ""
                                << "."
                                << "";
    QTest::newRow("two points is no number") << us << "1.2.3"
                                             << "."
                                             << "1.2.3";
    QTest::newRow("sign after digits is no number") << us << "12-3"
                                                    << "."
                                                    << "12-3";
    QTest::newRow("German money") << de << QString::fromUtf8("1.234,56\u00A0€") << "."
                                  << "1234.56";
    QTest::newRow("German negative") << de << QString::fromUtf8("-1.234,56\u00A0€") << "."
                                     << "-1234.56";
    QTest::newRow("German money for the clipboard")
        << de << QString::fromUtf8("1.234,56\u00A0€") << ","
        << "1234,56";
}

void TestTableExport::plainNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, point);
    QFETCH(QString, plain);
    const QLocale loc(locale);
    if (loc.name() != locale)
        QSKIP("locale not available");
    QCOMPARE(pellatra::plainNumber(shown, loc, point.at(0)), plain);
}

void TestTableExport::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Balance"
                           << "Balance";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quote doubled") << "say \"x\""
                                   << "\"say \"\"x\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
}

void TestTableExport::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(pellatra::csvField(text), field);
}

void TestTableExport::csvAndTsv()
{
    // A spreadsheet takes "B − A" with its typographic minus for no heading.
    const QList<QStringList> rows{{"PMT", "Principal, paid", "B \u2212 A"},
                                  {"    1", "($1,234.50)", "\u2212"}};
    const QLocale us(QStringLiteral("en_US"));
    QCOMPARE(tableText(rows, TableFormat::Csv, us),
             QStringLiteral("PMT,\"Principal, paid\",B - A\r\n1,-1234.50,-\r\n"));
    QCOMPARE(tableText(rows, TableFormat::Tsv, us),
             QStringLiteral("PMT\tPrincipal, paid\tB \u2212 A\n1\t-1234.50\t\u2212\n"));

    const QLocale de(QStringLiteral("de_DE"));
    if (de.name() != QLatin1String("de_DE"))
        QSKIP("de_DE not available");
    const QList<QStringList> german{{"Saldo"}, {QString::fromUtf8("1.234,56\u00A0€")}};
    // The file reads the same anywhere; the clipboard goes to a spreadsheet
    // under the same regional settings.
    QCOMPARE(tableText(german, TableFormat::Csv, de), QStringLiteral("Saldo\r\n1234.56\r\n"));
    QCOMPARE(tableText(german, TableFormat::Tsv, de), QStringLiteral("Saldo\n1234,56\n"));
}

QTEST_APPLESS_MAIN(TestTableExport)
#include "tst_tableexport.moc"
