// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RotatedLabel.h"

#include <QPainter>

namespace pellatra {

RotatedLabel::RotatedLabel(QWidget* parent) : QWidget(parent) {}

void RotatedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    update();
}

void RotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // Turn the coordinate system so that the text runs upwards, starting at
    // the bottom of the band.
    p.translate(0, height());
    p.rotate(-90);
    const QRect r(8, 0, height() - 16, width());
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace pellatra
