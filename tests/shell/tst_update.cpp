// SPDX-License-Identifier: GPL-3.0-or-later
// The update wizard against a small web server in this process: the check,
// its failures, and the download with its signature, end to end. Nothing
// leaves 127.0.0.1.

#include "common/ProgramPaths.h"
#include "shell/Main.h"
#include "shell/ProgramVersion.h"
#include "shell/update/Update.h"
#include "shell/update/UpdateFile.h"
#include "shell/update/UpdateInfo.h"
#include "tests/support/Contrast.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/GuiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>
#include <sys/stat.h>

using namespace pellatra;

namespace {

// Enough HTTP for the component: one request per connection, a canned reply
// per path, or no reply at all for a path that stalls.
class LocalWebServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        bool stall = false;
    };

    LocalWebServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connectServer();
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void serve(const QString& path, const QByteArray& body)
    {
        m_replies[path] = Reply{200, "OK", body};
    }
    void serve(const QString& path, const Reply& reply) { m_replies[path] = reply; }
    int hits(const QString& path) const { return m_hits.value(path); }

private:
    void connectServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    void answer(QTcpSocket* s)
    {
        QByteArray& request = m_pending[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_pending.remove(s);
        ++m_hits[path];
        const Reply r = m_replies.value(path, Reply{404, "Not Found", "<html>nothing</html>"});
        if (r.stall)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n" +
                 "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(r.body.size()) + "\r\n\r\n" + r.body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QHash<QString, int> m_hits;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

QByteArray page(const QList<QPair<QString, QString>>& items)
{
    QByteArray html = "<HTML>\r\n<HEAD>\r\n<TITLE>Pellatra</TITLE>\r\n";
    for (const auto& [name, value] : items)
        html +=
            QStringLiteral("<META HTTP-EQUIV=\"%1\" CONTENT=\"%2\">\r\n").arg(name, value).toUtf8();
    return html + "</HEAD>\r\n<BODY></BODY>\r\n</HTML>\r\n";
}

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    QString sign(const QByteArray& data) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<unsigned long long>(data.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return QString::fromLatin1(sig.toBase64());
    }
    // The signature the page carries for `file` published as `name`.
    QString signUpdate(const QByteArray& file, const QString& name, const QString& version,
                       const QString& runParams = QString()) const
    {
        return sign(updateSignedMessage(QCryptographicHash::hash(file, QCryptographicHash::Sha256),
                                        name, version, runParams)
                        .value());
    }
};

// Stands in for the desktop's opener of files.
class OpenCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

QLabel* label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name));
}

