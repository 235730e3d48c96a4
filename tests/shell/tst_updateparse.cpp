// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the update page, comparing versions, naming the saved file and
// checking signatures: the parts of the update wizard that need no window
// and no network.

#include "shell/update/UpdateInfo.h"

#include <QCryptographicHash>
#include <QTest>

#include <sodium.h>

using namespace pellatra;

namespace {

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    QString publicBase64() const { return QString::fromLatin1(publicKey.toBase64()); }
    QString sign(const QByteArray& data) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<unsigned long long>(data.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return QString::fromLatin1(sig.toBase64());
    }
};

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace

class TestUpdateParse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void parseLine_data();
    void parseLine();
    void parsePage();
    void newerVersion_data();
    void newerVersion();
    void saveName_data();
    void saveName();
    void filterExtension_data();
    void filterExtension();
    void signature_data();
    void signature();
    void signedMessage_data();
    void signedMessage();
    void updateFile_data();
    void updateFile();
    void fileName_data();
    void fileName();
    void nextAddress_data();
    void nextAddress();
    void addressAllowed_data();
    void addressAllowed();
};

void TestUpdateParse::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasItem");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("item") << R"(<META HTTP-EQUIV="version" CONTENT="1.0.06">)" << true << "version"
                          << "1.0.06";
    QTest::newRow("marker in lower case")
        << R"(  <meta http-equiv="date" CONTENT="May 1, 2001">)" << true << "date"
        << "May 1, 2001";
    QTest::newRow("item name case kept")
        << R"(<META HTTP-EQUIV="VERSION" CONTENT="2">)" << true << "VERSION"
        << "2";
    QTest::newRow("CONTENT in lower case")
        << R"(<META HTTP-EQUIV="version" content="1.0.06">)" << false << ""
        << "";
    QTest::newRow("no marker") << R"(<TITLE CONTENT="x">)" << false << ""
                               << "";
    // The name is taken from a fixed place after the marker, not searched for.
    QTest::newRow("space before equals")
        << R"(<META HTTP-EQUIV = "version" CONTENT="1">)" << true << " "
        << "1";
    QTest::newRow("empty value") << R"(<META HTTP-EQUIV="readme" CONTENT="">)" << true << "readme"
                                 << "";
    QTest::newRow("markup kept as text")
        << R"(<META HTTP-EQUIV="readme" CONTENT="<b>Fixes</b> & more">)" << true << "readme"
        << "<b>Fixes</b> & more";
    QTest::newRow("value never closed")
        << R"(<META HTTP-EQUIV="version" CONTENT="1.0.06)" << false << ""
        << "";
    QTest::newRow("line ends after marker") << "<META HTTP-EQUIV" << false << ""
                                            << "";
}

void TestUpdateParse::parseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, hasItem);
    const std::optional<UpdateItem> item = parseUpdateLine(line);
    QCOMPARE(item.has_value(), hasItem);
    if (hasItem) {
        QTEST(item->name, "name");
        QTEST(item->value, "value");
    }
}

