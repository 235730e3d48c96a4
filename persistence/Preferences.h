#pragma once

namespace pellatra {

class TfrmMain;

// Reads KTLV.INI once at start into the main window's state.
void ReadPreferences(TfrmMain& frm);

} // namespace pellatra