QColor textColour(QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

// Against the wizard's white panel.
double contrastOnPanel(QLabel* l)
{
    return pellatra::test::contrastRatio(textColour(l), Qt::white);
}

constexpr int kWaitMs = 10000;

const QString kStatusUnknown = QStringLiteral("Update Status:  Unknown");
// Not a program, so the routine hands it to the desktop's opener (caught).
const QByteArray kUpdateFile("harmless update, never run\n\x01\x02\x03", 30);

int fileMode(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The private download folders left behind.
QStringList downloadFolders()
{
    return QDir(updateDownloadParent()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void initialState();
    void wizardShowsWholeAtEachFont_data();
    void wizardShowsWholeAtEachFont();
    void check_data();
    void check();
    void checkFollowsRedirectItems();
    void checkEndsEndlessRedirects();
    void checkFailure_data();
    void checkFailure();
    void checkCanBeCancelled();
    void successfulCheckIsKept();
    void showUpdateCentresAndReusesTheComponent();

    void routineStopsEarly_data();
    void routineStopsEarly();
    void goodSignatureStartsUpdate();
    void badSignatureIsNeverOpened_data();
    void badSignatureIsNeverOpened();
    void changedWhileAsked_data();
    void changedWhileAsked();
    void executeBitNotKept_data();
    void executeBitNotKept();
    void redirectItems_data();
    void redirectItems();
    void progressLabelIsPlainText();
    void packagedCopyNeverDownloads_data();
    void packagedCopyNeverDownloads();
    void decliningDownloadSavesNothing();
    void downloadFailure();

    void startPassesParametersWithoutShell();

private:
    // Shows the wizard and waits until its check has answered, its failure
    // message included.
    bool runCheck(TfrmUpdate& wizard);
    // Answers the next save dialog with `fileName` in the download folder,
    // remembering what the dialog offered. `replace` stands for the answer
    // to the dialog's own question about an existing file, which it asks
    // from inside its accept().
    void expectSaveAs(const QString& fileName, bool replace = false);

    QTemporaryDir m_settingsDir;
    std::unique_ptr<LocalWebServer> m_server;
    std::unique_ptr<QTemporaryDir> m_downloads;
    OpenCatcher m_catcher;
    KeyPair m_key;
    // What the windows showed; members, so that an answer left over from a
    // failed test never writes into a finished test's variables.
    QString m_seenTitle;
    QString m_seenText;
    bool m_wasSaved = false;
    QStringList m_saveDialogFilters;
    QString m_saveDialogProposal;
};

void TestUpdate::initTestCase()
{
    QVERIFY(sodium_init() >= 0);
    // Every suite's test-mode settings live in one file, and each suite
    // clears it when it starts; suites running beside this one must not
    // take the server address or the key away in the middle of a test.
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void TestUpdate::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestUpdate::init()
{
    m_server = std::make_unique<LocalWebServer>();
    m_downloads = std::make_unique<QTemporaryDir>();
    m_catcher.opened.clear();
    QDir(updateDownloadParent()).removeRecursively();
    m_seenTitle.clear();
    m_seenText.clear();
    m_wasSaved = false;
    m_saveDialogFilters.clear();
    m_saveDialogProposal.clear();
    QSettings s;
    s.setValue(QLatin1String(kUpdateAddressSetting), m_server->url(QStringLiteral("/update.htm")));
    s.setValue(QLatin1String(kUpdatePublicKeySetting),
               QString::fromLatin1(m_key.publicKey.toBase64()));
}

void TestUpdate::cleanup()
{
    // A failed test may leave answers unused; spend them here, so the next
    // test's windows do not get this one's answers.
    auto& dog = pellatra::test::watchdog();
    const int unused = dog.pendingExpectations();
    for (int i = 0; i < 20 && dog.pendingExpectations() > 0; ++i) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("unused"), QStringLiteral("unused"),
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        if (!QTest::qWaitFor([&] { return !box.isVisible(); }, 1000))
            box.close();
    }
    dog.takeMessages();
    QSettings().remove(QStringLiteral("Update"));
    QCOMPARE(unused, 0);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

bool TestUpdate::runCheck(TfrmUpdate& wizard)
{
    QSignalSpy finished(&wizard, &TfrmUpdate::checkFinished);
    wizard.show();
    return QTest::qWaitForWindowActive(&wizard) &&
           QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs) && finished.size() == 1;
}

void TestUpdate::expectSaveAs(const QString& fileName, bool replace)
{
    const QString path = m_downloads->filePath(fileName);
    pellatra::test::watchdog().expectDialog([this, path, replace](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        m_saveDialogFilters = dlg->nameFilters();
        m_saveDialogProposal = QFileInfo(dlg->selectedFiles().value(0)).fileName();
        if (replace)
            dlg->setOption(QFileDialog::DontConfirmOverwrite);
        // Typed as a user would: selectFile() leaves a focused name field alone.
        dlg->setDirectory(QFileInfo(path).absolutePath());
        if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(path).fileName());
        else
            dlg->selectFile(path);
        QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
    });
}

void TestUpdate::initialState()
{
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Corvane Software's Update Wizard"));
    QCOMPARE(label(&wizard, "lblApplicationName")->text(), QStringLiteral(" Pellatra"));
    QCOMPARE(label(&wizard, "lblDeveloper")->text(), QStringLiteral(" Corvane Software"));
    QCOMPARE(label(&wizard, "lblCurrentVersion")->text(), QStringLiteral("1.0.05"));
    QCOMPARE(label(&wizard, "lblCurrentCompileDate")->text(), programCompileDate());
    QCOMPARE(label(&wizard, "lblUpdateStatus")->text(), kStatusUnknown);
    QCOMPARE(textColour(label(&wizard, "lblUpdateStatus")), QColor(Qt::black));
    QCOMPARE(label(&wizard, "lblVersion")->text(), QStringLiteral("Status Unknown"));
    QCOMPARE(label(&wizard, "lblDate")->text(), QStringLiteral("Status Unknown"));
    // Dimmed, as a value not known yet, but still readable.
    for (const char* name : {"lblVersion", "lblDate"}) {
        QVERIFY(textColour(label(&wizard, name)) != QColor(Qt::black));
        QVERIFY2(contrastOnPanel(label(&wizard, name)) >= pellatra::test::kTextContrast, name);
    }
    QVERIFY(label(&wizard, "lblReadMe")->isHidden());
    QVERIFY(label(&wizard, "lblURL")->isHidden());
    QVERIFY(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isHidden());
    QVERIFY(wizard.findChild<QPushButton*>("btnCheckForUpdate")->isHidden());
    // Constructing the wizard fetches nothing; only showing it does.
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")), 0);
}

void TestUpdate::check_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("retrieve");

    QTest::newRow("same version") << page({{"version", "1.0.05"}, {"date", "January 23, 2000"}})
                                  << "No Updated Version Available"
                                  << "1.0.05"
                                  << "January 23, 2000" << false;
    QTest::newRow("newer version")
        << page({{"version", "1.0.06"}, {"date", "March 3, 2001"}, {"url", "/f/u.exe"}})
        << "Update Information"
        << "1.0.06"
        << "March 3, 2001" << true;
    QTest::newRow("older version")
        << page({{"version", "0.9.9"}, {"date", "May 5, 1999"}}) << "No Updated Version Available"
        << "0.9.9"
        << "May 5, 1999" << false;
    QTest::newRow("upper-case item names ignored")
        << page({{"VERSION", "1.0.06"}, {"Date", "March 3, 2001"}})
        << "No Updated Version Available"
        << ""
        << "" << false;
    QTest::newRow("markup shown as text")
        << page({{"version", "1.0.06"}, {"date", "<b>March</b> 3, 2001"}}) << "Update Information"
        << "1.0.06"
        << "<b>March</b> 3, 2001" << true;
}

void TestUpdate::check()
{
    QFETCH(QByteArray, body);
    m_server->serve(QStringLiteral("/update.htm"), body);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));

    QLabel* status = label(&wizard, "lblUpdateStatus");
    QTEST(status->text(), "status");
    QCOMPARE(textColour(status).hue(), 0);
    QVERIFY(contrastOnPanel(status) >= pellatra::test::kTextContrast);
    QTEST(label(&wizard, "lblVersion")->text(), "version");
    QTEST(label(&wizard, "lblDate")->text(), "date");
    QCOMPARE(textColour(label(&wizard, "lblVersion")), QColor(Qt::blue));
    QCOMPARE(textColour(label(&wizard, "lblDate")), QColor(Qt::blue));
    QCOMPARE(label(&wizard, "lblDate")->textFormat(), Qt::PlainText);
    QTEST(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isVisible(), "retrieve");
    QTEST(wizard.IsUpdateAvailable(), "retrieve");
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")), 1);
}

