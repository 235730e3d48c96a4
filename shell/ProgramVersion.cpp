// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramVersion.h"

namespace pellatra {

QString programVersion()
{
    return QStringLiteral(PELLATRA_VERSION);
}

QString programCompileDate()
{
    return QStringLiteral(PELLATRA_BUILD_DATE);
}

} // namespace pellatra
