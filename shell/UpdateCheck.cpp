// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpdateCheck.h"

#include "common/LazyModule.h"

namespace pellatra {

bool runUpdateCheck(QWidget* window)
{
    const auto run =
        reinterpret_cast<bool (*)(QWidget*)>(moduleFunction("update", kRunUpdateCheck));
    return run(window);
}

} // namespace pellatra