void TestUpdateParse::parsePage()
{
    const QByteArray page =
        "<HTML><HEAD>\r\n"
        "<META HTTP-EQUIV=\"VERSION\" CONTENT=\"9.9.9\">\r\n"
        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.06\">\r\n"
        "<meta http-equiv=\"date\" CONTENT=\"February 2, 2001\">\n"
        "<META HTTP-EQUIV=\"url\" CONTENT=\"http://h/files/ktlv106.exe\">\r"
        "<META HTTP-EQUIV=\"readme\" CONTENT=\"Fixes the \xe2\x80\x9cschedule\xe2\x80\x9d\">\n"
        "<META HTTP-EQUIV=\"runparams\" CONTENT=\"/S /D=here\">\n"
        "<META HTTP-EQUIV=\"name\" CONTENT=\"Pellatra\">\n"
        "<META HTTP-EQUIV=\"author\" CONTENT=\"Corvane Software\">\n"
        "<META HTTP-EQUIV=\"email\" CONTENT=\"info@corvane.example\">\n"
        "<META HTTP-EQUIV=\"signature\" CONTENT=\"c2ln\">\n"
        "<META HTTP-EQUIV=\"colour\" CONTENT=\"blue\">\n"
        "</HEAD></HTML>\n";
    const UpdateDetails d = parseUpdatePage(page);
    QCOMPARE(d.version, QStringLiteral("1.0.06"));
    QCOMPARE(d.date, QStringLiteral("February 2, 2001"));
    QCOMPARE(d.url, QStringLiteral("http://h/files/ktlv106.exe"));
    QCOMPARE(d.readme, QStringLiteral("Fixes the \u201cschedule\u201d"));
    QCOMPARE(d.runparams, QStringLiteral("/S /D=here"));
    QCOMPARE(d.name, QStringLiteral("Pellatra"));
    QCOMPARE(d.author, QStringLiteral("Corvane Software"));
    QCOMPARE(d.email, QStringLiteral("info@corvane.example"));
    QCOMPARE(d.signature, QStringLiteral("c2ln"));
    QVERIFY(d.redirect.isEmpty());
}

void TestUpdateParse::newerVersion_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("newer");

    QTest::newRow("same") << "1.0.05"
                          << "1.0.05" << false;
    QTest::newRow("next") << "1.0.05"
                          << "1.0.06" << true;
    QTest::newRow("older") << "1.0.05"
                           << "1.0.04" << false;
    QTest::newRow("05 equals 5") << "1.0.05"
                                 << "1.0.5" << false;
    QTest::newRow("10 above 9") << "1.0.9"
                                << "1.0.10" << true;
    QTest::newRow("9 below 10") << "1.0.10"
                                << "1.0.9" << false;
    QTest::newRow("lower major") << "1.0.05"
                                 << "0.9.9" << false;
    QTest::newRow("higher major") << "1.0.05"
                                  << "2.0.0" << true;
    QTest::newRow("first part decides") << "1.0.05"
                                        << "0.99.99" << false;
    // A shorter published version keeps comparing its last part.
    QTest::newRow("1") << "1.0.05"
                       << "1" << true;
    QTest::newRow("1.1") << "1.0.05"
                         << "1.1" << true;
    QTest::newRow("1.0") << "1.0.05"
                         << "1.0" << false;
    // Parts past the current version's last one are not looked at.
    QTest::newRow("longer") << "1.0.05"
                            << "1.0.05.1" << false;
    QTest::newRow("not a number counts 0") << "1.0.05"
                                           << "1.0.x" << false;
    QTest::newRow("letters count 0, next part decides") << "1.0.05"
                                                        << "1.a.06" << true;
    QTest::newRow("empty") << "1.0.05"
                           << "" << false;
}

void TestUpdateParse::newerVersion()
{
    QFETCH(QString, current);
    QFETCH(QString, published);
    QTEST(isNewerVersion(current, published), "newer");
}

void TestUpdateParse::saveName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");

    QTest::newRow("file") << "http://h.example/files/ktlv106.exe"
                          << "ktlv106.exe";
    QTest::newRow("folder") << "http://h.example/files/"
                            << "";
    QTest::newRow("bare name") << "ktlv106.zip"
                               << "ktlv106.zip";
    QTest::newRow("query stays") << "http://h.example/get?f=a.zip"
                                 << "get?f=a.zip";
}

void TestUpdateParse::saveName()
{
    QFETCH(QString, address);
    QTEST(defaultSaveName(address), "name");
}

