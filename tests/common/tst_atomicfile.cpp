// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer every save goes through: what it leaves on disk when it
// succeeds, when it is refused and when the process dies in the middle.

#include "common/AtomicFile.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pellatra;
using pellatra::test::readFile;
using pellatra::test::writeFile;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Two contents large enough that a kill often lands inside a write.
QByteArray contents(int generation)
{
    return QByteArray(256 * 1024, generation % 2 ? 'b' : 'a') + QByteArray::number(generation % 2);
}

// The child of the kill test: saves the file again and again until killed.
int saveForever(const QString& path)
{
    for (int k = 0;; ++k)
        if (!writeFileAtomically(path, contents(k)))
            return 2;
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replaces_data();
    void replaces();
    void longNames_data();
    void longNames();
    void temporaryNames_data();
    void temporaryNames();
    void staleTemporariesRemovedLiveOnesKept();
    void killedWritesLeaveWholeFiles();
};

void TestAtomicFile::replaces_data()
{
    QTest::addColumn<QString>("before"); // what stands at the path
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("mode"); // of the file afterwards, -1: not checked

    QTest::newRow("no file yet") << "none" << true << -1;
    QTest::newRow("a file of mode 640 keeps it") << "640" << true << 0640;
    QTest::newRow("a file of mode 600 keeps it") << "600" << true << 0600;
    QTest::newRow("a read-only file (444) is refused, even for root") << "444" << false << 0444;
    QTest::newRow("a link is replaced, its target untouched") << "link" << true << -1;
    QTest::newRow("a dangling link is replaced") << "dangling" << true << -1;
    // As another user would plant it in /tmp: the link stays, unfollowed.
    QTest::newRow("a link in a folder others may write is refused") << "shared link" << false << -1;
    QTest::newRow("a directory is refused") << "directory" << false << -1;
}

void TestAtomicFile::replaces()
{
    QFETCH(QString, before);
    QFETCH(bool, written);
    QFETCH(int, mode);
    QTemporaryDir top;
    const bool shared = before == QLatin1String("shared link");
    if (shared) {
        QVERIFY(QDir(top.path()).mkdir(QStringLiteral("shared")));
        QCOMPARE(
            ::chmod(QFile::encodeName(top.filePath(QStringLiteral("shared"))).constData(), 01777),
            0);
    }
    const QDir dir(shared ? top.filePath(QStringLiteral("shared")) : top.path());
    const QString path = dir.filePath(QStringLiteral("file.ini"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const QByteArray old = "old contents\n";
    const bool link = before.endsWith(QLatin1String("link"));
    if (link) {
        QVERIFY(writeFile(elsewhere, old));
        QVERIFY(QFile::link(elsewhere, path));
    } else if (before == QLatin1String("dangling")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    } else if (before == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (before != QLatin1String("none")) {
        QVERIFY(writeFile(path, old));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), before.toInt(nullptr, 8)), 0);
    }

    QString error;
    QCOMPARE(writeFileAtomically(path, "new\n", &error), written);
    QCOMPARE(error.isEmpty(), written);
    if (written) {
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFile(path), QByteArray("new\n"));
    } else if (before != QLatin1String("directory")) {
        QCOMPARE(readFile(path), old);
    }
    if (link) {
        QCOMPARE(readFile(elsewhere), old);
        QCOMPARE(QFileInfo(path).isSymLink(), !written);
    }
    if (mode >= 0)
        QCOMPARE(modeOf(path), mode_t(mode));
    // Nothing but the file (and the link's target) is left in the folder.
    QStringList expected{QStringLiteral("file.ini")};
    if (link)
        expected.prepend(QStringLiteral("elsewhere"));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

// The temporary's name adds to the file's; near the one-name limit of 255
// bytes, it is the temporary's that is shortened.
void TestAtomicFile::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem"); // what the temporaries' names begin with
    const QString n236(236, QLatin1Char('n'));
    QTest::newRow("240 bytes") << n236 + ".ktl" << n236 + ".kt";
    QTest::newRow("255 bytes, the limit")
        << QString(251, QLatin1Char('n')) + ".ktl" << QString(239, QLatin1Char('n'));
    // Two bytes a letter: a cut must not split one.
    QTest::newRow("251 bytes of two-byte letters")
        << QString(123, QChar(0x00E9)) + QStringLiteral("n.ktl") << QString(119, QChar(0x00E9));
    const QString house = QString::fromUtf8("\xF0\x9F\x8F\xA0");
    QTest::newRow("four-byte characters")
        << house.repeated(62) + QStringLiteral(".ktl") << house.repeated(59);
    QTest::newRow("a short name stays whole") << "house.ktl"
                                              << "house.ktl";
}

void TestAtomicFile::longNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, "old"));
    QString error;
    QVERIFY2(writeFileAtomically(path, "new", &error), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    // What a killed write of it left is known for one of its own, and cleaned.
    const QString stale = stem + QStringLiteral(".pellatra-a1B2c3");
    QVERIFY(isTemporaryOf(stale, name));
    QVERIFY(writeFile(dir.filePath(stale), "left by a kill"));
    QCOMPARE(removeStaleTemporaries(path), 1);
    QCOMPARE(readFile(path), QByteArray("new"));
}

void TestAtomicFile::temporaryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ours");
    QTest::newRow("ours") << "KTLV.INI.pellatra-a1B2c3" << true;
    QTest::newRow("another file's") << "other.ktl.pellatra-a1B2c3" << false;
    QTest::newRow("too short") << "KTLV.INI.pellatra-a1B2c" << false;
    QTest::newRow("too long") << "KTLV.INI.pellatra-a1B2c3d" << false;
    QTest::newRow("not letters or digits") << "KTLV.INI.pellatra-a1B2c-" << false;
    QTest::newRow("a user's backup") << "KTLV.INI.backup" << false;
    QTest::newRow("the file itself") << "KTLV.INI" << false;
}

void TestAtomicFile::temporaryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, ours);
    QCOMPARE(isTemporaryOf(name, QStringLiteral("KTLV.INI")), ours);
}

void TestAtomicFile::staleTemporariesRemovedLiveOnesKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("KTLV.INI"));
    QVERIFY(writeFile(target, "kept"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("KTLV.INI.pellatra-stale1")), "left by a kill"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("KTLV.INI.backup")), "the user's"));
    // One that a running write holds, as another copy of the program would.
    const QString live = dir.filePath(QStringLiteral("KTLV.INI.pellatra-live01"));
    QVERIFY(writeFile(live, "being written"));
    QFile held(live);
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);

    QCOMPARE(removeStaleTemporaries(target), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"KTLV.INI", "KTLV.INI.backup", "KTLV.INI.pellatra-live01"}));
    held.close();
    QCOMPARE(removeStaleTemporaries(target), 1);
}

// A child saves one file over and over; each round kills it at a random
// moment. Whatever the moment, the file is one of the two contents whole,
// and the cleaning that runs at start leaves no temporary behind.
void TestAtomicFile::killedWritesLeaveWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KTLV.INI"));
    QVERIFY(writeFileAtomically(path, contents(0)));
    int leftovers = 0;
    for (int round = 0; round < 20; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-forever"), path});
        QVERIFY(child.waitForStarted());
        QTest::qWait(20 + QRandomGenerator::global()->bounded(40));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray now = readFile(path);
        QVERIFY2(now == contents(0) || now == contents(1),
                 qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(now.size())));
        leftovers += removeStaleTemporaries(path);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KTLV.INI"});
    }
    qInfo("%d of 20 kills left a temporary, all removed", leftovers);
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--save-forever") == 0)
        return saveForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestAtomicFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_atomicfile.moc"
