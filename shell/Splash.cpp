// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Splash.h"

#include "common/MakerAddresses.h"
#include "common/Resources.h"
#include "shell/ProgramVersion.h"
#include "widgets/LayoutScale.h"
#include "widgets/SvgIcon.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace pellatra {

namespace {
constexpr int kWidth = 344;
constexpr int kHeight = 126;
} // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    initResources();
    // The first window of a run: it sets the face all windows use.
    useProgramFont();
    setObjectName(QStringLiteral("SplashScreen"));
    // FormClose: closing frees the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // The splash must never keep the program running once the main window
    // has gone, nor end it by closing first.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWidth, kHeight);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Panel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(3);
    bevel->setGeometry(0, 0, kWidth, kHeight);
    bevel->setAutoFillBackground(true);
    QPalette pal = bevel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    // The lowered edge's light side would vanish against the white panel;
    // a grey one shows the bevel on all four sides.
    pal.setColor(QPalette::Light, QColor(0xc0, 0xc0, 0xc0));
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    bevel->setPalette(pal);

    auto* image = new QLabel(bevel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(svgIcon(QStringLiteral(":/logo.svg")).pixmap(QSize(97, 88)));
    image->setAlignment(Qt::AlignCenter);
    image->setGeometry(12, 19, 97, 88);

    auto* title = new QLabel(QStringLiteral("Pellatra"), bevel);
    title->setObjectName(QStringLiteral("Label13"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setGeometry(120, 22, 213, 22);

    auto* address = new QLabel(makerAddressText(MakerAddress::HomePage), bevel);
    address->setObjectName(QStringLiteral("Label1"));
    address->setTextFormat(Qt::PlainText);
    QPalette blue = address->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    address->setPalette(blue);
    address->setGeometry(120, 48, 213, 18);

    auto* bar = new QFrame(bevel);
    bar->setObjectName(QStringLiteral("Shape1"));
    bar->setAutoFillBackground(true);
    QPalette green = bar->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    bar->setPalette(green);
    bar->setGeometry(120, 72, 213, 5);

    auto* version = new QLabel(programVersion(), bevel);
    version->setObjectName(QStringLiteral("Label2"));
    QPalette grey = version->palette();
    // Grey, but dark enough to read on the white (5 : 1).
    grey.setColor(QPalette::WindowText, QColor(112, 112, 112));
    version->setPalette(grey);
    version->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    version->setGeometry(220, 96, 113, 20);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(kShowMilliseconds);
    connect(&m_timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);

    scaleLayout(this);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.left() + (avail.width() - width()) / 2,
             avail.top() + (avail.height() - height()) / 2);
    }
}

void TSplashScreen::start()
{
    m_timer1.start();
    show();
    raise();
    // Painted now: the main window's construction keeps the event loop busy.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSplashScreen::finish(QWidget* mainWindow)
{
    QWindow* window = mainWindow ? mainWindow->windowHandle() : nullptr;
    if (!window || window->isExposed()) {
        close();
        return;
    }
    window->installEventFilter(this);
}

bool TSplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
            window->removeEventFilter(this);
            // Not from inside the main window's own expose handling.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSplashScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

void TSplashScreen::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

void TSplashScreen::Timer1Timer()
{
    m_timer1.stop();
    close();
}

} // namespace pellatra
