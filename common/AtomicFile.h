#pragma once

#include <QByteArray>
#include <QString>

namespace pellatra {

// Replaces the file at `path` with `bytes` so that a failed or interrupted
// write leaves the old file whole. False, with the reason in `error`, when
// the file could not be written in full.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace pellatra
