#include "common/AtomicFile.h"

#include <QSaveFile>

namespace pellatra {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // A write the disk cuts short shows only when the buffer is flushed, and
    // commit() would still put the cut file in place of the old one.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                    file.flush() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace pellatra
