// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Comparisons shared by the engine suites: money compared in whole cents (so
// a failure prints two integers), other values within a stated tolerance.

#include <QString>
#include <QTest>

#include <cmath>

namespace financetest {

inline qint64 cents(double amount)
{
    return std::llround(amount * 100.0);
}

inline bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

inline QByteArray nearMessage(const char* what, double actual, double expected, double tolerance)
{
    return QStringLiteral("%1 = %2, expected %3 within %4")
        .arg(QString::fromUtf8(what))
        .arg(actual, 0, 'g', 17)
        .arg(expected, 0, 'g', 17)
        .arg(tolerance, 0, 'g', 3)
        .toUtf8();
}

} // namespace financetest

#define COMPARE_NEAR(actual, expected, tolerance)                                                  \
    do {                                                                                           \
        const double actual_ = (actual);                                                           \
        const double expected_ = (expected);                                                       \
        QVERIFY2(financetest::near(actual_, expected_, (tolerance)),                               \
                 financetest::nearMessage(#actual, actual_, expected_, (tolerance)).constData());  \
    } while (false)
