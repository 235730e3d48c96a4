// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pellatra {

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerFactory(const QString&, QObject* object)
{
    if (auto* a = qobject_cast<Announcer*>(object); a && object->isWidgetType())
        return new AccessibleAnnouncer(a);
    return nullptr;
}

QWidget* withFactory(QWidget* parent)
{
    // Before the first widget is made: Qt keeps the interface it found for
    // an object, and while the widget is being built it is a plain QWidget.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(withFactory(parent))
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A widget of no size counts as not showing to some screen readers.
    setGeometry(0, 0, 1, 1);
    hide();
    // An interface asked for while the widget was being built is a plain
    // widget's; this one must be the notification.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
    if (iface && !dynamic_cast<AccessibleAnnouncer*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    m_text = text;
    // Screen readers speak a notification when it starts to show; one that
    // is already showing would stay silent.
    hide();
    show();
}

} // namespace pellatra
