// Reading the update page, comparing versions, naming the saved file and
// checking signatures: the parts of the update wizard that need no window
// and no network.

#include "shell/UpdateInfo.h"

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
