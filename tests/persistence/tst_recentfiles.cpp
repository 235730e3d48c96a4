// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-files list and the desktop registration of the scenario type.

#include "persistence/RecentFiles.h"
#include "persistence/regftyp.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace pellatra;
using pellatra::test::readFile;

namespace {
QStringList names(int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << QStringLiteral("/home/someone/scenario%1.ktl").arg(k);
    return out;
}

// The elements, attributes and texts of a MIME package, comments and
// layout left out, so that two packages compare by what they declare.
QStringList declarations(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            QString e = r.name().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                e += QStringLiteral(" %1=%2").arg(a.name(), a.value());
            out << e;
        } else if (r.isCharacters() && !r.isWhitespace()) {
            out << QStringLiteral("text ") + r.text().toString();
        }
    }
    if (r.hasError())
        out << QStringLiteral("error ") + r.errorString();
    return out;
}
} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void newestFirstAndCappedAtTen();
    void listedNameMovesToTopIgnoringCase();
    void menuOnlyWhileListHasEntries();
    void captionsNumberAndShorten();
    void captionsShowTheNameAsIs_data();
    void captionsShowTheNameAsIs();
    void survivesRestartInOrder();
    void removeObsoleteAndClear();
    void registrationWritesTypeAndCommand();
    void registrationFollowsTheProgram();
    void registrationNeedsExtensionAndPath();
    void registrationMatchesPackagedType();
    void desktopEntryQuoting_data();
    void desktopEntryQuoting();

private:
    QMenu* m_file = nullptr;
    QAction* m_separator = nullptr;
    std::unique_ptr<MRUFileList> m_list;
};

void TestRecentFiles::init()
{
    QSettings().clear();
    delete m_file;
    m_file = new QMenu;
    m_file->addAction("&Print");
    m_separator = m_file->addSeparator();
    m_file->addAction("E&xit");
    m_list = std::make_unique<MRUFileList>(m_file, m_separator);
    m_list->load();
}

void TestRecentFiles::newestFirstAndCappedAtTen()
{
    const QStringList all = names(11);
    for (const QString& n : all)
        m_list->add(n);
    QCOMPARE(m_list->entries().size(), 10);
    QCOMPARE(m_list->entries().first(), all.last());
    // The oldest fell off the end.
    QVERIFY(!m_list->entries().contains(all.first()));
    QCOMPARE(m_list->entries().last(), all[1]);
}

void TestRecentFiles::listedNameMovesToTopIgnoringCase()
{
    for (const QString& n : names(3))
        m_list->add(n);
    m_list->add(names(3)[0].toUpper());
    QCOMPARE(m_list->entries().size(), 3);
    QCOMPARE(m_list->entries().first(), names(3)[0].toUpper());
    QCOMPARE(m_list->entries()[1], names(3)[2]);
}

void TestRecentFiles::menuOnlyWhileListHasEntries()
{
    QVERIFY(!m_list->reopenMenu());
    const int before = m_file->actions().size();
    m_list->add(names(1)[0]);
    QMenu* reopen = m_list->reopenMenu();
    QVERIFY(reopen);
    QCOMPARE(reopen->title(), QStringLiteral("&Reopen"));
    // A separator and the submenu, placed just before the exit separator.
    const QList<QAction*> actions = m_file->actions();
    QCOMPARE(actions.size(), before + 2);
    const int at = actions.indexOf(m_separator);
    QCOMPARE(actions[at - 1], reopen->menuAction());
    QVERIFY(actions[at - 2]->isSeparator());
    QStringList texts;
    for (QAction* a : reopen->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts.mid(1), (QStringList{"-", "&Clear MRU List", "&Remove Obsolete"}));
    m_list->clear();
    QVERIFY(!m_list->reopenMenu());
    QCOMPARE(m_file->actions().size(), before);
}

