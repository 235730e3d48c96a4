// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window shown while the program starts. It lives on its own, outside
// the main window, and closes itself when its timer fires, when the main
// window it hands over to is on screen, or at a click or a key.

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

    // Closes once `mainWindow`, already shown, is on screen: a window that
    // stays on top must not sit over the links and fields the user reaches
    // for next.
    void finish(QWidget* mainWindow);

    QTimer* timer() { return &m_timer1; }

    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTimer m_timer1;
};

} // namespace pellatra