void TestUpdate::checkFollowsRedirectItems()
{
    // The first page's own version must not be read: it is replaced whole.
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "9.9.9"}, {"redirect", "moved/one.htm"}}));
    m_server->serve(QStringLiteral("/moved/one.htm"),
                    page({{"redirect", m_server->url(QStringLiteral("/two.htm"))}}));
    m_server->serve(QStringLiteral("/two.htm"),
                    page({{"version", "1.0.06"}, {"date", "March 3, 2001"}}));
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QCOMPARE(label(&wizard, "lblVersion")->text(), QStringLiteral("1.0.06"));
    QCOMPARE(label(&wizard, "lblUpdateStatus")->text(), QStringLiteral("Update Information"));
    QCOMPARE(m_server->hits(QStringLiteral("/moved/one.htm")), 1);
    QCOMPARE(m_server->hits(QStringLiteral("/two.htm")), 1);
}

void TestUpdate::checkEndsEndlessRedirects()
{
    m_server->serve(QStringLiteral("/update.htm"), page({{"redirect", "/loop.htm"}}));
    m_server->serve(QStringLiteral("/loop.htm"), page({{"redirect", "/update.htm"}}));
    pellatra::test::watchdog().expectMessage(QMessageBox::Ok);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QCOMPARE(pellatra::test::watchdog().takeMessages(),
             QStringList{QStringLiteral("Get Info failed due to:\n"
                                        "The update information redirects more than 5 times")});
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")) + m_server->hits("/loop.htm"), 6);
    QCOMPARE(label(&wizard, "lblUpdateStatus")->text(), kStatusUnknown);
    QCOMPARE(label(&wizard, "lblVersion")->text(), QStringLiteral("Status Unknown"));
    QVERIFY(!info.hasInfo());
}

void TestUpdate::wizardShowsWholeAtEachFont_data()
{
    QTest::addColumn<int>("points"); // 0: the desktop's own font
    QTest::newRow("default font") << 0;
    QTest::newRow("10 pt") << 10;
    QTest::newRow("12 pt") << 12;
}

void TestUpdate::wizardShowsWholeAtEachFont()
{
    QFETCH(int, points);
    const QFont desktop = QApplication::font();
    if (points) {
        QFont f = desktop;
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    // The longest month, and a newer version so that every row and the
    // Retrieve Update button show.
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"}, {"date", "September 30, 2001"}}));
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QStringList cut;
    for (QWidget* w : wizard.findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)))
            continue;
        const QSize need = w->sizeHint();
        if (need.width() > w->width() || need.height() > w->height())
            cut << QStringLiteral("%1 needs %2x%3 in %4x%5")
                       .arg(w->objectName())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
        const QRect inWizard(w->mapTo(&wizard, QPoint(0, 0)), w->size());
        if (!wizard.rect().contains(inWizard))
            cut << w->objectName() + QStringLiteral(" lies outside the wizard");
    }
    QApplication::setFont(desktop);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestUpdate::checkFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("messages");

    // One box, with the cause: the server's status and its text, or what
    // kept the page from arriving.
    QTest::newRow("not found") << 404 << QByteArray("Not Found") << false
                               << QStringList{"Get Info failed due to:\n404 Not Found"};
    QTest::newRow("server error") << 500 << QByteArray("Internal Server Error") << false
                                  << QStringList{
                                         "Get Info failed due to:\n500 Internal Server Error"};
    // Above 200 is a failure, not only the 4xx and 5xx.
    QTest::newRow("no content") << 204 << QByteArray("No Content") << false
                                << QStringList{"Get Info failed due to:\n204 No Content"};
    QTest::newRow("connection refused")
        << 0 << QByteArray() << true << QStringList{"Get Info failed due to:\nConnection refused"};
}

