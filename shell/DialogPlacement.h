// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a modal dialog of the main window opens: centred over the window,
// each offset half the difference of the outer sizes in whole pixels, the
// half rounded toward zero (so a dialog larger than the window still sits
// symmetrically, shifted up and left by the truncated half).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pellatra {

QPoint centredTopLeft(const QRect& over, const QSize& dialog);

// Moves dialog (not yet shown) so that its outer frame is centred over
// the outer frame of over.
void centreDialogOver(QWidget* dialog, const QWidget* over);

} // namespace pellatra
