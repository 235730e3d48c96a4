// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pellatra {

// This program's own version, the project's, and its compile date, a fixed text.
QString programVersion();
QString programCompileDate();

} // namespace pellatra
