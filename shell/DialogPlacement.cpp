// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogPlacement.h"

#include <QWidget>

namespace pellatra {

QPoint centredTopLeft(const QRect& over, const QSize& dialog)
{
    // C++ division truncates toward zero, which is the rounding wanted.
    return {over.left() + (over.width() - dialog.width()) / 2,
            over.top() + (over.height() - dialog.height()) / 2};
}

void centreDialogOver(QWidget* dialog, const QWidget* over)
{
    // A created window knows its frame where the platform tells it before
    // the window is shown; the outer sizes are then the ones compared.
    dialog->winId();
    dialog->move(centredTopLeft(over->frameGeometry(), dialog->frameGeometry().size()));
}

} // namespace pellatra
