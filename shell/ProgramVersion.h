// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pellatra {

// This program's own version and compile date, both fixed texts.
QString programVersion();
QString programCompileDate();

} // namespace pellatra
