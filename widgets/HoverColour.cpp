#include "widgets/HoverColour.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace pellatra {

namespace {

void setCaptionColour(QWidget* button, Qt::GlobalColor colour)
{
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::WindowText, colour);
    button->setPalette(pal);
}

class HoverFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Enter)
            hoverEnter(w);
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