void TestUpdateParse::filterExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("saved");

    QTest::newRow("application") << "downloads/update" << 0 << "downloads/update.EXE";
    QTest::newRow("zipped") << "downloads/update" << 1 << "downloads/update.ZIP";
    QTest::newRow("all files") << "downloads/update" << 2 << "downloads/update";
    QTest::newRow("has extension") << "downloads/update.bin" << 0 << "downloads/update.bin";
    QTest::newRow("trailing dot") << "downloads/update." << 1 << "downloads/update.ZIP";
    QTest::newRow("dot in folder only")
        << "downloads/v1.2/update" << 0 << "downloads/v1.2/update.EXE";
    QTest::newRow("no filter") << "downloads/update" << -1 << "downloads/update";
}

void TestUpdateParse::filterExtension()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QTEST(withFilterExtension(chosen, filter), "saved");
}

void TestUpdateParse::signature_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("key");
    QTest::addColumn<SignatureCheck>("result");

    const KeyPair ours;
    const KeyPair theirs;
    const QByteArray file("MZ harmless update\0\x01\x02", 21);
    QByteArray changed = file;
    changed[3] = 'X';

    QTest::newRow("good") << file << ours.sign(file) << ours.publicBase64() << SignatureCheck::Good;
    QTest::newRow("file changed") << changed << ours.sign(file) << ours.publicBase64()
                                  << SignatureCheck::Mismatch;
    QTest::newRow("signed by another key")
        << file << theirs.sign(file) << ours.publicBase64() << SignatureCheck::Mismatch;
    QTest::newRow("empty file, signature of the file")
        << QByteArray() << ours.sign(file) << ours.publicBase64() << SignatureCheck::Mismatch;
    QTest::newRow("missing") << file << QString() << ours.publicBase64() << SignatureCheck::Missing;
    QTest::newRow("not base64") << file << "!!not a signature!!" << ours.publicBase64()
                                << SignatureCheck::Malformed;
    QTest::newRow("too short") << file << ours.sign(file).left(40) << ours.publicBase64()
                               << SignatureCheck::Malformed;
    QTest::newRow("key not valid")
        << file << ours.sign(file) << "c2hvcnQ=" << SignatureCheck::BadKey;
    QTest::newRow("built-in key does not take a test signature")
        << file << ours.sign(file) << defaultUpdatePublicKey() << SignatureCheck::Mismatch;
}

void TestUpdateParse::signature()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, signature);
    QFETCH(QString, key);
    QFETCH(SignatureCheck, result);
    QCOMPARE(checkSignature(data, signature, key), result);
    QCOMPARE(signatureProblemText(checkSignature(data, signature, key)).isEmpty(),
             result == SignatureCheck::Good);
}

void TestUpdateParse::signedMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("runparams");
    QTest::addColumn<QByteArray>("message"); // empty: no message can be made

    // The publisher's tool writes these bytes; they must never drift.
    const QByteArray hash = "\xe3\xb0\xc4\x42\x98\xfc\x1c\x14\x9a\xfb\xf4\xc8\x99\x6f\xb9\x24"
                            "\x27\xae\x41\xe4\x64\x9b\x93\x4c\xa4\x95\x99\x1b\x78\x52\xb8\x55";
    QCOMPARE(sha256(QByteArray()), hash);
    QTest::newRow("all items")
        << "ktlv106.exe"
        << "1.0.06"
        << "/S --quiet"
        << QByteArray("pellatra-update-1\n"
                      "sha256=e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
                      "name=ktlv106.exe\nversion=1.0.06\nrunparams=/S --quiet\n");
    QTest::newRow("no run parameters")
        << "u.zip"
        << "2"
        << ""
        << QByteArray("pellatra-update-1\n"
                      "sha256=e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
                      "name=u.zip\nversion=2\nrunparams=\n");
    QTest::newRow("non-ASCII name is UTF-8")
        << "m\u00e4j.exe"
        << "2"
        << ""
        << QByteArray("pellatra-update-1\n"
                      "sha256=e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
                      "name=m\xc3\xa4j.exe\nversion=2\nrunparams=\n");
    // A line break would let the values of one message read as another's.
    QTest::newRow("line feed in run parameters") << "u.exe"
                                                 << "2"
                                                 << "/S\nversion=9" << QByteArray();
    QTest::newRow("carriage return in version") << "u.exe"
                                                << "2\r"
                                                << "" << QByteArray();
    QTest::newRow("NUL in name") << QString::fromLatin1("u\0.exe", 6) << "2"
                                 << "" << QByteArray();
}

