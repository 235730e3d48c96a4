// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Resources.h"

#include <QtGlobal>

static void initPellatraResources()
{
    Q_INIT_RESOURCE(pellatra);
}

namespace pellatra {
void initResources()
{
    static const bool done = (initPellatraResources(), true);
    (void)done;
}
} // namespace pellatra
