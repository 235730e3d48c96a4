// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what it asks for, and a scenario file named on it (the
// desktop's double-click) opening in the window.
#include "persistence/Resets.h"
#include "persistence/Scenario.h"
#include "shell/CommandLine.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QDir>

using namespace pellatra;
using Action = CommandLine::Action;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void opensTheNamedFile();
    void reportsAMissingFile();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");

    const QString p = QStringLiteral("pellatra");
    QTest::newRow("nothing: the window") << QStringList{p} << int(Action::Window) << QString();
    QTest::newRow("a file") << QStringList{p, "a b.ktl"} << int(Action::Window)
                            << QStringLiteral("a b.ktl");
    QTest::newRow("a file after --")
        << QStringList{p, "--", "--odd.ktl"} << int(Action::Window) << QStringLiteral("--odd.ktl");
    QTest::newRow("--help") << QStringList{p, "--help"} << int(Action::Help) << QString();
    QTest::newRow("-h with a file")
        << QStringList{p, "-h", "x.ktl"} << int(Action::Help) << QString();
    QTest::newRow("--version") << QStringList{p, "--version"} << int(Action::Version) << QString();
    QTest::newRow("an unknown option")
        << QStringList{p, "--bogus"} << int(Action::Error) << QString();
    QTest::newRow("two files") << QStringList{p, "a.ktl", "b.ktl"} << int(Action::Error)
                               << QString();
    QTest::newRow("a report") << QStringList{p, "--report", "Amort", "--pdf", "o.pdf", "a.ktl"}
                              << int(Action::Report) << QStringLiteral("a.ktl");
    QTest::newRow("a report, the file first")
        << QStringList{p, "a.ktl", "--pdf=o.pdf", "--report=RC"} << int(Action::Report)
        << QStringLiteral("a.ktl");
    QTest::newRow("a report of a page without one")
        << QStringList{p, "--report", "QC", "--pdf", "o.pdf", "a.ktl"} << int(Action::Error)
        << QStringLiteral("a.ktl");
    QTest::newRow("a report of no page")
        << QStringList{p, "--report", "amort", "--pdf", "o.pdf", "a.ktl"} << int(Action::Error)
        << QStringLiteral("a.ktl");
    QTest::newRow("a report without --pdf") << QStringList{p, "--report", "LS", "a.ktl"}
                                            << int(Action::Error) << QStringLiteral("a.ktl");
    QTest::newRow("a report without a file")
        << QStringList{p, "--report", "LS", "--pdf", "o.pdf"} << int(Action::Error) << QString();
    QTest::newRow("compare two, CSV")
        << QStringList{p, "--compare", "a.ktl", "b.ktl", "--csv", "o.csv"} << int(Action::Compare)
        << QString();
    QTest::newRow("compare four, PDF")
        << QStringList{p, "a.ktl", "b.ktl", "--compare", "c.ktl", "d.ktl", "--pdf", "o.pdf"}
        << int(Action::Compare) << QString();
    QTest::newRow("compare one") << QStringList{p, "--compare", "a.ktl", "--csv", "o.csv"}
                                 << int(Action::Error) << QString();
    QTest::newRow("compare five") << QStringList{p,   "--compare", "a",     "b",    "c",
                                                 "d", "e",         "--csv", "o.csv"}
                                  << int(Action::Error) << QString();
    QTest::newRow("compare to both")
        << QStringList{p, "--compare", "a.ktl", "b.ktl", "--csv", "o.csv", "--pdf", "o.pdf"}
        << int(Action::Error) << QString();
    QTest::newRow("compare to nothing")
        << QStringList{p, "--compare", "a.ktl", "b.ktl"} << int(Action::Error) << QString();
    QTest::newRow("--csv alone") << QStringList{p, "--csv", "o.csv", "a.ktl", "b.ktl"}
                                 << int(Action::Error) << QString();
    QTest::newRow("--pdf alone") << QStringList{p, "--pdf", "o.pdf", "a.ktl"} << int(Action::Error)
                                 << QStringLiteral("a.ktl");
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(int(line.action), action);
    QCOMPARE(line.scenarioFile, file);
    if (line.action == Action::Error)
        QVERIFY(!line.error.isEmpty());
    if (line.action == Action::Help)
        QVERIFY(line.helpText.contains(QLatin1String("FILE.ktl")));
    if (line.action == Action::Compare) {
        QVERIFY(line.compareFiles.size() >= 2 && line.compareFiles.size() <= 4);
        QCOMPARE(line.csvFile + line.pdfFile,
                 line.csvFile.isEmpty() ? QStringLiteral("o.pdf") : QStringLiteral("o.csv"));
    }
    if (line.action == Action::Report) {
        QVERIFY(reportPageIds().contains(line.reportPage));
        QCOMPARE(line.pdfFile, QStringLiteral("o.pdf"));
    }
}

// A relative name, as a file manager or a terminal passes it, becomes the
// current file by its full path, so Save writes back where it came from.
void TestCommandLine::opensTheNamedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto frm = test::openMainWindow();
    QVERIFY(frm);
    test::requireField(frm.get(), "edtLA")->setValue(4321);
    const QString path = dir.filePath(QStringLiteral("double clicked.ktl"));
    writeScenarioFile(*frm, path);
    ResetAllToZero(*frm);
    QCOMPARE(test::requireField(frm.get(), "edtLA")->value(), 0.0);

    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    frm->openFromCommandLine(QStringLiteral("double clicked.ktl"));
    QDir::setCurrent(before);

    QCOMPARE(test::requireField(frm.get(), "edtLA")->value(), 4321.0);
    QCOMPARE(frm->state().CurrentFileName, QFileInfo(path).absoluteFilePath());
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
    test::closeMainWindow(frm);
}

void TestCommandLine::reportsAMissingFile()
{
    auto frm = test::openMainWindow();
    QVERIFY(frm);
    const QString missing = QDir(test::testProgramFolder()).filePath(QStringLiteral("gone.ktl"));
    test::watchdog().expectMessage();
    frm->openFromCommandLine(missing);
    QTRY_COMPARE(test::watchdog().pendingExpectations(), 0);
    QCOMPARE(test::watchdog().takeMessages(),
             QStringList{QStringLiteral("Cannot open file %1").arg(missing)});
    QVERIFY(frm->state().CurrentFileName.isEmpty());
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
    test::closeMainWindow(frm);
}

PELLATRA_GUI_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
