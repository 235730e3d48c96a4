// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzSupport.h"

#include "common/ProgramPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace pellatra::fuzz {

void ensureApplication(bool widgets)
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PELLATRA_NO_NETWORK", "1");
    QStandardPaths::setTestModeEnabled(true);
    // Only Qt's widget dialogs are modal widgets the closer below can close.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    static int argc = 1;
    static char name[] = "pellatra-fuzz";
    static char* argv[] = {name, nullptr};
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // Each process keeps its own program folder, so parallel fuzz jobs never
    // read one another's KTLV.INI. In memory where the system offers it: on
    // a disk, the file system flushes a file rewritten from the start when
    // it is closed, and that wait was most of an input's time.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/pellatra-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/pellatra-fuzz-XXXXXX"));
    setProgramFolderOverride(QDir(folder.path()).absolutePath() + QLatin1Char('/'));

    if (widgets) {
        auto* closer = new QTimer(qApp);
        QObject::connect(closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer->start(0);
    }
}

QLocale localeFor(std::uint8_t selector)
{
    return (selector & 1) ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString latin1Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace pellatra::fuzz
