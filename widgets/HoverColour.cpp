// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HoverColour.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace pellatra {

namespace {

void setCaptionColour(QWidget* button, Qt::GlobalColor colour)
{
    // The disabled colours stay the style's, so that a disabled button
    // looks disabled.
    QPalette pal = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::ButtonText, colour);
        pal.setColor(group, QPalette::WindowText, colour);
    }
    button->setPalette(pal);
}

class HoverFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Enter && w->isEnabled())
            hoverEnter(w);
        else if (e->type() == QEvent::EnabledChange && !w->isEnabled())
            hoverLeave(w);
        else if (e->type() == QEvent::Leave)
            hoverLeave(w);
        return false;
    }
};

} // namespace

void hoverEnter(QWidget* button)
{
    setCaptionColour(button, Qt::red);
}

void hoverLeave(QWidget* button)
{
    setCaptionColour(button, Qt::black);
}

void installHoverColouring(QWidget* button)
{
    button->installEventFilter(new HoverFilter(button));
    hoverLeave(button);
}

} // namespace pellatra
