// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramVersion.h"

namespace pellatra {

QString programVersion()
{
    return QStringLiteral("1.0.05");
}

QString programCompileDate()
{
    return QStringLiteral("January 23, 2000");
}

} // namespace pellatra
