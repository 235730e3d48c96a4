// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pellatra {

// This program's own version, and the date it was built, written as the
// update page writes dates ("January 23, 2000").
QString programVersion();
QString programCompileDate();

} // namespace pellatra
