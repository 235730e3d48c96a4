// SPDX-License-Identifier: GPL-3.0-or-later
// The splash, About and Disclaimer windows, their opening from the main
// window (centred by integer halves) and the Internet menu's addresses.

#include "common/MakerAddresses.h"
#include "shell/About.h"
#include "shell/DialogPlacement.h"
#include "shell/Disclaim.h"
#include "shell/Main.h"
#include "shell/ProgramVersion.h"
#include "shell/Splash.h"
#include "tests/support/Contrast.h"
#include "tests/support/GuiTest.h"
#include "widgets/DeskCalculator.h"
#include "widgets/LinkLabel.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::watchdog;

// Stands in for the desktop's browser and mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

class TestSmallWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void splashShowsProductAndVersion();
    void splashClosesItselfWhenItsTimerFires();
    void splashGivesWay_data();
    void splashGivesWay();
    void aboutTexts();
    void aboutLinkColoursAndOpens();
    void aboutLinkFailureIsReported();
    void disclaimerTexts();
    void centringArithmetic_data();
    void centringArithmetic();
    void dialogsOpenCentredAndClose_data();
    void dialogsOpenCentredAndClose();
    void menuPagePictureOpensAbout();
    void popupCalculatorOpensCentredOnScreen();
    void internetMenuOpensAddresses_data();
    void internetMenuOpensAddresses();
    void internetMenuReportsFailures_data();
    void internetMenuReportsFailures();

private:
    UrlCatcher m_catcher;
};

void TestSmallWindows::init()
{
    QSettings().remove(QStringLiteral("Internet"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
    m_catcher.opened.clear();
}

void TestSmallWindows::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestSmallWindows::splashShowsProductAndVersion()
{
    TSplashScreen splash;
    QCOMPARE(splash.size(), QSize(344, 126));
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.findChild<QLabel*>("Label13")->text(), QStringLiteral("Pellatra"));
    QCOMPARE(splash.findChild<QLabel*>("Label2")->text(), QStringLiteral("1.0.05"));
    QCOMPARE(splash.findChild<QLabel*>("Label1")->text(),
             makerAddressDefault(MakerAddress::HomePage));
    QVERIFY(splash.findChild<QWidget*>("Shape1")->size() == QSize(213, 5));
    // Created with its timer off: only the start sequence enables it.
    QVERIFY(!splash.timer()->isActive());
}

void TestSmallWindows::splashClosesItselfWhenItsTimerFires()
{
    QPointer<TSplashScreen> splash = new TSplashScreen;
    splash->start();
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->timer()->interval(), 5000);
    QVERIFY(splash->timer()->isActive());
    // Nobody touches it: it must close and free itself.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 8000);
}

void TestSmallWindows::splashGivesWay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click") << "click";
    QTest::newRow("a key") << "key";
    QTest::newRow("the main window on screen") << "main";
    QTest::newRow("a main window never shown") << "hidden main";
}

void TestSmallWindows::splashGivesWay()
{
    QFETCH(QString, how);
    QPointer<TSplashScreen> splash = new TSplashScreen;
    splash->start();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QWidget main;
    if (how == QLatin1String("click")) {
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 30));
    } else if (how == QLatin1String("key")) {
        QTest::keyClick(splash, Qt::Key_Space);
    } else if (how == QLatin1String("main")) {
        main.show();
        splash->finish(&main);
    } else {
        // Nothing to give way to: the splash must not wait for it.
        splash->finish(&main);
    }
    // Well before its five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 2000);
}

void TestSmallWindows::aboutTexts()
{
    TAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About ..."));
    QCOMPARE(about.size(), QSize(363, 197));
    QCOMPARE(about.findChild<QLabel*>("Label13")->text(), QStringLiteral("Pellatra"));
    QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QStringLiteral("Version:"));
    QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("1.0.05"));
    QCOMPARE(about.findChild<QLabel*>("Label6")->text(), QStringLiteral("Compile Date:"));
    // The day this program was built, as the update page writes dates.
    const QString built = about.findChild<QLabel*>("lblDate")->text();
    const QDate day = QLocale(QLocale::English).toDate(built, QStringLiteral("MMMM d, yyyy"));
    QVERIFY2(day.isValid(), qPrintable(built));
    QVERIFY2(day <= QDate::currentDate().addDays(1), qPrintable(built));
    QCOMPARE(built, programCompileDate());
    QCOMPARE(about.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Visit Corvane Software's website at:"));
    auto* link = about.findChild<LinkLabel*>("OvcURL1");
    QCOMPARE(link->text(), makerAddressDefault(MakerAddress::HomePage));
    QCOMPARE(link->toolTip(), QStringLiteral(" Click to visit Corvane Software's website ..."));
    auto* ok = about.findChild<QPushButton*>("btnClose");
    QCOMPARE(ok->text(), QStringLiteral(" &OK"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Close About window."));
}

void TestSmallWindows::aboutLinkColoursAndOpens()
{
    QSettings().setValue(makerAddressKey(MakerAddress::HomePage),
                         QStringLiteral("https://homes.corvane.example/start"));
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* link = about.findChild<LinkLabel*>("OvcURL1");
    QCOMPARE(link->text(), QStringLiteral("https://homes.corvane.example/start"));
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(link, &enter);
    // Red while the mouse is over it, still readable on the white panel.
    const QColor hovered = link->palette().color(QPalette::WindowText);
    QCOMPARE(hovered.hue(), 0);
    QVERIFY(test::contrastRatio(hovered, Qt::white) >= test::kTextContrast);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 4, link->height() / 2));
    QCOMPARE(m_catcher.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://homes.corvane.example/start"))});
}

void TestSmallWindows::aboutLinkFailureIsReported()
{
    // A handler whose slot does not exist makes the desktop report failure.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "noSuchSlot");
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* link = about.findChild<LinkLabel*>("OvcURL1");
    watchdog().expectMessage(QMessageBox::Ok);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 4, link->height() / 2));
    QTRY_COMPARE(watchdog().pendingExpectations(), 0);
    const QStringList messages = watchdog().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("could not be opened")),
             qPrintable(messages.first()));
}