void TestUpdateParse::signedMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, runparams);
    QFETCH(QByteArray, message);
    const std::optional<QByteArray> made =
        updateSignedMessage(sha256(QByteArray()), name, version, runparams);
    QCOMPARE(made.has_value(), !message.isEmpty());
    if (made)
        QCOMPARE(*made, message);
}

void TestUpdateParse::updateFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("runparams");
    QTest::addColumn<SignatureCheck>("result");

    // What was signed: this file as u.exe, version 1.0.06, started with /S.
    QTest::newRow("as signed") << QByteArray("update") << "u.exe"
                               << "1.0.06"
                               << "/S" << SignatureCheck::Good;
    QTest::newRow("other bytes") << QByteArray("updatf") << "u.exe"
                                 << "1.0.06"
                                 << "/S" << SignatureCheck::Mismatch;
    QTest::newRow("other name") << QByteArray("update") << "setup.exe"
                                << "1.0.06"
                                << "/S" << SignatureCheck::Mismatch;
    QTest::newRow("name in other case") << QByteArray("update") << "U.exe"
                                        << "1.0.06"
                                        << "/S" << SignatureCheck::Mismatch;
    QTest::newRow("other version") << QByteArray("update") << "u.exe"
                                   << "99.0"
                                   << "/S" << SignatureCheck::Mismatch;
    QTest::newRow("same version written otherwise") << QByteArray("update") << "u.exe"
                                                    << "1.0.6"
                                                    << "/S" << SignatureCheck::Mismatch;
    QTest::newRow("other run parameters") << QByteArray("update") << "u.exe"
                                          << "1.0.06"
                                          << "--evil" << SignatureCheck::Mismatch;
    QTest::newRow("run parameters added to") << QByteArray("update") << "u.exe"
                                             << "1.0.06"
                                             << "/S --evil" << SignatureCheck::Mismatch;
    // Refused before the signature is looked at, whatever it says.
    QTest::newRow("this version") << QByteArray("update") << "u.exe"
                                  << "1.0.05"
                                  << "/S" << SignatureCheck::NotNewer;
    QTest::newRow("older version") << QByteArray("update") << "u.exe"
                                   << "1.0.04"
                                   << "/S" << SignatureCheck::NotNewer;
}

void TestUpdateParse::updateFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, runparams);
    QFETCH(SignatureCheck, result);
    const KeyPair key;
    UpdateDetails d;
    d.version = version;
    d.runparams = runparams;
    // Signed for the version the row claims when that one is not newer, so
    // the refusal cannot come from the signature.
    const QString signedVersion =
        result == SignatureCheck::NotNewer ? version : QStringLiteral("1.0.06");
    d.signature = key.sign(*updateSignedMessage(
        sha256("update"), QStringLiteral("u.exe"), signedVersion,
        result == SignatureCheck::NotNewer ? runparams : QStringLiteral("/S")));
    QCOMPARE(checkUpdateFile(file, name, d, key.publicBase64()), result);
}

void TestUpdateParse::fileName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "https://h.example/files/ktlv106.exe"
                           << "ktlv106.exe";
    QTest::newRow("query is not part of it") << "https://h.example/get.exe?v=2"
                                             << "get.exe";
    QTest::newRow("escapes read") << "https://h.example/files/my%20update.exe"
                                  << "my update.exe";
    QTest::newRow("escaped slash cannot climb") << "https://h.example/files/..%2F..%2Fbin%2Fsh"
                                                << "sh";
    QTest::newRow("folder") << "https://h.example/files/"
                            << "";
    QTest::newRow("dot dot") << "https://h.example/files/%2E%2E"
                             << "";
    QTest::newRow("control character") << "https://h.example/files/a%0Ab.exe"
                                       << "";
}