void TestUpdate::checkFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(bool, refused);
    QFETCH(QStringList, messages);
    if (refused) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QSettings().setValue(QLatin1String(kUpdateAddressSetting),
                             QStringLiteral("http://127.0.0.1:%1/update.htm").arg(port));
    } else {
        m_server->serve(QStringLiteral("/update.htm"),
                        LocalWebServer::Reply{status, reason, page({{"version", "1.0.06"}})});
    }
    for (int i = 0; i < messages.size(); ++i)
        pellatra::test::watchdog().expectMessage(QMessageBox::Ok);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QCOMPARE(pellatra::test::watchdog().takeMessages(), messages);
    QCOMPARE(label(&wizard, "lblUpdateStatus")->text(), kStatusUnknown);
    QCOMPARE(label(&wizard, "lblVersion")->text(), QStringLiteral("Status Unknown"));
    QVERIFY(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isHidden());
    QVERIFY(!info.hasInfo());

    // The wizard becomes active again after its message, or when the user
    // comes back from another window; neither is a new opening, so nothing
    // is fetched again.
    QSignalSpy again(&wizard, &TfrmUpdate::checkFinished);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QTest::qWait(300);
    QCOMPARE(again.size(), 0);
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")), refused ? 0 : 1);
}

void TestUpdate::checkCanBeCancelled()
{
    LocalWebServer::Reply stall;
    stall.stall = true;
    m_server->serve(QStringLiteral("/update.htm"), stall);
    pellatra::test::watchdog().expectDialog([this](QWidget* w) {
        m_seenTitle = w->windowTitle();
        w->close();
    });
    pellatra::test::watchdog().expectMessage(QMessageBox::Ok);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QCOMPARE(m_seenTitle, QStringLiteral("Checking For Update..."));
    QCOMPARE(pellatra::test::watchdog().takeMessages(),
             QStringList{QStringLiteral("Get Info failed due to:\nThe check was cancelled")});
    QVERIFY(!info.hasInfo());
}

void TestUpdate::successfulCheckIsKept()
{
    m_server->serve(QStringLiteral("/update.htm"), page({{"version", "1.0.06"}}));
    UpdateInfo info;
    QVERIFY(info.GetInfo(nullptr));
    m_server->serve(QStringLiteral("/update.htm"), page({{"version", "1.0.07"}}));
    QVERIFY(info.GetInfo(nullptr));
    QCOMPARE(info.details().version, QStringLiteral("1.0.06"));
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")), 1);
}

void TestUpdate::showUpdateCentresAndReusesTheComponent()
{
    m_server->serve(QStringLiteral("/update.htm"), page({{"version", "1.0.05"}}));
    auto frm = pellatra::test::openMainWindow();
    QVERIFY(frm);
    frm->resize(800, 600);
    // A check made before the wizard opens is the one the wizard shows.
    auto* info = new UpdateInfo(frm.get());
    QVERIFY(info->GetInfo(frm.get()));

    QPoint topLeft;
    QPoint centred;
    bool modal = false;
    QString status;
    pellatra::test::watchdog().expectDialog([&](QWidget* w) {
        auto* wizard = qobject_cast<TfrmUpdate*>(w);
        if (wizard) {
            modal = wizard->isModal();
            // The kept check answers without a fetch, so waiting here does
            // not hold up a transfer.
            if (QTest::qWaitFor(
                    [&] { return label(wizard, "lblUpdateStatus")->text() != kStatusUnknown; },
                    kWaitMs))
                status = label(wizard, "lblUpdateStatus")->text();
            const QRect main = frm->frameGeometry();
            const QRect dialog = wizard->frameGeometry();
            topLeft = dialog.topLeft();
            centred = QPoint(main.left() + (main.width() - dialog.width()) / 2,
                             main.top() + (main.height() - dialog.height()) / 2);
        }
        w->close();
    });
    frm->ShowUpdate();
    QVERIFY(modal);
    QCOMPARE(status, QStringLiteral("No Updated Version Available"));
    // The window frame is only known once the wizard shows, after it was
    // placed; allow for its width.
    QVERIFY2((topLeft - centred).manhattanLength() <= 4,
             qPrintable(QStringLiteral("at %1,%2, centred is %3,%4")
                            .arg(topLeft.x())
                            .arg(topLeft.y())
                            .arg(centred.x())
                            .arg(centred.y())));
    QVERIFY(frm->findChildren<TfrmUpdate*>().isEmpty());
    QCOMPARE(frm->findChildren<UpdateInfo*>().size(), 1);
    QCOMPARE(m_server->hits(QStringLiteral("/update.htm")), 1);
    QVERIFY(frm->isVisible());
}

void TestUpdate::routineStopsEarly_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("no newer version")
        << page({{"version", "1.0.05"}}) << false << QStringList{"There is no update available."};
    // Validly signed for what it claims: an old file offered again must
    // still not take the user back.
    for (const char* version : {"1.0.05", "1.0.04", "0.9.9"})
        QTest::addRow("signed, version %s", version)
            << page({{"version", version},
                     {"url", "/files/u.exe"},
                     {"signature", m_key.signUpdate(kUpdateFile, "u.exe", version)}})
            << false << QStringList{"There is no update available."};
    QTest::newRow("server unreachable")
        << QByteArray() << true
        << QStringList{"Could not retrieve version information from the Internet.\n"
                       "Error: \"Connection refused.\""};
}

