// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of the program that need a large library of their own (Qt
// Charts for the charts, Qt Help for the help viewer, Qt Network and
// libsodium for the update check) are shared objects beside the program,
// loaded the first time one of them is used: a start that never shows a
// chart, the help or the update check never loads those libraries. A
// module takes everything else from the program itself.

#include <QString>

namespace pellatra {

// The function `name` of the module `module` ("charts", …), loading the
// module first if needed. A module that cannot be found or loaded, or lacks
// the function, throws std::runtime_error naming the module and the
// loader's reason.
void* moduleFunction(const char* module, const char* name);

// The modules there are.
inline constexpr const char* kModules[] = {"charts", "help", "update"};

// The file the module was loaded from, loading it first if needed; throws
// as moduleFunction() does. For checking an installation.
QString moduleFile(const char* module);

// Where the module's file is looked for, in order: beside an installed
// program, then beside the program itself (a build folder).
QStringList moduleCandidates(const char* module);

} // namespace pellatra
