// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first painted main window: the program's own start
// sequence (main window creation with its preferences and resets), then
// quit as soon as the window has painted once. Timed from outside.

#include "bench/FirstPaint.h"
#include "shell/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV-bench"));
    pellatra::TfrmMain frm;
    pellatra::bench::AfterFirstPaint quit;
    frm.installEventFilter(&quit);
    frm.show();
    return app.exec();
}
