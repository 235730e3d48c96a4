// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole-process programs end when a window has painted once: this
// closes the window (or quits) right after the first paint event of what it
// watches has been handled.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pellatra::bench {

class AfterFirstPaint : public QObject {
public:
    // Without a window to close, the application quits.
    explicit AfterFirstPaint(QWidget* close = nullptr) : m_close(close) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            if (m_close)
                QTimer::singleShot(0, m_close, [w = m_close] { w->close(); });
            else
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* m_close;
    bool m_done = false;
};

} // namespace pellatra::bench