void TestUpdate::routineStopsEarly()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    QFETCH(QStringList, messages);
    if (refused) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QSettings().setValue(QLatin1String(kUpdateAddressSetting),
                             QStringLiteral("http://127.0.0.1:%1/update.htm").arg(port));
    }
    m_server->serve(QStringLiteral("/update.htm"), body);
    m_server->serve(QStringLiteral("/files/u.exe"), kUpdateFile);
    for (int i = 0; i < messages.size(); ++i)
        pellatra::test::watchdog().expectMessage(QMessageBox::Ok);
    UpdateInfo info;
    QVERIFY(!info.Update(nullptr));
    QCOMPARE(pellatra::test::watchdog().takeMessages(), messages);
    QCOMPARE(m_server->hits(QStringLiteral("/files/u.exe")), 0);
    QVERIFY(m_catcher.opened.isEmpty());
}

void TestUpdate::goodSignatureStartsUpdate()
{
    m_server->serve(
        QStringLiteral("/update.htm"),
        page({{"version", "1.0.06"},
              {"date", "March 3, 2001"},
              {"url", "files/ktlv106.bin"},
              {"readme", "<b>Fixes</b> the schedule"},
              {"runparams", "/S"},
              {"signature", m_key.signUpdate(kUpdateFile, "ktlv106.bin", "1.0.06", "/S")}}));
    m_server->serve(QStringLiteral("/files/ktlv106.bin"), kUpdateFile);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QVERIFY(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isVisible());

    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    dog.expectDialog([this](QWidget* w) {
        if (auto* memo = w->findChild<QPlainTextEdit*>())
            m_seenText = memo->toPlainText();
        w->close();
    });
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(QStringLiteral("ktlv106"));
    dog.expectMessage(QMessageBox::Yes);
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    const QString available =
        QStringLiteral("Current version is 1.0.05.\nVersion 1.0.06 is available.\n");
    QCOMPARE(dog.takeMessages(),
             (QStringList{available + "Would you like to view the ReadMe file?",
                          available + "Download the update?",
                          "Do you want to install the update now?\nThis will close Pellatra."}));
    QCOMPARE(m_seenText, QStringLiteral("<b>Fixes</b> the schedule"));
    QCOMPARE(m_saveDialogProposal, QStringLiteral("ktlv106.bin"));
    QCOMPARE(m_saveDialogFilters,
             (QStringList{"Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*.*)"}));
    // The user keeps a copy under the chosen name...
    const QString saved = m_downloads->filePath(QStringLiteral("ktlv106.EXE"));
    QFile copy(saved);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), kUpdateFile);
    // ...and what starts is the checked file in its own private folder,
    // under the signed name, that nobody can write any more.
    QCOMPARE(m_catcher.opened.size(), 1);
    const QFileInfo started(m_catcher.opened.constFirst().toLocalFile());
    QCOMPARE(started.fileName(), QStringLiteral("ktlv106.bin"));
    QCOMPARE(started.absoluteDir().absolutePath(),
             QDir(updateDownloadParent()).absoluteFilePath(downloadFolders().value(0)));
    QCOMPARE(downloadFolders().size(), 1);
    QCOMPARE(fileMode(started.absolutePath()), 0700);
    QCOMPARE(fileMode(started.absoluteFilePath()), 0400);
    QFile startedFile(started.absoluteFilePath());
    QVERIFY(startedFile.open(QIODevice::ReadOnly));
    QCOMPARE(startedFile.readAll(), kUpdateFile);
    QVERIFY(wizard.updateStarted());
    QVERIFY(!wizard.isVisible());
}

void TestUpdate::badSignatureIsNeverOpened_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("runparams");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("cause");

    // What the publisher signed: u.exe as version 1.0.06, started with /S.
    const KeyPair stranger;
    QByteArray other = kUpdateFile;
    other[1] = '?';
    const QString mismatch = QStringLiteral("The update's signature does not match the file");
    const QString signedOne = m_key.signUpdate(kUpdateFile, "u.exe", "1.0.06", "/S");
    QTest::newRow("signature of other contents")
        << "/files/u.exe"
        << "1.0.06"
        << "/S" << m_key.signUpdate(other, "u.exe", "1.0.06", "/S") << mismatch;
    QTest::newRow("signed by another key")
        << "/files/u.exe"
        << "1.0.06"
        << "/S" << stranger.signUpdate(kUpdateFile, "u.exe", "1.0.06", "/S") << mismatch;
    QTest::newRow("replayed as another version") << "/files/u.exe"
                                                 << "99.0"
                                                 << "/S" << signedOne << mismatch;
    QTest::newRow("replayed under another name") << "/files/setup.exe"
                                                 << "1.0.06"
                                                 << "/S" << signedOne << mismatch;
    QTest::newRow("replayed with other run parameters") << "/files/u.exe"
                                                        << "1.0.06"
                                                        << "--evil" << signedOne << mismatch;
    QTest::newRow("replayed without run parameters") << "/files/u.exe"
                                                     << "1.0.06"
                                                     << "" << signedOne << mismatch;
    QTest::newRow("signature of the bare file") << "/files/u.exe"
                                                << "1.0.06"
                                                << "/S" << m_key.sign(kUpdateFile) << mismatch;
    QTest::newRow("no signature") << "/files/u.exe"
                                  << "1.0.06"
                                  << "/S" << QString() << "The update carries no signature";
    QTest::newRow("garbage") << "/files/u.exe"
                             << "1.0.06"
                             << "/S"
                             << "not*base64"
                             << "The update's signature is not readable";
}

