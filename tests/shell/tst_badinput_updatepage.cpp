// SPDX-License-Identifier: GPL-3.0-or-later
// Update pages as a broken or hostile server may send them: each row is the
// page and what the reader makes of it (the version and the download address
// it found), so a bad page can only yield empty items, never a crash or a
// value taken from the wrong place; and whatever address it names is either
// refused or a web address that keeps to https.

#include "shell/update/UpdateInfo.h"

#include <QtTest>

using namespace pellatra;

namespace {

// Name and value go in as they are, without escaping, so a row can place stray bytes between the
// quotes. Both are byte arrays, which lets NULs and invalid UTF-8 reach the parser unchanged.
QByteArray item(const QByteArray& name, const QByteArray& value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">";
}

} // namespace

// Qt Test calls initTestCase() once before the rows, so a PELLATRA_NO_NETWORK inherited from the
// environment is gone before the first address is judged.
class TestBadInputUpdatePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the addresses are read here; nothing is fetched.
    void initTestCase() { qunsetenv("PELLATRA_NO_NETWORK"); }
    // Qt Test pairs this with badPage() by the _data suffix, so the two names have to change
    // together.
    void badPage_data();
    void badPage();
};

// Cells are streamed in column order and must have the column's type. A bare literal is stored as
// a QString, which is why literal pages are wrapped in QByteArray or joined to one.
void TestBadInputUpdatePage::badPage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    // The rows tie this to the program's own version: 1.0.04 must not count as newer and 1.0.06
    // must. Moving the program to 1.0.06 or later means new numbers in the rows.
    QTest::addColumn<bool>("newer"); // than this program

    // Two items on two lines, used again below behind damaged or bulky input to show that the
    // parser recovers and still finds both.
    const QByteArray good = item("version", "1.0.06") + "\n" + item("url", "http://h.example/u");
    QTest::newRow("good page") << good << "1.0.06"
                               << "http://h.example/u" << true;
    QTest::newRow("empty page") << QByteArray() << ""
                                << "" << false;
    // The marker has to match in full: with one letter missing, the well-formed name and value
    // after it are ignored.
    QTest::newRow("marker cut short")
        << QByteArray("<META HTTP-EQUI=\"version\" CONTENT=\"2\">") << ""
        << "" << false;
    QTest::newRow("marker at the very end") << QByteArray("<META HTTP-EQUIV") << ""
                                            << "" << false;
    QTest::newRow("marker then nothing but the equals") << QByteArray("<META HTTP-EQUIV=") << ""
                                                        << "" << false;
    QTest::newRow("CONTENT is found anywhere on the line")
        << QByteArray("CONTENT=\"2\" <META HTTP-EQUIV=\"version\">") << "2"
        << "" << true;
    QTest::newRow("name quote never closed")
        << QByteArray("<META HTTP-EQUIV=\"version CONTENT=2>") << ""
        << "" << false;
    QTest::newRow("value quote never closed")
        << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=\"2.0") << ""
        << "" << false;
    // A value has to close on its own line. Not even the 2.0 before the break is kept.
    QTest::newRow("value closed on the next line only")
        << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=\"2.0\n\">") << ""
        << "" << false;
    // The next quote after the open one belongs to the version tag below. A search running past
    // the line break would take that tag's start into the address and lose the version.
    QTest::newRow("unterminated item does not swallow the next")
        << "<META HTTP-EQUIV=\"url\" CONTENT=\"http://bad\n" + good << "1.0.06"
        << "http://h.example/u" << true;
    QTest::newRow("CONTENT without a quote")
        << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=2.0>") << ""
        << "" << false;
    QTest::newRow("two items on one line: the first counts")
        << item("version", "3") + item("version", "4") << "3"
        << "" << true;
    // Across lines the last item of a name wins, unlike two on one line. Here 1.0.04 replaces 3,
    // so the page no longer counts as newer.
    QTest::newRow("later item replaces an earlier one")
        << item("version", "3") + "\n" + item("version", "1.0.04") << "1.0.04"
        << "" << false;
    QTest::newRow("item names match exactly")
        << item("Version", "9") + "\n" + item("URL", "http://x") << ""
        << "" << false;
    // The length of 4 counts the 1, the dot, the NUL and the 9. Without it the text would end at
    // the NUL and be just "1.".
    QTest::newRow("NUL bytes inside a value") << item("version", QByteArray("1.\0"
                                                                            "9",
                                                                            4))
                                              << QString::fromLatin1("1.\0"
                                                                     "9",
                                                                     4)
                                              << "" << false;
    // Each of the two undecodable bytes becomes one replacement character, and the result does not
    // count as newer.
    QTest::newRow("invalid UTF-8")
        << item("version", "\xff\xfe") << QStringLiteral("\ufffd\ufffd") << "" << false;
    // Two million dots make 2,000,001 empty parts when split. The text must come back whole and
    // compare as not newer.
    QTest::newRow("version of a billion parts")
        << item("version", QByteArray(2'000'000, '.')) << QString(2'000'000, QLatin1Char('.')) << ""
        << false;
    // The digits are kept as text, but a number too large to convert must not pass for a newer
    // version.
    QTest::newRow("version part beyond every integer")
        << item("version", "99999999999999999999999") << "99999999999999999999999"
        << "" << false;
    const QByteArray huge(8 * 1024 * 1024, 'a');
    QTest::newRow("8 MB item") << item("url", huge) << "" << QString::fromLatin1(huge) << false;
    // The parser reports an address just as it stands, whatever its scheme. Judging it is left to
    // nextUpdateAddress(), which badPage() calls afterwards.
    QTest::newRow("url to a local file") << item("url", "file:///etc/shadow") << ""
                                         << "file:///etc/shadow" << false;
    QTest::newRow("url to a script") << item("url", "javascript:alert(1)") << ""
                                     << "javascript:alert(1)" << false;
    QTest::newRow("url stepping down to http") << item("url", "http://h.example/u.exe") << ""
                                               << "http://h.example/u.exe" << false;
    // The value runs to its closing quote, so the angle brackets inside it do not end the tag.
    QTest::newRow("url of markup")
        << item("url", "<font color=red size=6><b>Official Security Patch.EXE") << ""
        << "<font color=red size=6><b>Official Security Patch.EXE" << false;
    QTest::newRow("8 MB of line breaks") << QByteArray(8 * 1024 * 1024, '\n') + good << "1.0.06"
                                         << "http://h.example/u" << true;
    // The counterpart of the row above: one line of 8 MB in which every byte could begin a marker,
    // with the real one at its end.
    QTest::newRow("8 MB without a line break, then an item")
        << QByteArray(8 * 1024 * 1024, '<') + item("version", "2") << "2"
        << "" << true;
}

