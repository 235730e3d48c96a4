// The recent-files list and the desktop registration of the scenario type.

#include "persistence/RecentFiles.h"
#include "persistence/regftyp.h"
#include "tests/support/GuiTest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace pellatra;

namespace {
QStringList names(int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << QStringLiteral("/home/someone/scenario%1.ktl").arg(k);
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    void survivesRestartInOrder();
    void removeObsoleteAndClear();
    void registrationWritesTypeAndCommand();
    void registrationFollowsTheProgram();
    void registrationNeedsExtensionAndPath();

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
    QCOMPARE(reopen->title(), QStringLiteral("Reopen"));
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
    const QByteArray mime = readAll(r.mimePackage);
    QVERIFY(mime.contains("<glob pattern=\"*.ktl\"/>"));
    QVERIFY(mime.contains("<comment>Pellatra</comment>"));
    const QByteArray entry = readAll(r.desktopEntry);
    QVERIFY(entry.contains("Exec=\"/opt/pellatra/bin/pellatra\" %f\n"));
    QVERIFY(entry.contains("MimeType=application/x-ktl_auto_file;\n"));
    QVERIFY(QFile::exists(r.iconFile));
}

void TestRecentFiles::registrationFollowsTheProgram()
{
    RegisterAFile(QStringLiteral("/opt/old/pellatra"));
    const FileTypeRegistration moved = RegisterAFile(QStringLiteral("/opt/new place/pellatra"));
    QVERIFY(moved.changed);
    QVERIFY(readAll(moved.desktopEntry).contains("Exec=\"/opt/new place/pellatra\" %f\n"));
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

PELLATRA_GUI_TEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
