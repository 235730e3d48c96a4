// SPDX-License-Identifier: GPL-3.0-or-later
// The modules loaded on first use, found as the program finds them: this
// suite links none of them and runs from the program's own folder, so the
// charts module is opened from its file and takes the rest from here.

#include "common/LazyModule.h"
#include "shell/Help.h"
#include "shell/UpdateCheck.h"
#include "tests/support/GuiTest.h"
#include "widgets/ChartWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <dlfcn.h>

#include <memory>
#include <stdexcept>

using namespace pellatra;

class TestModules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chartWindowLoadsTheChartsModule();
    void everyModuleLoads();
    void everyEntryIsThere_data();
    void everyEntryIsThere();
    void failuresNameTheModule_data();
    void failuresNameTheModule();
};

void TestModules::chartWindowLoadsTheChartsModule()
{
    QVERIFY(!dlopen("libpellatra-charts.so", RTLD_NOW | RTLD_NOLOAD));
    QWidget parent;
    auto window = std::make_unique<ChartWindow>(QStringLiteral("Chart"), &parent);
    QVERIFY(window->controls());
    QVERIFY(window->chartWidget());
    QCOMPARE(window->chartWidget()->objectName(), QStringLiteral("chtSchedule"));
    window->controls()->setTitles(QStringLiteral("Schedule"), QStringLiteral("Payment"));
    window->controls()->setLines({{QStringLiteral("Balance"),
                                   Qt::blue,
                                   false,
                                   {QPointF(0, 1000), QPointF(1, 500), QPointF(2, 0)}}});
    QVERIFY(dlopen("libpellatra-charts.so", RTLD_NOW | RTLD_NOLOAD));
}

void TestModules::everyModuleLoads()
{
    // From the build folder, where the program runs before it is installed.
    QStringList listed;
    for (const char* module : kModules) {
        const QString file = moduleFile(module);
        QCOMPARE(QFileInfo(file).canonicalFilePath(),
                 QFileInfo(moduleCandidates(module).last()).canonicalFilePath());
        listed << QFileInfo(file).fileName();
    }
    // Every module the build made is one the program knows of.
    const QStringList built = QDir(QCoreApplication::applicationDirPath())
                                  .entryList({QStringLiteral("libpellatra-*.so")}, QDir::Files);
    listed.sort();
    QCOMPARE(built, listed);
}

void TestModules::everyEntryIsThere_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("charts") << QByteArray("charts") << QByteArray(kMakeScheduleChart);
    QTest::newRow("help") << QByteArray("help") << QByteArray(kHelpForWindow);
    QTest::newRow("update") << QByteArray("update") << QByteArray(kRunUpdateCheck);
}

void TestModules::everyEntryIsThere()
{
    // The names the program asks for are the ones the modules define.
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, entry);
    QVERIFY(moduleFunction(module.constData(), entry.constData()));
}

void TestModules::failuresNameTheModule_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("message");

    QTest::newRow("no such module")
        << QByteArray("nothing") << QByteArray("f")
        << QStringLiteral("The nothing module of Pellatra cannot be loaded: "
                          "libpellatra-nothing.so is not installed");
    QTest::newRow("no such function")
        << QByteArray("charts") << QByteArray("pellatra_no_such_function")
        << QStringLiteral("The charts module of Pellatra cannot be loaded: "
                          "it has no pellatra_no_such_function");
}

void TestModules::failuresNameTheModule()
{
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, function);
    QFETCH(QString, message);
    try {
        moduleFunction(module.constData(), function.constData());
        QFAIL("no error");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

PELLATRA_GUI_TEST_MAIN(TestModules)
#include "tst_modules.moc"
