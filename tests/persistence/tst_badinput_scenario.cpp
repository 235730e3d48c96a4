// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario files that are wrong in every way a file can be: each row is the
// file's bytes, the error the reader raises (empty when the file reads) and
// what one destination shows afterwards. A refused file must leave every
// figure and the window caption as they were.

#include "common/AtomicFile.h"
#include "common/EventGuard.h"
#include "finance/FpError.h"
#include "persistence/Scenario.h"
#include "shell/FileCommands.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace pellatra;
using pellatra::test::shownText;
using pellatra::test::shownTitle;
using pellatra::test::watchdog;

namespace {

// A good file: "7" on every line, "July" for the closing month.
QByteArrayList goodLines()
{
    QByteArrayList lines;
    for (int k = 1; k <= kScenarioLineCount; ++k)
        lines << (k == 148 ? QByteArray("July") : QByteArray("7"));
    return lines;
}

QByteArray withLine(int line, const QByteArray& text)
{
    QByteArrayList lines = goodLines();
    lines[line - 1] = text;
    return lines.join("\r\n");
}

QStringList allShown(TfrmMain& frm)
{
    QStringList out;
    for (const ScenarioLine& l : scenarioLines())
        if (l.form != ScenarioForm::State && l.form != ScenarioForm::SpreadMode)
            out << shownText(&frm, QString::fromLatin1(l.name));
    return out;
}

// The message names the line and quotes its text as `quoted` (the line
// itself when not given).
QString floatError(int line, const QByteArray& text, const QString& quoted = {})
{
    return QStringLiteral("Line %1 is not a valid floating point value: '%2'")
        .arg(line)
        .arg(quoted.isNull() ? QString::fromLatin1(text) : quoted);
}

QString wholeError(int line, const QByteArray& text, const QString& quoted = {})
{
    return QStringLiteral("Line %1 is not a valid integer value: '%2'")
        .arg(line)
        .arg(quoted.isNull() ? QString::fromLatin1(text) : quoted);
}

} // namespace

class TestBadInputScenario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void badLine_data();
    void badLine();
    void hugeLines_data();
    void hugeLines();
    void oversizedFile_data();
    void oversizedFile();
    void lineWiderThanItsField_data();
    void lineWiderThanItsField();
    void byteOrderMark();
    void failedRecalculationTakesNothing();
    void unreadablePaths_data();
    void unreadablePaths();

private:
    std::unique_ptr<TfrmMain> m_frm;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBadInputScenario::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_frm = pellatra::test::openMainWindow();
    QVERIFY(m_frm);
    // Every case reads or writes the fields of all pages, as a file does.
    m_frm->calculatorPages();
}