void TestUpdate::badSignatureIsNeverOpened()
{
    QFETCH(QString, url);
    QFETCH(QString, version);
    QFETCH(QString, runparams);
    QFETCH(QString, signature);
    QFETCH(QString, cause);
    QList<QPair<QString, QString>> items{{"version", version}, {"url", url}};
    if (!runparams.isEmpty())
        items.append({"runparams", runparams});
    if (!signature.isEmpty())
        items.append({"signature", signature});
    m_server->serve(QStringLiteral("/update.htm"), page(items));
    m_server->serve(QStringLiteral("/files/u.exe"), kUpdateFile);
    m_server->serve(QStringLiteral("/files/setup.exe"), kUpdateFile);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));

    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(QStringLiteral("u.exe"));
    dog.expectMessage(QMessageBox::Ok);
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    const QStringList messages = dog.takeMessages();
    QCOMPARE(messages.value(1),
             QStringLiteral("Error occurred while downloading update.\nError: \"%1.\"").arg(cause));
    QCOMPARE(messages.size(), 2);
    QCOMPARE(m_server->hits(url), 1);
    QVERIFY(QDir(m_downloads->path()).isEmpty());
    QCOMPARE(downloadFolders(), QStringList());
    QVERIFY(m_catcher.opened.isEmpty());
    QVERIFY(!wizard.updateStarted());
    QVERIFY(wizard.isVisible());
}

void TestUpdate::changedWhileAsked_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("cause"); // empty: the update starts

    // The user's copy is not what starts, so changing it changes nothing.
    QTest::newRow("user's copy rewritten") << "copy"
                                           << "";
    QTest::newRow("checked file swapped for another") << "swap"
                                                      << "The downloaded file was replaced";
    QTest::newRow("checked file made writable and rewritten") << "rewrite"
                                                              << "The downloaded file was replaced";
}

void TestUpdate::changedWhileAsked()
{
    QFETCH(QString, change);
    QFETCH(QString, cause);
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"},
                          {"url", "/files/u.exe"},
                          {"signature", m_key.signUpdate(kUpdateFile, "u.exe", "1.0.06")}}));
    m_server->serve(QStringLiteral("/files/u.exe"), kUpdateFile);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));

    const QString saved = m_downloads->filePath(QStringLiteral("u.exe"));
    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(QStringLiteral("u.exe"));
    // While the install question is open, something else writes a file.
    dog.expectDialog([this, saved, change](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::Yes)) {
            w->close();
            return;
        }
        const QString checked =
            QDir(updateDownloadParent()).filePath(downloadFolders().value(0) + "/u.exe");
        m_wasSaved = QFile::exists(saved) && QFile::exists(checked);
        const QString target = change == QLatin1String("copy") ? saved : checked;
        if (change == QLatin1String("swap"))
            QFile::remove(checked);
        if (change == QLatin1String("rewrite"))
            QFile::setPermissions(checked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile f(target);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("#!/bin/sh\necho swapped\n");
        f.close();
        box->button(QMessageBox::Yes)->click();
    });
    if (!cause.isEmpty())
        dog.expectMessage(QMessageBox::Ok);
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    QVERIFY(m_wasSaved);
    const QStringList messages = dog.takeMessages();
    if (cause.isEmpty()) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(m_catcher.opened.size(), 1);
        QFile started(m_catcher.opened.constFirst().toLocalFile());
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll(), kUpdateFile);
        QVERIFY(wizard.updateStarted());
    } else {
        QCOMPARE(
            messages.value(1),
            QStringLiteral("Error occurred while downloading update.\nError: \"%1.\"").arg(cause));
        QVERIFY(m_catcher.opened.isEmpty());
        QCOMPARE(downloadFolders(), QStringList());
        QVERIFY(!wizard.updateStarted());
    }
}

void TestUpdate::executeBitNotKept_data()
{
    QTest::addColumn<QByteArray>("update");
    QTest::addColumn<bool>("runnable");

    QTest::newRow("a file over an old program") << kUpdateFile << false;
    // Started directly with the run parameters, from its private folder.
    QTest::newRow("a program over an old program")
        << QByteArray("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$PELLATRA_TEST_MARKER.tmp\"\n"
                      "mv \"$PELLATRA_TEST_MARKER.tmp\" \"$PELLATRA_TEST_MARKER\"\n")
        << true;
}

