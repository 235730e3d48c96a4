// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FlatLinkButton.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace pellatra {

FlatLinkButton::FlatLinkButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFlat(true);
}

void FlatLinkButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const QRect r = rect();
    p.drawItemText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                   isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace pellatra