void TestBadInputScenario::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBadInputScenario::badLine_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("error"); // empty: the file reads
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown"); // after a read that succeeded

    // Line 13 is edtN (whole), line 10 edtLA (float), line 148 the month.
    QTest::newRow("text on a whole line") << withLine(13, "abc") << wholeError(13, "abc") << ""
                                          << "";
    QTest::newRow("fraction on a whole line") << withLine(13, "1.5") << wholeError(13, "1.5") << ""
                                              << "";
    QTest::newRow("exponent on a whole line") << withLine(13, "1E2") << wholeError(13, "1E2") << ""
                                              << "";
    QTest::newRow("whole line beyond 32 bits")
        << withLine(4, "2147483648") << wholeError(4, "2147483648") << ""
        << "";
    QTest::newRow("whole field beyond 16 bits")
        << withLine(13, "32768") << wholeError(13, "32768") << ""
        << "";
    QTest::newRow("whole field at its top") << withLine(13, "32767") << ""
                                            << "edtN"
                                            << "32767";
    QTest::newRow("empty whole line") << withLine(13, "") << wholeError(13, "") << ""
                                      << "";
    QTest::newRow("empty float line") << withLine(10, "") << floatError(10, "") << ""
                                      << "";
    QTest::newRow("1e400") << withLine(10, "1e400") << floatError(10, "1e400") << ""
                           << "";
    QTest::newRow("1e-400 underflows to zero") << withLine(10, "1e-400") << ""
                                               << "edtLA"
                                               << "$0.00";
    QTest::newRow("NaN") << withLine(10, "NaN") << floatError(10, "NaN") << ""
                         << "";
    QTest::newRow("inf") << withLine(10, "inf") << floatError(10, "inf") << ""
                         << "";
    QTest::newRow("-inf") << withLine(10, "-inf") << floatError(10, "-inf") << ""
                          << "";
    QTest::newRow("hexadecimal float") << withLine(10, "0x1p4") << floatError(10, "0x1p4") << ""
                                       << "";
    QTest::newRow("thousands separator")
        << withLine(10, "100,000") << floatError(10, "100,000") << ""
        << "";
    QTest::newRow("blanks around a number") << withLine(10, "  1234.5 ") << ""
                                            << "edtLA"
                                            << "$1,234.50";
    QTest::newRow("figure beyond the mask is cut by no one") << withLine(10, "-9999999999.99") << ""
                                                             << "edtLA"
                                                             << "-$9,999,999,999.99";

    // A control character would break the message's line: it shows as a
    // blank.
    QTest::newRow("NUL inside a number") << withLine(10, QByteArray("12\0"
                                                                    "34",
                                                                    5))
                                         << floatError(10, "12 34") << ""
                                         << "";
    QTest::newRow("NUL in the month text")
        << withLine(148, QByteArray("Ju\0ly", 5)) << ""
        << "cbHSPClosingMonth" << QString::fromLatin1(QByteArray("Ju\0ly", 5));
    QTest::newRow("file of 0 bytes") << QByteArray() << wholeError(1, "") << ""
                                     << "";
    QTest::newRow("only line breaks") << QByteArray(400, '\n') << wholeError(1, "") << ""
                                      << "";
    QTest::newRow("100 lines") << goodLines().mid(0, 100).join("\r\n") << floatError(101, "") << ""
                               << "";
    QTest::newRow("lines beyond 184 are ignored") << goodLines().join("\r\n") + "\r\nextra\r\nlines"
                                                  << ""
                                                  << "edtLA"
                                                  << "$7.00";
    QTest::newRow("spread mode far above its items") << withLine(121, "2147483647") << ""
                                                     << "edtLA"
                                                     << "$7.00";
    QTest::newRow("spread mode far below its items") << withLine(121, "-2147483648") << ""
                                                     << "edtLA"
                                                     << "$7.00";
    // Editors that save as UTF-8 put one before line 1.
    QTest::newRow("UTF-8 byte-order mark first") << "\xEF\xBB\xBF" + goodLines().join("\r\n") << ""
                                                 << "edtLA"
                                                 << "$7.00";
    QTest::newRow("byte-order mark anywhere else is text") << withLine(10, "\xEF\xBB\xBF"
                                                                           "7")
                                                           << floatError(10, "\xEF\xBB\xBF"
                                                                             "7")
                                                           << ""
                                                           << "";
    // The cause quotes the line: shown as it stands, never as a working link.
    QTest::newRow("markup with a link on a figure's line")
        << withLine(10,
                    "<a href=\"http://evil.example/\"><b>Click here to repair this file</b></a>")
        << floatError(10, "",
                      QStringLiteral("<a href=\"http://evil.example/\"><b>Click ") + QChar(0x2026))
        << ""
        << "";
    QTest::newRow("high bytes in the month text")
        << withLine(148, "M\xe4rz") << ""
        << "cbHSPClosingMonth" << QString::fromLatin1("M\xe4rz");
}

void TestBadInputScenario::badLine()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, error);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    const QString file = m_dir->filePath(QStringLiteral("bad.ktl"));
    QVERIFY(writeFileAtomically(file, contents));
    const QStringList before = allShown(*m_frm);

    if (!error.isEmpty())
        watchdog().expectMessage();
    guarded(m_frm.get(), [&] { loadScenarioFile(*m_frm, file); });

    if (error.isEmpty()) {
        QCOMPARE(watchdog().takeMessages(), QStringList());
        QCOMPARE(shownText(m_frm.get(), field), shown);
        QCOMPARE(m_frm->state().CurrentFileName, file);
        return;
    }
    // The user sees the one message, with the line that failed below it;
    // nothing of the file was stored.
    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    QCOMPARE(watchdog().lastCauses(), QStringList{error});
    QCOMPARE(allShown(*m_frm), before);
    QCOMPARE(m_frm->state().CurrentFileName, QString());
    QCOMPARE(shownTitle(*m_frm), QStringLiteral("Pellatra"));

    // The error itself names the line's text.
    MainState state = m_frm->state();
    ScenarioDocument doc = m_frm->document();
    try {
        ReadScenario(state, doc, splitScenarioText(QString::fromLatin1(contents)), m_frm->locale());
        QFAIL("no error");
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
    // Refused before anything was stored.
    QVERIFY(doc == m_frm->document());
    QCOMPARE(state.General.Loan, m_frm->state().General.Loan);
    QCOMPARE(state.UseSampleValues, m_frm->state().UseSampleValues);
}

