// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/OverlayPanel.h"

#include <QApplication>
#include <QList>
#include <QPalette>
#include <QShortcut>

namespace pellatra {

OverlayPanel::OverlayPanel(const QString& name, const QColor& background, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    hide();
}

void OverlayPanel::open()
{
    show();
    raise();
}

void OverlayPanel::setEscapeAction(std::function<void()> close)
{
    if (!m_escape) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_escape->setContext(Qt::WidgetWithChildrenShortcut);
    }
    m_escape->disconnect();
    connect(m_escape, &QShortcut::activated, this, std::move(close));
}

bool OverlayPanel::focusNextPrevChild(bool next)
{
    QList<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this))
            stops << w;
    if (stops.isEmpty())
        return QFrame::focusNextPrevChild(next);
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype to = 0;
    if (at < 0)
        to = next ? 0 : stops.size() - 1;
    else
        to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace pellatra
