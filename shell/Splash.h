// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window shown while the program starts. It lives on its own, outside
// the main window, and closes itself when its timer fires.

#include <QTimer>
#include <QWidget>

class QLabel;

namespace pellatra {

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 5000;

    explicit TSplashScreen(QWidget* parent = nullptr);

    // Enables the timer, shows the window and paints it at once, before the
    // main window is built.
    void start();

    QTimer* timer() { return &m_timer1; }

    void Timer1Timer();

private:
    QTimer m_timer1;
};

} // namespace pellatra
