// SPDX-License-Identifier: GPL-3.0-or-later
// KTLV.INI with every start-up key wrong in turn: each row is the file, the
// message the read ends with (empty when it reads through), and one value
// with what it must hold afterwards, the bad key's default or its neighbour's
// value as read. A broken file never stops the program from starting.

#include "persistence/Preferences.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"

#include <QtTest>

#include <functional>

using namespace pellatra;
using pellatra::test::watchdog;
using pellatra::test::writePreferencesFile;

namespace {

const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

double valueOf(const StartPreferences& p, const QString& what)
{
    static const QHash<QString, std::function<double(const StartPreferences&)>> pick = {
        {"DefaultValueSet", [](auto& s) { return s.UseSampleValues; }},
        {"Loan", [](auto& s) { return s.General.Loan; }},
        {"Interest", [](auto& s) { return s.General.Interest; }},
        {"Term", [](auto& s) { return s.General.Term; }},
        {"Payment", [](auto& s) { return s.General.Payment; }},
        {"Downpayment", [](auto& s) { return s.General.Downpayment; }},
        {"DefaultCalc", [](auto& s) { return s.DefaultCalculator; }},
        {"HRatio", [](auto& s) { return s.QualHousingRatio; }},
        {"DRatio", [](auto& s) { return s.QualDebtRatio; }},
        {"Pmip308085", [](auto& s) { return s.Pmi[0]; }},
        {"Pmip159597", [](auto& s) { return s.Pmi[7]; }},
        {"InterimInterestDays", [](auto& s) { return s.EscrowsAtStart.InterimInterestDays; }},
        {"PropertyTaxMonths", [](auto& s) { return s.EscrowsAtStart.PropertyTaxMonths; }},
        {"HomeownersRenewalMonths",
         [](auto& s) { return s.EscrowsAtStart.HomeownersRenewalMonths; }},
    };
    Q_ASSERT(pick.contains(what));
    return pick.value(what)(p);
}

QString floatError(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

} // namespace

class TestBadInputPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void badKey_data();
    void badKey();

private:
};

