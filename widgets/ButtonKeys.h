// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QEvent;
class QKeyEvent;

namespace pellatra {

// The key event when event is a press of Enter or Return, else nullptr.
const QKeyEvent* enterKeyPress(const QEvent* event);

// Enter and Return press the focused push or tool button, as Space does, in
// every window of the program; a keyboard user should not need to know
// which of the two keys a button answers. Check boxes and radio buttons keep
// Space alone. Installed once on the application.
void installEnterPressesButtons();

} // namespace pellatra