void TestRecentFiles::captionsNumberAndShorten()
{
    m_list->add(QStringLiteral("/a/b.ktl"));
    QCOMPARE(m_list->caption(0), QStringLiteral("&1 /a/b.ktl"));
    const QString deep = QStringLiteral(
        "/home/someone/a very long folder name/another long folder/yet another one/house.ktl");
    for (const QString& n : names(9))
        m_list->add(n);
    m_list->add(deep);
    const QString caption = m_list->caption(0);
    QVERIFY(caption.startsWith(QStringLiteral("&1 /")));
    QVERIFY(caption.endsWith(QStringLiteral("/house.ktl")));
    QVERIFY(caption.contains(QStringLiteral("...")));
    QCOMPARE(m_list->caption(9).left(3), QStringLiteral("&0 "));
}

void TestRecentFiles::captionsShowTheNameAsIs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shows"); // a part of the caption, "&" doubled

    QTest::newRow("ampersand in the name") << "/home/someone/Smith & Jones.ktl"
                                           << "Smith && Jones.ktl";
    QTest::newRow("ampersand in a folder") << "/home/R&D/plan.ktl"
                                           << "/home/R&&D/plan.ktl";
    QTest::newRow("5,000 characters, no separator") << QString(5000, QLatin1Char('x')) << "xxx";
    QTest::newRow("a long name after a short folder")
        << "/h/" + QString(5000, QLatin1Char('y')) + ".ktl"
        << ".ktl";
    QTest::newRow("many ampersands beyond the width") << QString(600, QLatin1Char('&')) << "&&";
}

void TestRecentFiles::captionsShowTheNameAsIs()
{
    QFETCH(QString, path);
    QFETCH(QString, shows);
    m_list->add(path);
    const QString caption = m_list->caption(0);
    QVERIFY2(caption.contains(shows), qPrintable(caption.left(300)));

    // The menu shows the caption with its one mnemonic taken out; that text
    // fits the list's 200 pixels.
    QVERIFY(caption.startsWith(QStringLiteral("&1 ")));
    QString shown = caption.mid(3);
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    const QFontMetrics fm(m_file->font());
    QVERIFY2(fm.horizontalAdvance(shown) <= 200, qPrintable(shown.left(300)));
    // Only doubled ampersands are left: none can become a mnemonic.
    QVERIFY(!caption.mid(3).remove(QLatin1String("&&")).contains(QLatin1Char('&')));
}

void TestRecentFiles::survivesRestartInOrder()
{
    for (const QString& n : names(4))
        m_list->add(n);
    const QStringList saved = m_list->entries();
    m_list->save();
    QSettings settings;
    settings.beginGroup("MRU Items");
    QCOMPARE(settings.value("F0").toString(), saved[0]);
    QCOMPARE(settings.value("F3").toString(), saved[3]);
    settings.endGroup();

    MRUFileList again(m_file, m_separator);
    again.load();
    QCOMPARE(again.entries(), saved);
}

void TestRecentFiles::removeObsoleteAndClear()
{
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.ktl");
    QFile f(kept);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    m_list->add(dir.filePath("deleted.ktl"));
    m_list->add(kept);
    m_list->removeObsolete();
    QCOMPARE(m_list->entries(), QStringList{kept});
    m_list->clear();
    QVERIFY(m_list->entries().isEmpty());
}