void TestUpdate::executeBitNotKept()
{
    QFETCH(QByteArray, update);
    QFETCH(bool, runnable);
    const QString marker = m_downloads->filePath(QStringLiteral("ran.txt"));
    qputenv("PELLATRA_TEST_MARKER", QFile::encodeName(marker));
    m_server->serve(
        QStringLiteral("/update.htm"),
        page({{"version", "1.0.06"},
              {"url", "/files/u.exe"},
              {"runparams", "/S --quiet"},
              {"signature", m_key.signUpdate(update, "u.exe", "1.0.06", "/S --quiet")}}));
    m_server->serve(QStringLiteral("/files/u.exe"), update);
    // The name the user picks holds a program that anyone may run.
    const QString saved = m_downloads->filePath(QStringLiteral("u.exe"));
    {
        QFile old(saved);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("#!/bin/sh\necho old program\n");
    }
    QVERIFY(QFile::setPermissions(saved, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther));
    UpdateInfo info;
    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(QStringLiteral("u.exe"), true);
    dog.expectMessage(QMessageBox::Yes);
    QVERIFY(info.Update(nullptr));
    QCOMPARE(dog.takeMessages().size(), 2);

    QFile copy(saved);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), update);
    QCOMPARE(fileMode(saved) & 0111, 0);
    const QString checked =
        QDir(updateDownloadParent()).filePath(downloadFolders().value(0) + "/u.exe");
    QCOMPARE(fileMode(checked), runnable ? 0500 : 0400);
    if (runnable) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), kWaitMs);
        QFile ran(marker);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ran.readAll()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{QFileInfo(checked).absoluteFilePath(), "/S", "--quiet"}));
        QVERIFY(m_catcher.opened.isEmpty());
    } else {
        QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(checked)});
        QVERIFY(!QFile::exists(marker));
    }
    qunsetenv("PELLATRA_TEST_MARKER");
}

void TestUpdate::redirectItems_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QString>("next"); // empty: refused, never asked
    QTest::addColumn<QString>("error");

    QTest::newRow("https to http") << "https://localhost/update.htm"
                                   << "http://localhost/next.htm"
                                   << ""
                                   << "The update information leads from a secure address to "
                                      "one that is not: http://localhost/next.htm";
    QTest::newRow("https to a relative address stays https") << "https://localhost/a/update.htm"
                                                             << "next.htm"
                                                             << "https://localhost/a/next.htm"
                                                             << "";
    QTest::newRow("https to https") << "https://localhost/update.htm"
                                    << "https://127.0.0.1/next.htm"
                                    << "https://127.0.0.1/next.htm"
                                    << "";
    QTest::newRow("http to https") << "http://localhost/update.htm"
                                   << "https://localhost/next.htm"
                                   << "https://localhost/next.htm"
                                   << "";
    QTest::newRow("https to a local file") << "https://localhost/update.htm"
                                           << "file:///etc/passwd"
                                           << ""
                                           << "Not a web address: file:///etc/passwd";
    QTest::newRow("http to ftp") << "http://localhost/update.htm"
                                 << "ftp://localhost/next.htm"
                                 << ""
                                 << "Not a web address: ftp://localhost/next.htm";
}

void TestUpdate::redirectItems()
{
    QFETCH(QString, start);
    QFETCH(QString, redirect);
    QFETCH(QString, next);
    QFETCH(QString, error);
    pellatra::test::FakeNetwork net;
    net.answer = [&](const QUrl& url) {
        pellatra::test::FakeAnswer a;
        a.body = url == QUrl(start) ? page({{"version", "9.9.9"}, {"redirect", redirect}})
                                    : page({{"version", "1.0.06"}});
        return a;
    };
    QSettings().setValue(QLatin1String(kUpdateAddressSetting), start);
    UpdateInfo info;
    info.setNetworkAccessManager(&net);
    QCOMPARE(info.GetInfo(nullptr), next.isEmpty() ? false : true);
    QCOMPARE(info.lastError(), error);
    QList<QUrl> asked{QUrl(start)};
    if (!next.isEmpty())
        asked << QUrl(next);
    QCOMPARE(net.requested, asked);
    QCOMPARE(info.details().version, next.isEmpty() ? QString() : QStringLiteral("1.0.06"));
}

void TestUpdate::progressLabelIsPlainText()
{
    const QString hostile = QStringLiteral("<font color=red size=6><b>Official Security Patch.EXE");
    const QUrl file = QUrl(m_server->url(QStringLiteral("/files/"))).resolved(QUrl(hostile));
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"}, {"url", "/files/" + hostile}}));
    LocalWebServer::Reply stall;
    stall.stall = true;
    m_server->serve(file.path(QUrl::FullyEncoded), stall);

    Qt::TextFormat format = Qt::AutoText;
    QString text;
    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(hostile);
    dog.expectDialog([&](QWidget* w) {
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblProgress"))) {
            format = l->textFormat();
            text = l->text();
        }
        w->close(); // cancels the download
    });
    UpdateInfo info;
    QVERIFY(!info.Update(nullptr));
    QCOMPARE(m_saveDialogProposal, hostile);
    QCOMPARE(text, QStringLiteral("Downloading %1...").arg(hostile));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(dog.takeMessages().size(), 1);
    QCOMPARE(m_server->hits(file.path(QUrl::FullyEncoded)), 1);
}

void TestUpdate::packagedCopyNeverDownloads_data()
{
    QTest::addColumn<bool>("packaged");
    QTest::newRow("installed from a package") << true;
    QTest::newRow("run from the build folder") << false;
}

