#include "shell/ProgramVersion.h"

namespace pellatra {

QString programVersion()
{
    return QStringLiteral("1.0.05");
}

QString programCompileDate()
{
    return QStringLiteral(PELLATRA_BUILD_DATE);
}

} // namespace pellatra
