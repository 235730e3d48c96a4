// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start of a core suite that paints: a QGuiApplication on the offscreen
// platform, which is all a report needs, and United States English as the
// locale. It links no Qt Widgets, so a report that reached for a widget
// would not build here.

#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

#define PELLATRA_CORE_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QGuiApplication app(argc, argv);                                                           \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
