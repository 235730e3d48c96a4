// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/regftyp.h"

#include "common/AtomicFile.h"
#include "common/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pellatra {

namespace {

QString xmlEscaped(QString s)
{
    return s.toHtmlEscaped();
}

// Writes `text` unless the file already holds it; true when written.
bool writeIfDifferent(const QString& path, const QByteArray& text)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return false;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The desktop's indexers may read the file at any moment: never let them
    // see half of it.
    return writeFileAtomically(path, text);
}

void refresh(const QString& tool, const QString& folder)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (!exe.isEmpty())
        QProcess::startDetached(exe, {folder});
}

// A desktop entry's Exec value: the path quoted, with the characters the
// desktop entry format reserves inside quotes escaped, backslashes twice
// over (once for the quoting, once for the string value), and "%" doubled
// so that no field code is read into the path.
QString quotedExec(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1String("\\\\\\\\"));
    for (const char c : {'"', '`', '$'})
        p.replace(QLatin1Char(c), QStringLiteral("\\\\") + QLatin1Char(c));
    p.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + p + QLatin1Char('"');
}

// A line break would end the Exec line and start one of the path's own
// choosing; no escape makes other control characters valid there either.
bool hasControlCharacter(const QString& path)
{
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

const char* const kTypeSuffix = "_auto_file";

// Where the per-user registration of `typeName` lives under `data`.
FileTypeRegistration userRegistrationPaths(const QString& data, const QString& typeName)
{
    FileTypeRegistration r;
    r.mimeType = QStringLiteral("application/x-") + typeName;
    r.mimePackage =
        data + QStringLiteral("/mime/packages/pellatra-") + typeName + QStringLiteral(".xml");
    r.desktopEntry =
        data + QStringLiteral("/applications/pellatra-") + typeName + QStringLiteral(".desktop");
    return r;
}

QString userIconPath(const QString& data)
{
    return data + QStringLiteral("/icons/hicolor/scalable/apps/pellatra.svg");
}

} // namespace

QString visibleSystemEntry(const QString& installedData, const QStringList& dataDirs)
{
    if (installedData.isEmpty())
        return {};
    const QDir share(installedData + QStringLiteral(".."));
    const QString entry =
        share.filePath(QStringLiteral("applications/") + QString::fromLatin1(kDesktopId) +
                       QStringLiteral(".desktop"));
    if (!QFileInfo(entry).isFile())
        return {};
    const QString shared = share.canonicalPath();
    for (const QString& dir : dataDirs)
        if (!dir.isEmpty() && QFileInfo(dir).canonicalFilePath() == shared)
            return QFileInfo(entry).canonicalFilePath();
    return {};
}

FileTypeRegistration RegisterFileType(QString extension, QString typeName,
                                      const QString& description, const QString& iconText,
                                      const QString& programPath)
{
    FileTypeRegistration r;
    extension.remove(QLatin1Char('.'));
    if (extension.isEmpty() || programPath.isEmpty())
        return r;
    if (typeName.isEmpty())
        typeName = extension + QString::fromLatin1(kTypeSuffix);
    extension.prepend(QLatin1Char('.'));

    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return r;
    r = userRegistrationPaths(data, typeName);

    const QString iconName = QStringLiteral("pellatra");
    if (!iconText.isEmpty()) {
        r.iconFile = userIconPath(data);
        QFile icon(iconText);
        if (icon.open(QIODevice::ReadOnly))
            r.changed |= writeIfDifferent(r.iconFile, icon.readAll());
    }

    const QByteArray mime =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <icon name=\"%3\"/>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <glob pattern=\"*%4\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(xmlEscaped(r.mimeType), xmlEscaped(description), iconName, extension)
            .toUtf8();
    const bool mimeChanged = writeIfDifferent(r.mimePackage, mime);

    // No entry at all rather than one whose command a path could rewrite.
    if (hasControlCharacter(programPath)) {
        r.desktopEntry.clear();
        if (mimeChanged)
            refresh(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
        r.changed |= mimeChanged;
        return r;
    }
    const QByteArray desktop =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Comment=Real estate and mortgage calculators\n"
                       "Exec=%2 %f\n"
                       "Icon=%3\n"
                       "MimeType=%4;\n"
                       "Categories=Office;Finance;\n"
                       "NoDisplay=true\n")
            .arg(QStringLiteral("Pellatra"), quotedExec(programPath), iconName, r.mimeType)
            .toUtf8();
    const bool desktopChanged = writeIfDifferent(r.desktopEntry, desktop);

    if (mimeChanged)
        refresh(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
    if (desktopChanged)
        refresh(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"));
    r.changed |= mimeChanged || desktopChanged;
    return r;
}

FileTypeRegistration RegisterAFile(const QString& programPath)
{
    const QString system =
        visibleSystemEntry(installedDataFolder(),
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    if (!system.isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        FileTypeRegistration r =
            userRegistrationPaths(data, QStringLiteral("ktl") + QString::fromLatin1(kTypeSuffix));
        r.systemEntry = system;
        if (data.isEmpty())
            return r;
        r.iconFile = userIconPath(data);
        const bool mimeRemoved = QFile::remove(r.mimePackage);
        const bool desktopRemoved = QFile::remove(r.desktopEntry);
        const bool iconRemoved = QFile::remove(r.iconFile);
        if (mimeRemoved)
            refresh(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
        if (desktopRemoved)
            refresh(QStringLiteral("update-desktop-database"),
                    data + QStringLiteral("/applications"));
        r.changed = mimeRemoved || desktopRemoved || iconRemoved;
        return r;
    }
    // The type's description as the packaged MIME package gives it, so that
    // both registrations describe one type.
    return RegisterFileType(QStringLiteral(".ktl"), QString(), QStringLiteral("Pellatra scenario"),
                            QStringLiteral(":/pellatra.svg"), programPath);
}

} // namespace pellatra
