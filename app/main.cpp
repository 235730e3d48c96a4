#include "shell/Main.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV"));
    // The splash lives on its own and closes itself when its timer fires,
    // before or after the main window first shows.
    QPointer<pellatra::TSplashScreen> splash = new pellatra::TSplashScreen;
    splash->start();
    QApplication::setApplicationDisplayName(QStringLiteral("Pellatra"));
    pellatra::TfrmMain frm;
    frm.show();
    // Not every window manager keeps a stays-on-top window above a window
    // mapped after it.
    if (splash)
        splash->raise();
    const int rc = app.exec();
    delete splash.data();
    return rc;
}
