// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace pellatra {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    // The text is an address the user may have configured: never markup.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setHovered(false);
}

void LinkLabel::setUrl(const QUrl& url)
{
    m_url = url;
}

bool LinkLabel::open()
{
    if (!m_url.isValid() || m_url.isEmpty() || !QDesktopServices::openUrl(m_url)) {
        Q_EMIT openFailed(m_url);
        return false;
    }
    return true;
}

void LinkLabel::setHovered(bool hovered)
{
    m_hovered = hovered;
    QPalette pal = palette();
    // Both read on a white ground: blue 8.6 : 1, the dark red 6.5 : 1.
    pal.setColor(QPalette::WindowText, hovered ? QColor(192, 0, 0) : QColor(Qt::blue));
    setPalette(pal);
}

void LinkLabel::enterEvent(QEnterEvent* e)
{
    setHovered(true);
    QLabel::enterEvent(e);
}

void LinkLabel::leaveEvent(QEvent* e)
{
    setHovered(false);
    QLabel::leaveEvent(e);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        open();
}

} // namespace pellatra