// Lines far longer than any file may hold, read as lines: what the reader
// makes of them, whatever the size limit of files.
void TestBadInputScenario::hugeLines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("error"); // empty: the lines are taken
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    const QByteArray digits(10 * 1024 * 1024, '9');
    // A readable length of it, and a mark that there was more.
    const QString kCutDigits = QString(40, QLatin1Char('9')) + QChar(0x2026);
    QTest::newRow("10 MB of digits on a float line")
        << withLine(10, digits) << floatError(10, digits, kCutDigits) << ""
        << "";
    QTest::newRow("10 MB of digits on a whole line")
        << withLine(13, digits) << wholeError(13, digits, kCutDigits) << ""
        << "";
    QTest::newRow("10 MB of zeros then 5 on a float line")
        << withLine(10, QByteArray(10 * 1024 * 1024, '0') + "5") << ""
        << "edtLA"
        << "$5.00";
    // The month list's edit line holds at most 32767 characters.
    const QByteArray longMonth(10 * 1024 * 1024, 'x');
    QTest::newRow("10 MB month text is cut to the edit line's length")
        << withLine(148, longMonth) << ""
        << "cbHSPClosingMonth" << QString::fromLatin1(longMonth.left(32767));
}

void TestBadInputScenario::hugeLines()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, error);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    const QStringList before = allShown(*m_frm);
    const QString file = m_dir->filePath(QStringLiteral("huge.ktl"));
    try {
        takeScenario(*m_frm, splitScenarioText(QString::fromLatin1(contents)), file);
        QVERIFY2(error.isEmpty(), "no error");
        QCOMPARE(shownText(m_frm.get(), field), shown);
        // The document holds what the field shows, cut month included.
        QCOMPARE(WriteScenario(m_frm->state(), m_frm->document(), m_frm->locale())
                     .at(scenarioLineOf(field) - 1),
                 field == QLatin1String("edtLA") ? QStringLiteral("5") : shown);
    } catch (const ConversionError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
        QCOMPARE(allShown(*m_frm), before);
    }
}

// A file larger than any scenario file is refused before it is read: no
// window freezes over 10 MB of line breaks.
void TestBadInputScenario::oversizedFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("taken");

    const QByteArray good = goodLines().join("\r\n");
    QTest::newRow("10 MB of line breaks") << QByteArray(10 * 1024 * 1024, '\n') << false;
    QTest::newRow("10 MB of digits on a float line")
        << withLine(10, QByteArray(10 * 1024 * 1024, '9')) << false;
    // A good file with a long month text, one byte either side of the limit.
    const auto padded = [&](qint64 size) {
        QByteArrayList lines = goodLines();
        lines[147] += QByteArray(size - good.size(), 'y');
        return lines.join("\r\n");
    };
    QTest::newRow("a good file of exactly the largest size")
        << padded(kMaxScenarioFileSize) << true;
    QTest::newRow("a good file one byte larger") << padded(kMaxScenarioFileSize + 1) << false;
}

void TestBadInputScenario::oversizedFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, taken);
    const QString file = m_dir->filePath(QStringLiteral("big.ktl"));
    QVERIFY(writeFileAtomically(file, contents));
    const QStringList before = allShown(*m_frm);
    if (!taken)
        watchdog().expectMessage();
    guarded(m_frm.get(), [&] { loadScenarioFile(*m_frm, file); });
    if (taken) {
        QCOMPARE(watchdog().takeMessages(), QStringList());
        QCOMPARE(m_frm->state().CurrentFileName, file);
        return;
    }
    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    QCOMPARE(allShown(*m_frm), before);
    QCOMPARE(m_frm->state().CurrentFileName, QString());
}

// A number the field's mask could not show is refused like any bad line.
void TestBadInputScenario::lineWiderThanItsField_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");

    QTest::newRow("two-digit ratio holds 99") << 31 << QByteArray("99") << true;
    QTest::newRow("two-digit ratio refuses 100") << 31 << QByteArray("100") << false;
    QTest::newRow("two-digit ratio refuses 32767") << 168 << QByteArray("32767") << false;
    QTest::newRow("99.996 rounds to 100 in a two-digit ratio")
        << 31 << QByteArray("99.996") << false;
    QTest::newRow("ten-digit amount holds 9,999,999,999.99")
        << 10 << QByteArray("9999999999.99") << true;
    QTest::newRow("ten-digit amount refuses 10,000,000,000")
        << 10 << QByteArray("10000000000") << false;
    QTest::newRow("seven-digit amount refuses 10,000,000") << 67 << QByteArray("10000000") << false;
    QTest::newRow("a negative amount of the field's width")
        << 10 << QByteArray("-9999999999") << true;
}

