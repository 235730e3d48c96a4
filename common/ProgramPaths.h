// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pellatra {

// The folder of the running program, ending in a separator. Tests point it
// at a temporary folder so that no suite reads another suite's KTLV.INI.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

// KTLV.INI lives beside the program while that folder is writable by the
// user and by nobody else; a copy installed into a prefix, or one in a
// folder that is read-only or open to others, keeps it in the per-user
// configuration folder instead, for reading and writing alike.
QString preferencesFilePath();

// The desktop entry and AppStream id of an installed copy.
inline constexpr char kDesktopId[] = "example.corvane.pellatra";

// The program's data folder ("<prefix>/share/pellatra/", ending in a
// separator) when the program runs from an installed prefix; empty when it
// runs from a build tree or a folder of its own.
QString installedDataFolder();

} // namespace pellatra
