// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pellatra {

// Borderless buttons that read as links: the caption turns red while the
// mouse is over the button and black again when it leaves.
void hoverEnter(QWidget* button);
void hoverLeave(QWidget* button);
// Makes a button colour itself this way (and starts it black).
void installHoverColouring(QWidget* button);

} // namespace pellatra
