// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small files a test writes to set a scene and reads back to see what the
// program wrote. Free of widgets, so the suites without a window use them
// too.

#include <QByteArray>
#include <QString>

namespace pellatra::test {

// The bytes of the file at `path`, or "<unreadable>" when it cannot be read,
// so that a missing file never compares equal to an empty one.
QByteArray readFile(const QString& path);
// Writes `bytes` as the whole of the file at `path`, making its folder when
// needed; false when any of it could not be written.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace pellatra::test
