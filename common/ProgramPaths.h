#pragma once

#include <QString>

namespace pellatra {

// The folder of the running program, ending in a separator. Tests point it
// at a temporary folder so that no suite reads another suite's KTLV.INI.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

// KTLV.INI lives beside the program while that folder is writable; an
// installed copy in a read-only folder keeps it in the per-user
// configuration folder instead, for reading and writing alike.
QString preferencesFilePath();

} // namespace pellatra
