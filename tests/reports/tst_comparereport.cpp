// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario comparison on paper, made as the command line makes it: from
// the files alone, under a bare QGuiApplication. Making any widget here
// would end the process, so every test passing shows that Compare's figures
// and its report need no window.

#include "calculators/CompareModel.h"
#include "common/MainState.h"
#include "common/ProgramPaths.h"
#include "persistence/Scenario.h"
#include "reports/QrCompare.h"
#include "shell/Compare.h"
#include "tests/reports/PageDump.h"
#include "tests/reports/PdfText.h"
#include "tests/support/CoreTest.h"
#include "tests/support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <vector>

using namespace pellatra;

namespace {

const QString kSamples = QStringLiteral(PELLATRA_TEST_DATA_DIR "/golden/samples.ktl");

} // namespace

class TestCompareReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void golden();
    void commandLine_data();
    void commandLine();

private:
    // The samples with every loan's rate half a point higher, as a file.
    QString higherRatesFile();

    QTemporaryDir m_dir;
    QLocale m_loc{QLocale::English, QLocale::UnitedStates};
};

void TestCompareReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // No KTLV.INI: the preferences a comparison takes are the defaults.
    setProgramFolderOverride(m_dir.path());
}

QString TestCompareReport::higherRatesFile()
{
    MainState state;
    ScenarioDocument doc;
    ReadScenario(state, doc, readScenarioFile(kSamples), m_loc);
    for (const Line rate : {Line::edtIR, Line::edtEccInterest, Line::edtRVBInterestRate,
                            Line::edtNewInterestRate, Line::edtPPCInterest})
        doc.set(rate, doc.number(rate) + 0.5);
    const QString path = m_dir.filePath(QStringLiteral("higher.ktl"));
    const QStringList lines = WriteScenario(state, doc, m_loc);
    if (!test::writeFile(path,
                         (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()))
        return {};
    return path;
}

void TestCompareReport::golden()
{
    // The samples beside themselves with higher rates and beside a file that
    // is not there: figures that agree and differ, and the note of a
    // scenario that could not be read.
    const QString higher = higherRatesFile();
    QVERIFY(!higher.isEmpty());
    const QString missing = m_dir.filePath(QStringLiteral("missing.ktl"));
    const CompareSettings settings = compareSettingsFromPreferences(m_loc);
    std::vector<CompareColumn> columns;
    for (const QString& path : {kSamples, higher, missing})
        columns.push_back(readCompareColumn(path, settings, m_loc));
    TQRCompare report(compareTable(columns, {}, m_loc));
    const QList<report::PreparedPage> pages =
        report.prepare({}, QDateTime(QDate(2024, 3, 14), QTime(14, 5)), m_loc);

    const QString folder = QDir(m_dir.path()).absolutePath();
    const test::TextMask mask = [&folder](const QString& text) {
        return QString(text).replace(folder, QStringLiteral("<folder>"));
    };
    const QString failure = test::checkGolden(QStringLiteral("compare.txt"),
                                              test::goldenText(test::pageLines(pages, mask)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestCompareReport::commandLine_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("pdf") << "out.pdf" << true << 0;
    QTest::newRow("csv") << "out.csv" << true << 0;
    // The table is still written; the exit code tells a script.
    QTest::newRow("pdf, a file missing") << "missing.pdf" << false << 1;
}

void TestCompareReport::commandLine()
{
    QFETCH(QString, output);
    QFETCH(bool, readable);
    QFETCH(int, exitCode);

    const QString out = m_dir.filePath(output);
    QStringList files{kSamples, kSamples};
    if (!readable)
        files << m_dir.filePath(QStringLiteral("not-there.ktl"));
    const bool csv = output.endsWith(QLatin1String(".csv"));
    QCOMPARE(writeComparisonFromCommandLine(files, csv ? out : QString(), csv ? QString() : out),
             exitCode);

    const QByteArray written = test::readFile(out);
    if (csv) {
        QVERIFY2(written.contains("Estimated Closing Costs,Monthly Payment,957.07,957.07,0.00"),
                 written.constData());
        return;
    }
    QVERIFY(written.startsWith("%PDF-"));
    QStringList texts;
    for (const QStringList& page : test::pdfPageTexts(out))
        texts << page;
    QVERIFY2(texts.contains(QLatin1String("$957.07")), qPrintable(texts.join(QLatin1Char('|'))));
}

PELLATRA_CORE_TEST_MAIN(TestCompareReport)
#include "tst_comparereport.moc"
