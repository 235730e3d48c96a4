// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pellatra {

// Replaces the file at `path` with `bytes` so that a failed or interrupted
// write leaves the old file whole: the bytes go to a temporary file beside
// it, are flushed to the disk and renamed over it, and the folder is synced
// so the rename itself survives a crash. The new file keeps the old one's
// permissions. A symbolic link at `path` is replaced by the file, never
// written through; in a folder others may write, it is left and the write
// refused. So is a read-only file, even for a user whose rights would get
// past it. False, with the reason in `error`, when the file could not be
// written in full.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Whether `name` is one of the temporary files that a write of `target`
// (a file name without folder) creates.
bool isTemporaryOf(const QString& name, const QString& target);

// Removes what interrupted writes of `target` left in its folder: the
// temporaries of our own naming that no running write holds. Returns how
// many were removed.
int removeStaleTemporaries(const QString& target);

// Whether users other than the owner may create or replace files in
// `folder`; a folder that does not exist counts as not.
bool writableByOthers(const QString& folder);

} // namespace pellatra
