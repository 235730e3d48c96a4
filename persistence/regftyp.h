// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registration of the scenario file type with the desktop: on Linux a
// shared-mime-info package for the extension and a desktop entry whose
// command opens the program, both under the user's data folder.

#include <QString>

namespace pellatra {

struct FileTypeRegistration {
    QString mimeType;     // e.g. "application/x-ktl_auto_file"
    QString mimePackage;  // the written shared-mime-info file
    QString desktopEntry; // the written desktop entry
    QString iconFile;     // the installed icon
    bool changed = false; // whether anything had to be (re)written or removed
    QString systemEntry;  // the installed entry that made the per-user one needless
};

// Writes the registration for `extension` (dots removed, one put back in
// front); the type name defaults to the extension followed by "_auto_file".
// Nothing happens for an empty extension or program path. `description` is
// the type's comment in the MIME package. No desktop entry is written for a
// program path with a control character in it. Refreshes the MIME and
// desktop databases when something changed and their tools exist.
// Returns what it wrote; a refusal of the file system is skipped silently.
FileTypeRegistration RegisterFileType(QString extension, QString typeName,
                                      const QString& description, const QString& iconText,
                                      const QString& programPath);

// The desktop entry of an installed copy whose data folder is
// `installedData`, when the desktop reads it: it lies in one of `dataDirs`
// (the desktop's data folders). Empty otherwise.
QString visibleSystemEntry(const QString& installedData, const QStringList& dataDirs);

// The program's own registration, run at every start. An installed copy
// whose system-wide entry the desktop reads needs none; it removes what an
// earlier per-user registration left, which would otherwise take precedence
// over the system-wide entry.
FileTypeRegistration RegisterAFile(const QString& programPath);

} // namespace pellatra