void TestSmallWindows::disclaimerTexts()
{
    TfrmDisclaim disclaimer;
    QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Disclaimer"));
    QCOMPARE(disclaimer.size(), QSize(224, 159));
    auto* first = disclaimer.findChild<QLabel*>("Label1");
    auto* second = disclaimer.findChild<QLabel*>("Label2");
    auto* third = disclaimer.findChild<QLabel*>("Label3");
    QCOMPARE(first->text(),
             QStringLiteral(
                 "NOTE:  While effort was made to ensure the accuracy of these calculations,"));
    QCOMPARE(second->text(),
             QStringLiteral("there is  NO WARRANTY,  expressed or implied, for the accuracy or "
                            "applicability of this information to your particular financial "
                            "question."));
    QCOMPARE(third->text(), QStringLiteral("Please consult your own financial advisor before "
                                           "making any financial decision."));
    QVERIFY(second->font().bold());
    QCOMPARE(second->palette().color(QPalette::WindowText).hue(), 0);
    QVERIFY(!first->font().bold());
    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(Qt::black));
    for (QLabel* l : {first, second, third}) {
        QVERIFY(l->wordWrap());
        QVERIFY(l->alignment() & Qt::AlignHCenter);
    }
    auto* ok = disclaimer.findChild<QPushButton*>("btnClose");
    QCOMPARE(ok->text(), QStringLiteral(" &OK"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Close Disclaimer window."));
}

void TestSmallWindows::centringArithmetic_data()
{
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("even differences")
        << QRect(100, 50, 620, 478) << QSize(220, 158) << QPoint(300, 210);
    // The About window over the main window: 257 and 281 halve to 128, 140.
    QTest::newRow("odd differences")
        << QRect(100, 50, 620, 478) << QSize(363, 197) << QPoint(228, 190);
    QTest::newRow("odd differences at an odd place")
        << QRect(-7, 3, 621, 479) << QSize(224, 159) << QPoint(191, 163);
    // A dialog larger than the window: -3 / 2 is -1, not -2.
    QTest::newRow("negative odd differences")
        << QRect(10, 10, 100, 100) << QSize(103, 105) << QPoint(9, 8);
}

void TestSmallWindows::centringArithmetic()
{
    QFETCH(QRect, over);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredTopLeft(over, dialog), topLeft);
}

void TestSmallWindows::dialogsOpenCentredAndClose_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("className");
    QTest::newRow("about from the help menu") << "MnuHelpAbout"
                                              << "pellatra::TAboutBox";
    QTest::newRow("disclaimer from the help menu") << "MnuHelpDisclaimer"
                                                   << "pellatra::TfrmDisclaim";
    QTest::newRow("disclaimer from the window popup") << "mnuPopDisclaimer"
                                                      << "pellatra::TfrmDisclaim";
    QTest::newRow("disclaimer from the calculators popup") << "mnuPopCalcsDisclaimer"
                                                           << "pellatra::TfrmDisclaim";
}

void TestSmallWindows::dialogsOpenCentredAndClose()
{
    QFETCH(QString, command);
    QFETCH(QString, className);
    auto frm = pellatra::test::openMainWindow();
    QVERIFY(frm);
    frm->move(101, 77);
    frm->gotoPage(QStringLiteral("MQ"));
    const QString pageBefore = frm->activePageId();

    QString seenClass;
    QPoint seenPos;
    QSize seenSize;
    QRect mainFrame;
    watchdog().expectDialog([&](QWidget* dialog) {
        seenClass = QString::fromLatin1(dialog->metaObject()->className());
        seenPos = dialog->frameGeometry().topLeft();
        seenSize = dialog->frameGeometry().size();
        mainFrame = frm->frameGeometry();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    });
    frm->action(command)->trigger();
    QCOMPARE(watchdog().pendingExpectations(), 0);
    QCOMPARE(seenClass, className);

    // The outer frames are what is centred, frame included.
    QCOMPARE(seenPos, centredTopLeft(mainFrame, seenSize));

    // Released on close; the main window is as it was.
    QTRY_VERIFY(frm->findChildren<QDialog*>().isEmpty());
    QCOMPARE(frm->activePageId(), pageBefore);
}

