#include "persistence/Preferences.h"

#include "shell/Main.h"

namespace pellatra {

void ReadPreferences(TfrmMain& frm)
{
    MainState& s = frm.state();
    s.UseSampleValues = 1;
}

} // namespace pellatra
