// Process start to the first painted main window: the program's own start
// sequence (main window creation with its preferences and resets), then
// quit as soon as the window has painted once. Timed from outside.

#include "shell/Main.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV-bench"));
    pellatra::TfrmMain frm;
    QuitOnFirstPaint quit;
    frm.installEventFilter(&quit);
    frm.show();
    return app.exec();
}
