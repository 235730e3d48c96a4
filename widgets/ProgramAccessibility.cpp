// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ProgramAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>

namespace pellatra {

namespace {

QString& programName()
{
    static QString name;
    return name;
}

class AccessibleProgram : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return programName();
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* programFactory(const QString&, QObject* object)
{
    if (object && object == QCoreApplication::instance())
        return new AccessibleProgram;
    return nullptr;
}

} // namespace

void setProgramNameForScreenReaders(const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(programFactory);
        return true;
    }();
    Q_UNUSED(installed);
    programName() = name;
    // The toolkit's own interface, if anything asked for one already.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(qApp);
    if (iface && !dynamic_cast<AccessibleProgram*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace pellatra
