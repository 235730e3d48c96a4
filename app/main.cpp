#include "shell/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pellatra"));
    pellatra::TfrmMain frm;
    frm.show();
    return app.exec();
}
