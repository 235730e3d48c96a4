// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for startup_pellatra: a bare main window with a menu bar and
// a status bar, built the same way and quitting on its first paint.

#include "bench/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    w.setCentralWidget(new QLabel(QStringLiteral("bare")));
    w.statusBar()->showMessage(QStringLiteral("ready"));
    w.setFixedSize(620, 478);
    pellatra::bench::AfterFirstPaint quit;
    w.installEventFilter(&quit);
    w.show();
    return app.exec();
}
