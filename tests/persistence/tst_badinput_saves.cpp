// Saves that fail half-way or are refused outright: a read-only folder, a
// directory where the file should be, and a disk that fills up during the
// write (a file-size limit stands in for it). Each must leave the previous
// scenario file or KTLV.INI byte for byte as it was, report the failure and
// leave the program running.

#include "common/EventGuard.h"
#include "persistence/Preferences.h"
#include "persistence/Scenario.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace pellatra;
using pellatra::test::watchdog;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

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

    for (const char* target : {"scenario", "preferences"})
        for (const char* failure : {"read-only folder", "directory in the way", "disk full"})
            QTest::addRow("%s, %s", target, failure) << target << failure;
}

void TestBadInputSaves::refusedSave()
{
    QFETCH(QString, target);
    QFETCH(QString, failure);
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
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(before);
    }

    TfrmMain frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    const QString titleBefore = frm.windowTitle();

    const auto save = [&] {
        if (scenario)
            writeScenarioFile(frm, file);
        else
            WriteClosingCosts(ClosingCostFees{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, frm.locale());
    };

    watchdog().expectMessage();
    if (failure == QLatin1String("read-only folder")) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        const bool ignored = QFileInfo(folder).isWritable();
        if (!ignored)
            guarded(&frm, save);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (ignored) {
            frm.inform(QStringLiteral("-"));
            watchdog().takeMessages();
            QSKIP("running with rights that ignore a read-only folder");
        }
    } else if (failure == QLatin1String("disk full")) {
        const FileSizeLimit limit(64);
        guarded(&frm, save);
    } else {
        guarded(&frm, save);
    }

    QCOMPARE(watchdog().takeMessages(), QStringList{"An unidentified error has occurred."});
    if (failure == QLatin1String("directory in the way"))
        QVERIFY(QFileInfo(file).isDir());
    else
        QCOMPARE(readAll(file), before);
    // No temporary file of the failed save is left beside the old one.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QFileInfo(file).isDir() ? QStringList() : QStringList{QFileInfo(file).fileName()});

    // The program goes on: the same save succeeds once the cause is gone.
    QCOMPARE(frm.windowTitle(), titleBefore);
    if (failure == QLatin1String("directory in the way"))
        QVERIFY(QDir(file).removeRecursively());
    save();
    QVERIFY(readAll(file) != before);
}

PELLATRA_GUI_TEST_MAIN(TestBadInputSaves)
#include "tst_badinput_saves.moc"