void TestSmallWindows::menuPagePictureOpensAbout()
{
    auto frm = pellatra::test::openMainWindow();
    QVERIFY(frm);
    QString seenClass;
    watchdog().expectDialog([&](QWidget* dialog) {
        seenClass = QString::fromLatin1(dialog->metaObject()->className());
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    });
    QTest::mouseClick(frm->findChild<QWidget*>("imgMenuPicture"), Qt::LeftButton);
    QCOMPARE(seenClass, QStringLiteral("pellatra::TAboutBox"));
}

void TestSmallWindows::popupCalculatorOpensCentredOnScreen()
{
    auto frm = pellatra::test::openMainWindow();
    QVERIFY(frm);
    frm->move(3, 5);
    QRect seen;
    QRect screen;
    QString title;
    watchdog().expectDialog([&](QWidget* dialog) {
        seen = dialog->frameGeometry();
        screen = dialog->screen()->availableGeometry();
        title = dialog->windowTitle();
        dialog->close();
    });
    QTest::mouseClick(frm->findChild<QToolButton*>("btnPopupCalculator"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Popup Calculator"));
    QVERIFY(qAbs(seen.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(seen.center().y() - screen.center().y()) <= 1);
    QTRY_VERIFY(frm->findChildren<DeskCalculator*>().isEmpty());
}

void TestSmallWindows::internetMenuOpensAddresses_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("setting"); // empty: the default
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("home page") << "mnuInternetWebURL"
                               << "" << QUrl("https://www.corvane.example/");
    QTest::newRow("freeware page") << "CorvaneFreewarePage1"
                                   << "" << QUrl("https://www.corvane.example/freeware/");
    QTest::newRow("suggestion box") << "SuggestionBox1"
                                    << "" << QUrl("https://www.corvane.example/suggestions/");
    QTest::newRow("suggestions mail") << "mnuInternetEmailURL"
                                      << "" << QUrl("mailto:suggestions@corvane.example");
    QTest::newRow("support mail") << "ContactTechSupport1"
                                  << "" << QUrl("mailto:support@corvane.example");
    QTest::newRow("configured page")
        << "mnuInternetWebURL"
        << "https://local.corvane.example/home" << QUrl("https://local.corvane.example/home");
    QTest::newRow("configured mail written as mailto")
        << "ContactTechSupport1"
        << "mailto:help@corvane.example" << QUrl("mailto:help@corvane.example");
}

void TestSmallWindows::internetMenuOpensAddresses()
{
    QFETCH(QString, command);
    QFETCH(QString, setting);
    QFETCH(QUrl, opened);
    static const QHash<QString, MakerAddress> which = {
        {"mnuInternetWebURL", MakerAddress::HomePage},
        {"CorvaneFreewarePage1", MakerAddress::FreewarePage},
        {"SuggestionBox1", MakerAddress::SuggestionPage},
        {"mnuInternetEmailURL", MakerAddress::SuggestionsMail},
        {"ContactTechSupport1", MakerAddress::SupportMail},
    };
    if (!setting.isEmpty())
        QSettings().setValue(makerAddressKey(which.value(command)), setting);
    auto frm = pellatra::test::openMainWindow({}, {.shown = false});
    QVERIFY(frm);
    frm->action(command)->trigger();
    QCOMPARE(m_catcher.opened, QList<QUrl>{opened});
}

void TestSmallWindows::internetMenuReportsFailures_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("desktopFails");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing opens it")
        << "https://www.corvane.example/" << true
        << "The address https://www.corvane.example/ could not be opened.";
    QTest::newRow("empty setting") << " " << false << "No address is set for this command.";
    QTest::newRow("not a web page")
        << "file:///bin/sh" << false << "The address file:///bin/sh is not valid.";
}

void TestSmallWindows::internetMenuReportsFailures()
{
    QFETCH(QString, setting);
    QFETCH(bool, desktopFails);
    QFETCH(QString, message);
    QSettings().setValue(makerAddressKey(MakerAddress::HomePage), setting);
    if (desktopFails)
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "noSuchSlot");
    auto frm = pellatra::test::openMainWindow({}, {.shown = false});
    QVERIFY(frm);
    watchdog().expectMessage(QMessageBox::Ok);
    frm->action(QStringLiteral("mnuInternetWebURL"))->trigger();
    QCOMPARE(watchdog().takeMessages(), QStringList{message});
    QVERIFY(m_catcher.opened.isEmpty());
}

PELLATRA_GUI_TEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
