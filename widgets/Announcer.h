// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Says a short text to a screen reader without taking the focus from where
// the user is: a notification that is shown anew for each text, which
// screen readers speak as it appears. It draws nothing and takes no input.

#include <QString>
#include <QWidget>

namespace pellatra {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    // The last text announced.
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace pellatra
