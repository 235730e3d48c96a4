// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes show the program's LF CR line breaks as single breaks while
// keeping the text as given.

#include "tests/support/GuiTest.h"
#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace pellatra;

class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineBreaks_data();
    void lineBreaks();
    void boxShowsOneBreakAndKeepsTheSource();
    void outsideTextIsBounded_data();
    void outsideTextIsBounded();
    void errorBoxShowsTheCauseBelow_data();
    void errorBoxShowsTheCauseBelow();
    void markupShowsAsItStands_data();
    void markupShowsAsItStands();
};

void TestMessageBox::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LF CR") << "a\n\rb"
                           << "a\nb";
    QTest::newRow("empty line between") << "a\n\r\n\rb"
                                        << "a\n\nb";
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\nb";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\nb";
    QTest::newRow("plain") << "no breaks"
                           << "no breaks";
}

void TestMessageBox::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(displayLineBreaks(text), shown);
}

void TestMessageBox::boxShowsOneBreakAndKeepsTheSource()
{
    QString shown;
    pellatra::test::watchdog().expectDialog([&shown](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        shown = box->text();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    QWidget parent;
    informBox(&parent, QStringLiteral("one\n\rtwo"));
    QCOMPARE(shown, QStringLiteral("one\ntwo"));
}

void TestMessageBox::outsideTextIsBounded_data()
{
    const QChar dots(0x2026);
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short text as it is") << "Cannot create file /a/b.ktl: No space left on device"
                                         << "Cannot create file /a/b.ktl: No space left on device";
    QTest::newRow("the program's four lines as they are")
        << "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
           "Please try again with reasonable values."
        << "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
           "Please try again with reasonable values.";
    QTest::newRow("a line of 160 characters stays whole")
        << QString(160, QLatin1Char('a')) << QString(160, QLatin1Char('a'));
    QTest::newRow("a longer line is cut in its middle, both ends kept")
        << "/home/" + QString(500, QLatin1Char('x')) + "/house.ktl"
        << "/home/" + QString(73, QLatin1Char('x')) + dots + QString(70, QLatin1Char('x')) +
               "/house.ktl";
    QTest::newRow("10 MB in one line")
        << QString(10 * 1024 * 1024, QLatin1Char('7'))
        << QString(79, QLatin1Char('7')) + dots + QString(79, QLatin1Char('7')) + dots;
    QTest::newRow("six lines stay") << "1\n2\n3\n4\n5\n6"
                                    << "1\n2\n3\n4\n5\n6";
    QTest::newRow("a seventh line and more are left out")
        << "1\n2\n3\n4\n5\n6\n7\n8" << QStringLiteral("1\n2\n3\n4\n5\n") + dots;
    QTest::newRow("10 MB of line breaks")
        << QString(10 * 1024 * 1024, QLatin1Char('\n')) << QStringLiteral("\n\n\n\n\n") + dots;
    QTest::newRow("a character beyond the basic plane is not cut in two")
        << QString(78, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8F\xA0") +
               QString(200, QLatin1Char('b'))
        << QString(78, QLatin1Char('a')) + dots + QString(80, QLatin1Char('b'));
}

void TestMessageBox::outsideTextIsBounded()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(boundedBoxText(text), shown);
}

void TestMessageBox::errorBoxShowsTheCauseBelow_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a file and the system's reason")
        << "Cannot create file /home/someone/house.ktl: No space left on device"
        << "Cannot create file /home/someone/house.ktl: No space left on device";
    // Laying this out whole froze the program for more than a minute.
    QTest::newRow("10 MB cause") << QString(10 * 1024 * 1024, QLatin1Char('9'))
                                 << QString(79, QLatin1Char('9')) + QChar(0x2026) +
                                        QString(79, QLatin1Char('9')) + QChar(0x2026);
}

void TestMessageBox::errorBoxShowsTheCauseBelow()
{
    QFETCH(QString, cause);
    QFETCH(QString, shown);
    pellatra::test::watchdog().expectMessage();
    QWidget parent;
    errorBox(&parent, QStringLiteral("An unidentified error has occurred."), cause);
    QCOMPARE(pellatra::test::watchdog().takeMessages(),
             QStringList{"An unidentified error has occurred."});
    QCOMPARE(pellatra::test::watchdog().lastCauses(), QStringList{shown});
}

// What a file, a path or a server said may look like markup; every label
// of every kind of box shows it as it stands, with no link to click.
void TestMessageBox::markupShowsAsItStands_data()
{
    const QString link = QStringLiteral(
        "<a href=\"http://evil.example/\"><b>Click here to repair this file</b></a>");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a link in an error's cause") << "error"
                                                << "An unidentified error has occurred." << link;
    QTest::newRow("a link in an error's text") << "error" << link << "a cause";
    QTest::newRow("markup in a message") << "inform"
                                         << "<h1>" + link << "";
    QTest::newRow("markup in a question") << "confirm"
                                          << "<b>Replace it?</b>"
                                          << "";
}

void TestMessageBox::markupShowsAsItStands()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    QStringList shown;
    pellatra::test::watchdog().expectDialog([&shown](QWidget* w) {
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->openExternalLinks());
            shown << label->text();
        }
        static_cast<QMessageBox*>(w)->buttons().constFirst()->click();
    });
    QWidget parent;
    if (kind == QLatin1String("error"))
        errorBox(&parent, text, cause);
    else if (kind == QLatin1String("inform"))
        informBox(&parent, text);
    else
        confirmBox(&parent, text);
    QStringList expected{text};
    if (!cause.isEmpty())
        expected << cause;
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

PELLATRA_GUI_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