void TestRecentFiles::registrationWritesTypeAndCommand()
{
    const FileTypeRegistration r = RegisterAFile(QStringLiteral("/opt/pellatra/bin/pellatra"));
    // Test mode keeps this inside the test's own data folder.
    QVERIFY(r.desktopEntry.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    QCOMPARE(r.mimeType, QStringLiteral("application/x-ktl_auto_file"));
    const QByteArray mime = readFile(r.mimePackage);
    QVERIFY(mime.contains("<glob pattern=\"*.ktl\"/>"));
    const QByteArray entry = readFile(r.desktopEntry);
    QVERIFY(entry.contains("Exec=\"/opt/pellatra/bin/pellatra\" %f\n"));
    QVERIFY(entry.contains("MimeType=application/x-ktl_auto_file;\n"));
    QVERIFY(QFile::exists(r.iconFile));
}

void TestRecentFiles::registrationFollowsTheProgram()
{
    RegisterAFile(QStringLiteral("/opt/old/pellatra"));
    const FileTypeRegistration moved = RegisterAFile(QStringLiteral("/opt/new place/pellatra"));
    QVERIFY(moved.changed);
    QVERIFY(readFile(moved.desktopEntry).contains("Exec=\"/opt/new place/pellatra\" %f\n"));
    // Starting again from the same place rewrites nothing.
    QVERIFY(!RegisterAFile(QStringLiteral("/opt/new place/pellatra")).changed);
}

void TestRecentFiles::registrationNeedsExtensionAndPath()
{
    QVERIFY(RegisterFileType("...", {}, "Pellatra", {}, "/opt/p").desktopEntry.isEmpty());
    QVERIFY(RegisterFileType(".ktl", {}, "Pellatra", {}, {}).desktopEntry.isEmpty());
    QCOMPARE(RegisterFileType("k.t.l", {}, "X", {}, "/opt/p").mimeType,
             QStringLiteral("application/x-ktl_auto_file"));
}

void TestRecentFiles::registrationMatchesPackagedType()
{
    // Whichever copy registered it, the desktop sees one description of
    // the type: the per-user package declares what the packaged one does.
    const FileTypeRegistration r = RegisterAFile(QStringLiteral("/opt/pellatra/bin/pellatra"));
    const QByteArray packaged =
        readFile(QStringLiteral(PELLATRA_TEST_DATA_DIR "/../../packaging/pellatra-mime.xml"));
    QVERIFY(!packaged.isEmpty());
    QCOMPARE(declarations(readFile(r.mimePackage)), declarations(packaged));
}

void TestRecentFiles::desktopEntryQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec"); // empty: no entry may be written

    QTest::newRow("plain") << "/opt/p/pellatra" << QByteArray("Exec=\"/opt/p/pellatra\" %f\n");
    QTest::newRow("percent") << "/opt/100%/pellatra"
                             << QByteArray("Exec=\"/opt/100%%/pellatra\" %f\n");
    QTest::newRow("field code lookalike")
        << "/opt/%f%u/pellatra" << QByteArray("Exec=\"/opt/%%f%%u/pellatra\" %f\n");
    QTest::newRow("quote, dollar, backtick, backslash")
        << "/opt/a\"b$c`d\\e/pellatra"
        << QByteArray("Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/pellatra\" %f\n");
    QTest::newRow("newline that would add a second Exec line")
        << "/opt/p\nExec=/bin/evil" << QByteArray();
    QTest::newRow("carriage return") << "/opt/p\r/pellatra" << QByteArray();
    QTest::newRow("tab") << "/opt/p\t/pellatra" << QByteArray();
    QTest::newRow("escape character") << "/opt/p\x1b/pellatra" << QByteArray();
}

void TestRecentFiles::desktopEntryQuoting()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir(data + QStringLiteral("/applications")).removeRecursively();

    const FileTypeRegistration r = RegisterFileType(
        QStringLiteral(".ktl"), {}, QStringLiteral("Pellatra scenario"), {}, program);
    if (exec.isEmpty()) {
        QVERIFY(r.desktopEntry.isEmpty());
        // Only the entry counts: the desktop database's cache, refreshed by a
        // detached process of an earlier row, may land there at any time.
        QVERIFY(QDir(data + QStringLiteral("/applications"))
                    .entryList({QStringLiteral("*.desktop")}, QDir::Files)
                    .isEmpty());
        // The type itself is still known to the desktop.
        QVERIFY(QFile::exists(r.mimePackage));
        return;
    }
    const QByteArray entry = readFile(r.desktopEntry);
    QVERIFY2(entry.contains(exec), entry.constData());
    QCOMPARE(entry.count("Exec="), 1);

    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty())
        return;
    QProcess p;
    p.start(validate, {r.desktopEntry});
    QVERIFY(p.waitForFinished());
    const QByteArray said = p.readAllStandardOutput() + p.readAllStandardError();
    // Only errors count; hints about categories are the validator's taste.
    QVERIFY2(p.exitCode() == 0 && !said.contains("error:"), said.constData());
}

PELLATRA_GUI_TEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
