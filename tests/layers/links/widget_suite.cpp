// SPDX-License-Identifier: GPL-3.0-or-later
// A suite that links Qt Widgets, built only for the link check's fixture to
// name; it is never run.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
