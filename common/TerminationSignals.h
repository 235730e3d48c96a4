// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pellatra {

// Makes SIGTERM, SIGINT and SIGHUP end the event loop once the current event
// is handled, so that the program ends through its destructors (the
// recent-files list is saved at exit) when the session ends or a terminal
// closes, instead of dying with unsaved state. Call once, after the
// application object exists.
void quitOnTerminationSignals();

} // namespace pellatra
