// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pellatra {

// A caption turned 90 degrees so that it reads from bottom to top, for the
// narrow band that names the current calculator.
class RotatedLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit RotatedLabel(QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
};

} // namespace pellatra
