// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The name a screen reader gives the program. The toolkit would take the
// application name, which here is the one settings and files are kept
// under; a display name would instead be added to every window caption.

#include <QString>

namespace pellatra {

void setProgramNameForScreenReaders(const QString& name);

} // namespace pellatra