void TestUpdateParse::fileName()
{
    QFETCH(QString, address);
    QTEST(updateFileName(QUrl(address)), "name");
}

void TestUpdateParse::nextAddress_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("to"); // empty: refused

    QTest::newRow("relative, https kept") << "https://h.example/a/u.htm"
                                          << "b.htm"
                                          << "https://h.example/a/b.htm";
    QTest::newRow("https to https") << "https://h.example/u.htm"
                                    << "https://m.example/u.htm"
                                    << "https://m.example/u.htm";
    QTest::newRow("http to https") << "http://h.example/u.htm"
                                   << "https://h.example/u.htm"
                                   << "https://h.example/u.htm";
    QTest::newRow("http to http") << "http://h.example/u.htm"
                                  << "http://m.example/u.htm"
                                  << "http://m.example/u.htm";
    QTest::newRow("https to http") << "https://h.example/u.htm"
                                   << "http://h.example/u.htm"
                                   << "";
    QTest::newRow("https to http in capitals") << "https://h.example/u.htm"
                                               << "HTTP://h.example/u.htm"
                                               << "";
    QTest::newRow("https to scheme-relative keeps https") << "https://h.example/u.htm"
                                                          << "//m.example/u.htm"
                                                          << "https://m.example/u.htm";
    QTest::newRow("to a local file") << "http://h.example/u.htm"
                                     << "file:///etc/passwd"
                                     << "";
    QTest::newRow("to javascript") << "http://h.example/u.htm"
                                   << "javascript:alert(1)"
                                   << "";
    QTest::newRow("no host") << "http://h.example/u.htm"
                             << "http:///u.htm"
                             << "";
    QTest::newRow("empty item") << "https://h.example/u.htm"
                                << "  "
                                << "";
}

void TestUpdateParse::nextAddress()
{
    QFETCH(QString, from);
    QFETCH(QString, item);
    QFETCH(QString, to);
    qunsetenv("PELLATRA_NO_NETWORK");
    QString why;
    const QUrl next = nextUpdateAddress(QUrl(from), item, &why);
    qputenv("PELLATRA_NO_NETWORK", "1");
    QCOMPARE(next.toString(), to);
    QCOMPARE(why.isEmpty(), !to.isEmpty());
}

void TestUpdateParse::addressAllowed_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("networkOff");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("loopback, network off") << "http://127.0.0.1:8080/u.htm" << true << true;
    QTest::newRow("localhost, network off") << "http://localhost/u.htm" << true << true;
    QTest::newRow("ipv6 loopback, network off") << "http://[::1]:81/u.htm" << true << true;
    QTest::newRow("default, network off") << defaultUpdateAddress() << true << false;
    QTest::newRow("default, network on") << defaultUpdateAddress() << false << true;
    QTest::newRow("local file") << "file:///update.htm" << false << false;
    QTest::newRow("ftp") << "ftp://h.example/u.htm" << false << false;
    QTest::newRow("relative") << "u.htm" << false << false;
}

void TestUpdateParse::addressAllowed()
{
    QFETCH(QString, address);
    QFETCH(bool, networkOff);
    QFETCH(bool, allowed);
    if (networkOff)
        qputenv("PELLATRA_NO_NETWORK", "1");
    else
        qunsetenv("PELLATRA_NO_NETWORK");
    QString why;
    QCOMPARE(pellatra::addressAllowed(QUrl(address), &why), allowed);
    QCOMPARE(why.isEmpty(), allowed);
    qputenv("PELLATRA_NO_NETWORK", "1");
}

QTEST_GUILESS_MAIN(TestUpdateParse)
#include "tst_updateparse.moc"
