// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramPaths.h"

#include "common/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pellatra {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

void setProgramFolderOverride(const QString& folder)
{
    overrideFolder() = folder.isEmpty() ? QString() : withSeparator(folder);
}

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString installedDataFolder()
{
#ifdef PELLATRA_INSTALL_DATA_FROM_BIN
    const QString fromBin = QStringLiteral(PELLATRA_INSTALL_DATA_FROM_BIN);
#else
    const QString fromBin = QStringLiteral("../share/pellatra");
#endif
    const QFileInfo data(programFolder() + fromBin);
    if (!data.isDir())
        return {};
    return withSeparator(data.canonicalFilePath());
}

QString preferencesFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An installed program's folder is shared by every user, and writable
    // for root, who must not leave a KTLV.INI among the system's programs.
    if (!installedDataFolder().isEmpty())
        return withSeparator(config) + QStringLiteral("KTLV.INI");
    const QString folder = programFolder();
    const QFileInfo info(folder);
    // Where others may create files, any KTLV.INI there, or a link under
    // that name, could be theirs.
    if (info.isDir() && info.isWritable() && !writableByOthers(folder))
        return folder + QStringLiteral("KTLV.INI");
    return withSeparator(config) + QStringLiteral("KTLV.INI");
}

} // namespace pellatra
