// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail half-way or are refused outright: a read-only folder, a
// directory where the file should be, and a disk that fills up during the
// write (a file-size limit stands in for it). Each must leave the previous
// scenario file or KTLV.INI byte for byte as it was, report the failure and
// leave the program running.

#include "common/EventGuard.h"
#include "persistence/Preferences.h"
#include "persistence/Scenario.h"
#include "shell/FileCommands.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"
#include "widgets/NumericEdit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pellatra;
using pellatra::test::readFile;
using pellatra::test::requireField;
using pellatra::test::shownTitle;
using pellatra::test::watchdog;
using pellatra::test::writeFile;

namespace {

// Writes beyond `bytes` fail with EFBIG instead of ending the process, the
// way a full disk fails a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = m_old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

const QByteArray kOldIni = "[ClosingCosts]\r\nAppraisalFee=325\r\n; the user's own note\r\n";

} // namespace

class TestBadInputSaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void refusedSave_data();
    void refusedSave();
    void saveTarget_data();
    void saveTarget();
};

void TestBadInputSaves::cleanup()
{
    pellatra::test::writePreferencesFile(QString());
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestBadInputSaves::refusedSave_data()
{
    QTest::addColumn<QString>("target"); // "scenario" or "preferences"
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason"); // the system's, as the box's cause tells it

    const std::pair<const char*, const char*> failures[] = {
        {"read-only folder", "Permission denied"},
        {"directory in the way", "Is a directory"},
        {"disk full", "File too large"}};
    for (const char* target : {"scenario", "preferences"})
        for (const auto& [failure, reason] : failures)
            QTest::addRow("%s, %s", target, failure) << target << failure << reason;
}

void TestBadInputSaves::refusedSave()
{
    QFETCH(QString, target);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const bool scenario = target == QLatin1String("scenario");

    QTemporaryDir dir;
    const QString folder = scenario ? dir.path() : pellatra::test::testProgramFolder();
    const QString file = scenario ? dir.filePath(QStringLiteral("keep.ktl")) : preferencesFile();
    QByteArray before;
    if (failure == QLatin1String("directory in the way")) {
        QVERIFY(QDir().mkpath(file));
    } else {
        // Larger than the new contents, so a size limit below it cuts the
        // write however the writer goes about it.
        before = scenario ? QByteArray(4000, '7') : kOldIni + QByteArray(4000, ';');
        QVERIFY(writeFile(file, before));
    }

    // The window starts from the KTLV.INI just written, as the program would.
    auto frm = pellatra::test::openMainWindow({}, {.keepPreferences = true});
    QVERIFY(frm);
    const QString titleBefore = shownTitle(*frm);

    const auto save = [&] {
        if (scenario)
            writeScenarioFile(*frm, file);
        else
            WriteClosingCosts(ClosingCostFees{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, frm->locale());
    };

    watchdog().expectMessage();
    if (failure == QLatin1String("read-only folder")) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        const bool ignored = QFileInfo(folder).isWritable();
        if (!ignored)
            guarded(frm.get(), save);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (ignored) {
            frm->inform(QStringLiteral("-"));
            watchdog().takeMessages();
            QSKIP("running with rights that ignore a read-only folder");
        }
    } else if (failure == QLatin1String("disk full")) {
        const FileSizeLimit limit(64);
        guarded(frm.get(), save);
    } else {
        guarded(frm.get(), save);
    }

    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    QCOMPARE(watchdog().lastCauses(),
             QStringList{scenario ? QStringLiteral("Cannot create file %1: %2").arg(file, reason)
                                  : QStringLiteral("Unable to write to %1: %2\n"
                                                   "The values were not saved.")
                                        .arg(file, reason)});
    if (failure == QLatin1String("directory in the way"))
        QVERIFY(QFileInfo(file).isDir());
    else
        QCOMPARE(readFile(file), before);
    // No temporary file of the failed save is left beside the old one.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QFileInfo(file).isDir() ? QStringList() : QStringList{QFileInfo(file).fileName()});

    // The program goes on: the same save succeeds once the cause is gone.
    QCOMPARE(shownTitle(*frm), titleBefore);
    if (failure == QLatin1String("directory in the way"))
        QVERIFY(QDir(file).removeRecursively());
    save();
    QVERIFY(readFile(file) != before);
}

// What Save does with the current file's place: a read-only file, a file's
// own permissions, and a link that the user did or did not choose.
void TestBadInputSaves::saveTarget_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("cause");     // empty: the save goes through
    QTest::addColumn<bool>("throughLink");  // the link's target gets the figures
    QTest::addColumn<bool>("linkReplaced"); // a file of our own took the link's place

    QTest::newRow("read-only file (444)")
        << "444"
        << "Cannot create file %1: Permission denied" << false << false;
    QTest::newRow("file of mode 640 keeps it") << "640"
                                               << "" << false << false;
    QTest::newRow("link planted in a private folder is replaced, not followed")
        << "planted link"
        << "" << false << true;
    QTest::newRow("link planted in a folder others may write is refused")
        << "planted link, open folder"
        << "Cannot create file %1: a link the file was not saved through stands in its place, "
           "in a folder others may write"
        << false << false;
    QTest::newRow("link the user opened is written through") << "opened link"
                                                             << "" << true << false;
}

void TestBadInputSaves::saveTarget()
{
    QFETCH(QString, setup);
    QFETCH(QString, cause);
    QFETCH(bool, throughLink);
    QFETCH(bool, linkReplaced);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("house.ktl"));
    const QString target = dir.filePath(QStringLiteral("target.ktl"));

    auto frm = pellatra::test::openMainWindow({}, {.shown = false});
    writeScenarioFile(*frm, target);
    writeScenarioFile(*frm, file);
    const QByteArray zeros = readFile(file);
    if (setup == QLatin1String("opened link") || setup.startsWith(QLatin1String("planted"))) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(target, file));
    }
    if (setup == QLatin1String("opened link"))
        QVERIFY(loadScenarioFile(*frm, file));
    else
        frm->setCurrentFileName(file);
    if (setup == QLatin1String("planted link, open folder"))
        QFile::setPermissions(dir.path(), QFileDevice::ReadUser | QFileDevice::WriteUser |
                                              QFileDevice::ExeUser | QFileDevice::WriteOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadOther);
    if (setup[0].isDigit())
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), setup.toUInt(nullptr, 8)), 0);

    requireField(frm.get(), "edtLA")->setValue(12345);
    if (!cause.isEmpty())
        watchdog().expectMessage();
    guarded(frm.get(), [&] { saveScenario(*frm); });
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

    const QByteArray saved = readFile(throughLink ? target : file);
    if (!cause.isEmpty()) {
        QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
        QCOMPARE(watchdog().lastCauses(), QStringList{cause.arg(file)});
        QCOMPARE(saved, zeros);
    } else {
        QVERIFY(saved.startsWith("0\r\n") && saved.contains("\r\n12345\r\n"));
    }
    // The file a link led to is changed only when the user chose the link.
    if (!throughLink)
        QCOMPARE(readFile(target), zeros);
    QCOMPARE(QFileInfo(file).isSymLink(), setup.contains(QLatin1String("link")) && !linkReplaced);
    if (setup[0].isDigit()) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, setup.toUInt(nullptr, 8));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"house.ktl", "target.ktl"}));
}

PELLATRA_GUI_TEST_MAIN(TestBadInputSaves)
#include "tst_badinput_saves.moc"
