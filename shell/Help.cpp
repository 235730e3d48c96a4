// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include "common/LazyModule.h"
#include "common/ProgramPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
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
    // A window's topic is its own: a dialog does not borrow the topic of the
    // page that opened it.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        bool ok = false;
        const int own = w->property("helpContext").toInt(&ok);
        if (ok && own > 0)
            return own;
        if (const int named = contextOfName(w->objectName()))
            return named;
    }
    return 0;
}

namespace {

class WindowHelpKey : public QObject {
public:
    WindowHelpKey(QWidget* mainWindow, std::function<void(QWidget*, int)> show)
        : QObject(mainWindow), m_main(mainWindow), m_show(std::move(show))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window == m_main || !ownedByMain(window))
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            focus = window;
        const int context = helpContextFor(focus);
        if (context <= 0)
            return false;
        m_show(window, context);
        return true;
    }

private:
    // Another main window has a key of its own.
    bool ownedByMain(const QWidget* window) const
    {
        for (const QWidget* w = window; w; w = w->parentWidget())
            if (w == m_main)
                return true;
        return false;
    }

    QWidget* m_main;
    std::function<void(QWidget*, int)> m_show;
};

} // namespace

void installWindowHelpKey(QWidget* mainWindow,
                          std::function<void(QWidget* window, int context)> show)
{
    qApp->installEventFilter(new WindowHelpKey(mainWindow, std::move(show)));
}

HelpWindow::~HelpWindow() = default;

HelpWindow* helpForWindow(QWidget* owner)
{
    const auto forWindow =
        reinterpret_cast<HelpWindow* (*)(QWidget*)>(moduleFunction("help", kHelpForWindow));
    return forWindow(owner);
}

} // namespace pellatra