void TestUpdate::packagedCopyNeverDownloads()
{
    QFETCH(bool, packaged);
    // An installed prefix: the program in bin/, its data in share/pellatra.
    QTemporaryDir prefix;
    const QString ownFolder = programFolder();
    struct Restore {
        QString folder;
        ~Restore() { setProgramFolderOverride(folder); }
    } restore{ownFolder};
    if (packaged) {
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/pellatra")));
        setProgramFolderOverride(prefix.filePath(QStringLiteral("bin")));
    }
    QCOMPARE(updatesThroughPackageManager(), packaged);

    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"},
                          {"url", "/files/u.exe"},
                          {"signature", m_key.signUpdate(kUpdateFile, "u.exe", "1.0.06")}}));
    m_server->serve(QStringLiteral("/files/u.exe"), kUpdateFile);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));
    QCOMPARE(label(&wizard, "lblVersion")->text(), QStringLiteral("1.0.06"));
    QCOMPARE(wizard.findChild<QPushButton*>("btnRetrieveUpdate")->isVisible(), !packaged);
    QCOMPARE(label(&wizard, "lblPackageManager")->isVisible(), packaged);

    // The routine itself refuses too, whoever starts it.
    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(packaged ? QMessageBox::Ok : QMessageBox::Yes);
    if (!packaged) {
        expectSaveAs(QStringLiteral("u.exe"));
        dog.expectMessage(QMessageBox::No); // not now
    }
    QVERIFY(!info.Update(&wizard));
    const QString available =
        QStringLiteral("Current version is 1.0.05.\nVersion 1.0.06 is available.\n");
    if (packaged) {
        QCOMPARE(dog.takeMessages(), QStringList{available + packageManagerNote()});
        QCOMPARE(m_server->hits(QStringLiteral("/files/u.exe")), 0);
        QVERIFY(QDir(m_downloads->path()).isEmpty());
    } else {
        QCOMPARE(dog.takeMessages().size(), 2);
        QCOMPARE(m_server->hits(QStringLiteral("/files/u.exe")), 1);
        QVERIFY(QFile::exists(m_downloads->filePath(QStringLiteral("u.exe"))));
    }
    QCOMPARE(downloadFolders(), QStringList());
    QVERIFY(m_catcher.opened.isEmpty());
}

void TestUpdate::decliningDownloadSavesNothing()
{
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"},
                          {"url", "/files/u.exe"},
                          {"readme", "Fixes"},
                          {"signature", m_key.signUpdate(kUpdateFile, "u.exe", "1.0.06")}}));
    m_server->serve(QStringLiteral("/files/u.exe"), kUpdateFile);
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));

    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::No); // no ReadMe
    dog.expectMessage(QMessageBox::No); // no download
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    QCOMPARE(dog.takeMessages().size(), 2);
    QCOMPARE(m_server->hits(QStringLiteral("/files/u.exe")), 0);
    QVERIFY(QDir(m_downloads->path()).isEmpty());
    QCOMPARE(downloadFolders(), QStringList());
    QVERIFY(m_catcher.opened.isEmpty());
    QVERIFY(wizard.isVisible());
}

void TestUpdate::downloadFailure()
{
    m_server->serve(QStringLiteral("/update.htm"),
                    page({{"version", "1.0.06"},
                          {"url", "/files/gone.exe"},
                          {"signature", m_key.signUpdate(kUpdateFile, "gone.exe", "1.0.06")}}));
    UpdateInfo info;
    TfrmUpdate wizard(&info);
    QVERIFY(runCheck(wizard));

    auto& dog = pellatra::test::watchdog();
    dog.expectMessage(QMessageBox::Yes);
    expectSaveAs(QStringLiteral("gone.exe"));
    dog.expectMessage(QMessageBox::Ok);
    wizard.findChild<QPushButton*>("btnRetrieveUpdate")->click();

    QCOMPARE(dog.takeMessages().value(1),
             QStringLiteral("Error occurred while downloading update.\nError: \"Not Found.\""));
    QVERIFY(QDir(m_downloads->path()).isEmpty());
    QCOMPARE(downloadFolders(), QStringList());
    QVERIFY(m_catcher.opened.isEmpty());
}

void TestUpdate::startPassesParametersWithoutShell()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("update.sh"));
    const QString argsFile = dir.filePath(QStringLiteral("args.txt"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                "mv \"$0.args\" \"$(dirname \"$0\")/args.txt\"\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    QVERIFY(startUpdateFile(script,
                            QStringLiteral("/S \"C:\\Program Files\\Pellatra\" ; touch pwned")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argsFile), kWaitMs);
    QFile f(argsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"/S", "C:\\Program Files\\Pellatra", ";", "touch", "pwned"}));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    QVERIFY(m_catcher.opened.isEmpty());

    // A file that cannot run by itself goes to the desktop's opener.
    const QString archive = dir.filePath(QStringLiteral("update.ZIP"));
    QFile zip(archive);
    QVERIFY(zip.open(QIODevice::WriteOnly));
    zip.write("PK");
    zip.close();
    QVERIFY(startUpdateFile(archive, QStringLiteral("/S")));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(archive)});

    QVERIFY(!startUpdateFile(dir.filePath(QStringLiteral("missing.exe")), QString()));
}

PELLATRA_GUI_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
