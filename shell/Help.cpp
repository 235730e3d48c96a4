// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include "common/LazyModule.h"
#include "common/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <QWidget>

namespace pellatra {

namespace {
// Names of controls that carry a topic of their own even where the page
// that builds them has not set one.
int contextOfName(const QString& name)
{
    if (name == QLatin1String("pnlRemoveExtra"))
        return 45;
    if (name == QLatin1String("frmMain"))
        return 5;
    return 0;
}
} // namespace

QString helpCollectionFile()
{
    const QString name = QString::fromLatin1(kCollectionName);
    // A build's own help is in its top folder, one up from the suites and
    // benchmarks; no build folder is written into the program.
    QStringList folders = {programFolder(), QCoreApplication::applicationDirPath(),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/..")};
    const QString installed = installedDataFolder();
    if (!installed.isEmpty())
        folders.prepend(installed + QStringLiteral("help"));
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder).filePath(name));
        if (info.isFile() &&
            QFileInfo::exists(info.dir().filePath(QString::fromLatin1(kDocumentationName))))
            return info.canonicalFilePath();
    }
    return {};
}

int helpContextFor(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        bool ok = false;
        const int own = w->property("helpContext").toInt(&ok);
        if (ok && own > 0)
            return own;
        if (const int named = contextOfName(w->objectName()))
            return named;
    }
    return 0;
}

HelpWindow::~HelpWindow() = default;

HelpWindow* helpForWindow(QWidget* owner)
{
    const auto forWindow =
        reinterpret_cast<HelpWindow* (*)(QWidget*)>(moduleFunction("help", kHelpForWindow));
    return forWindow(owner);
}

} // namespace pellatra