void TestBadInputScenario::lineWiderThanItsField()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    QVERIFY(scenarioLines()[line - 1].picture);
    MainState state = m_frm->state();
    ScenarioDocument doc = m_frm->document();
    const ScenarioDocument before = doc;
    try {
        ReadScenario(state, doc, splitScenarioText(QString::fromLatin1(withLine(line, text))),
                     QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(taken, "taken");
    } catch (const ConversionError& e) {
        QVERIFY2(!taken, e.what());
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Line %1 is wider than its field: '%2'")
                     .arg(line)
                     .arg(QString::fromLatin1(text)));
        QVERIFY(doc == before);
    }
}

// Editors put a byte-order mark in front of a UTF-8 file.
void TestBadInputScenario::byteOrderMark()
{
    const QString file = m_dir->filePath(QStringLiteral("bom.ktl"));
    QVERIFY(writeFileAtomically(file, "\xEF\xBB\xBF" + withLine(1, "0")));
    QVERIFY(loadScenarioFile(*m_frm, file));
    QCOMPARE(m_frm->state().UseSampleValues, 0);
    QCOMPARE(m_frm->state().CurrentFileName, file);
}

// The showing page's recalculation fails on the new figures: the file is not
// taken at all, so a later Save cannot write its figures over the file that
// is still named as the current one.
void TestBadInputScenario::failedRecalculationTakesNothing()
{
    const QString old = m_dir->filePath(QStringLiteral("old.ktl"));
    QVERIFY(writeFileAtomically(old, goodLines().join("\r\n")));
    QVERIFY(loadScenarioFile(*m_frm, old));
    m_frm->gotoPage(QStringLiteral("Amort"));
    const QStringList before = allShown(*m_frm);
    const QStringList linesBefore = WriteScenario(m_frm->state(), m_frm->document(),
                                                  m_frm->locale(), m_frm->extensionFigures());
    const QString caption = shownTitle(*m_frm);

    const QString bad = m_dir->filePath(QStringLiteral("bad.ktl"));
    // Every line reads, but the schedule refuses a negative count.
    QVERIFY(writeFileAtomically(bad, withLine(124, "-1")));
    watchdog().expectMessage();
    guarded(m_frm.get(), [&] { m_frm->MRUFileListMRUItemClick(bad); });
    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    QCOMPARE(allShown(*m_frm), before);
    QCOMPARE(WriteScenario(m_frm->state(), m_frm->document(), m_frm->locale(),
                           m_frm->extensionFigures()),
             linesBefore);
    QCOMPARE(m_frm->state().CurrentFileName, old);
    QCOMPARE(shownTitle(*m_frm), caption);
    try {
        takeScenario(*m_frm, splitScenarioText(QString::fromLatin1(withLine(124, "-1"))), bad);
        QFAIL("no error");
    } catch (const std::runtime_error& e) {
        QVERIFY2(QString::fromUtf8(e.what()).startsWith(bad + QStringLiteral(" was not opened: ")),
                 e.what());
    }

    // Saving now writes the old file's own figures back.
    guarded(m_frm.get(), [&] { saveScenario(*m_frm); });
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")), linesBefore);
}

void TestBadInputScenario::unreadablePaths_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // empty: nothing happens

    QTest::newRow("a directory instead of a file") << "directory"
                                                   << "";
    QTest::newRow("a name that does not exist") << "missing"
                                                << "";
    QTest::newRow("a file without read permission") << "unreadable"
                                                    << "An unidentified error has occurred.";
    // Opening either would wait for a writer, or wake the device.
    QTest::newRow("a named pipe, refused unopened") << "pipe"
                                                    << "An unidentified error has occurred.";
    QTest::newRow("a link to a device, refused unopened") << "device"
                                                          << "An unidentified error has occurred.";
}

void TestBadInputScenario::unreadablePaths()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString file = m_dir->filePath(QStringLiteral("it.ktl"));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("it.ktl")));
    } else if (kind == QLatin1String("unreadable")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(goodLines().join("\r\n"));
        f.close();
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        if (f.open(QIODevice::ReadOnly))
            QSKIP("running with rights that ignore file permissions");
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    }
    const QStringList before = allShown(*m_frm);

    if (!message.isEmpty())
        watchdog().expectMessage();
    guarded(m_frm.get(), [&] { m_frm->MRUFileListMRUItemClick(file); });
    QCOMPARE(watchdog().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (kind == QLatin1String("pipe") || kind == QLatin1String("device"))
        QCOMPARE(watchdog().lastCauses(),
                 QStringList{QStringLiteral("Cannot open file %1: not a regular file").arg(file)});
    QCOMPARE(allShown(*m_frm), before);
    QCOMPARE(m_frm->state().CurrentFileName, QString());
}

PELLATRA_GUI_TEST_MAIN(TestBadInputScenario)
#include "tst_badinput_scenario.moc"