// Runs once per row. The redirect address has no column, so it is checked only in the loop, by the
// same rule as the download address.
void TestBadInputUpdatePage::badPage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(bool, newer);
    const UpdateDetails d = parseUpdatePage(page);
    QCOMPARE(d.version, version);
    QCOMPARE(d.url, url);
    QCOMPARE(isNewerVersion(programVersion(), d.version), newer);
    // A page without a name or with a broken one still gets a save name.
    QVERIFY(defaultSaveName(d.url).size() <= d.url.size());
    // Read from an https page, the address is refused with a cause or is
    // an https address.
    for (const QString& named : {d.url, d.redirect}) {
        // Declared inside the loop so that a cause given for the first address cannot be taken for
        // one about the second.
        QString why;
        const QUrl next =
            nextUpdateAddress(QUrl(QStringLiteral("https://h.example/update.htm")), named, &why);
        // Exactly one of the two is filled: a refusal comes with its cause, and an accepted
        // address leaves no cause behind.
        QCOMPARE(next.isEmpty(), !why.isEmpty());
        // A refused address is empty and has no scheme to compare. An accepted one needs a host as
        // well, since a URL can have the https scheme and yet name no server.
        if (!next.isEmpty()) {
            QCOMPARE(next.scheme(), QStringLiteral("https"));
            QVERIFY(!next.host().isEmpty());
        }
    }
}

// This main creates no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestBadInputUpdatePage)
#include "tst_badinput_updatepage.moc"