void TestBadInputPreferences::cleanup()
{
    writePreferencesFile(QString());
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBadInputPreferences::badKey_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("expected");

    const auto general = [](const QString& key, const QString& text) {
        return QStringLiteral("[GeneralValues]\nDefaultValueSet=0\n%1=%2\nDefaultCalc=4\n"
                              "[Ratios]\nHRatio=30\n")
            .arg(key, text);
    };
    const auto escrows = [](const QString& text) {
        return QStringLiteral("[Escrows]\nInterimInterestDays=%1\nPropertyTaxMonths=5\n").arg(text);
    };

    // Whole-number keys fall back to their default and the read goes on.
    QTest::newRow("DefaultValueSet text") << "[GeneralValues]\nDefaultValueSet=yes\n"
                                          << ""
                                          << "DefaultValueSet" << 1.0;
    QTest::newRow("DefaultValueSet fraction") << "[GeneralValues]\nDefaultValueSet=0.5\n"
                                              << ""
                                              << "DefaultValueSet" << 1.0;
    QTest::newRow("DefaultValueSet empty") << "[GeneralValues]\nDefaultValueSet=\n"
                                           << ""
                                           << "DefaultValueSet" << 1.0;
    QTest::newRow("Term beyond 32 bits") << general("Term", "4294967296") << ""
                                         << "Term" << 360.0;
    QTest::newRow("Term with a unit") << general("Term", "360 months") << ""
                                      << "Term" << 360.0;
    QTest::newRow("Term in exponent form") << general("Term", "3.6E2") << ""
                                           << "Term" << 360.0;
    QTest::newRow("read goes on after a bad whole key") << general("Term", "x") << ""
                                                        << "HRatio" << 30.0;
    QTest::newRow("DefaultCalc out of its range is read as written")
        << "[GeneralValues]\nDefaultCalc=-7\n"
        << ""
        << "DefaultCalc" << -7.0;
    QTest::newRow("escrow days far beyond the field") << escrows("99999999") << ""
                                                      << "InterimInterestDays" << 99999999.0;
    QTest::newRow("escrow days negative") << escrows("-3") << ""
                                          << "InterimInterestDays" << -3.0;
    QTest::newRow("escrow days text") << escrows("fifteen") << ""
                                      << "InterimInterestDays" << 15.0;
    QTest::newRow("escrow after a bad one still read") << escrows("fifteen") << ""
                                                       << "PropertyTaxMonths" << 5.0;

    // Floating-point keys end the read; what came before stays read.
    QTest::newRow("Loan text") << general("Loan", "lots") << floatError("lots") << "Loan"
                               << 100000.0;
    QTest::newRow("Loan empty") << general("Loan", "") << floatError("") << "Loan" << 100000.0;
    QTest::newRow("Loan 1e400") << general("Loan", "1e400") << floatError("1e400") << "Loan"
                                << 100000.0;
    QTest::newRow("Interest NaN") << general("Interest", "NaN") << floatError("NaN") << "Interest"
                                  << 8.75;
    QTest::newRow("Payment inf") << general("Payment", "inf") << floatError("inf") << "Payment"
                                 << 786.7;
    QTest::newRow("Downpayment grouped")
        << general("Downpayment", "20,000") << floatError("20,000") << "Downpayment" << 20000.0;
    QTest::newRow("keys after a bad float keep their defaults")
        << general("Loan", "lots") << floatError("lots") << "DefaultCalc" << 0.0;
    QTest::newRow("keys before a bad float stay read")
        << general("Loan", "lots") << floatError("lots") << "DefaultValueSet" << 0.0;
    QTest::newRow("HRatio with a percent sign") << "[Ratios]\nHRatio=28%\n"
                                                << floatError("28%") << "HRatio" << 28.0;
    QTest::newRow("DRatio after a good HRatio") << "[Ratios]\nHRatio=30\nDRatio=thirty-six\n"
                                                << floatError("thirty-six") << "HRatio" << 30.0;
    QTest::newRow("PMI rate hexadecimal") << "[PmiValues]\nPmip308085=0x10\n"
                                          << floatError("0x10") << "Pmip308085" << 0.0032;
    QTest::newRow("last PMI rate 1e-400 underflows to zero") << "[PmiValues]\nPmip159597=1e-400\n"
                                                             << ""
                                                             << "Pmip159597" << 0.0;
    // The profile reader hands values on as C strings: a NUL ends the value.
    QTest::newRow("PMI rate cut at a NUL")
        << QStringLiteral("[PmiValues]\nPmip308085=0.0") + QChar(0) + QStringLiteral("32\n") << ""
        << "Pmip308085" << 0.0;

    // Files that are no profile text at all read as empty ones.
    QTest::newRow("binary noise") << QString::fromLatin1("\xff\xfe\x01\x02[[[===\n\x7f") << ""
                                  << "HRatio" << 28.0;
    QTest::newRow("section never closed") << "[Ratios\nHRatio=30\n"
                                          << ""
                                          << "HRatio" << 28.0;
    QTest::newRow("key before any section") << "HRatio=30\n"
                                            << ""
                                            << "HRatio" << 28.0;
    QTest::newRow("10 MB value") << "[Ratios]\nHRatio=" +
                                        QString(10 * 1024 * 1024, QLatin1Char('7')) + "\n"
                                 << floatError(QString(40, QLatin1Char('7')) + QChar(0x2026))
                                 << "HRatio" << 28.0;
    QTest::newRow("letter case of sections and keys ignored") << "[ratios]\nhratio=31\n"
                                                              << ""
                                                              << "HRatio" << 31.0;
}

void TestBadInputPreferences::badKey()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QFETCH(QString, value);
    QFETCH(double, expected);
    writePreferencesFile(file);

    const StartPreferences p = readStartPreferences(kPoint);
    QCOMPARE(p.error, error);
    QCOMPARE(valueOf(p, value), expected);

    // The window starts with the same file, shows the error once and runs.
    if (!error.isEmpty())
        watchdog().expectMessage();
    auto frm = pellatra::test::openMainWindow(QStringLiteral("ECC"), {.keepPreferences = true});
    QVERIFY(frm);
    QCOMPARE(watchdog().takeMessages(), error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(frm->activePageId(), QStringLiteral("ECC"));
}

PELLATRA_GUI_TEST_MAIN(TestBadInputPreferences)
#include "tst_badinput_preferences.moc"
