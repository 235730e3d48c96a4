// Message boxes show the program's LF CR line breaks as single breaks while
// keeping the text as given.

#include "tests/support/GuiTest.h"
#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

using namespace pellatra;

class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineBreaks_data();
    void lineBreaks();
    void boxShowsOneBreakAndKeepsTheSource();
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

PELLATRA_GUI_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
