// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

class QShortcut;

namespace pellatra {

// A raised panel that opens over part of a page for a few figures of its
// own. While it is shown, Tab and Shift+Tab go round its own controls only:
// the controls it covers cannot take the focus out of sight.
class OverlayPanel : public QFrame {
    Q_OBJECT
public:
    OverlayPanel(const QString& name, const QColor& background, QWidget* parent);

    // Shows the panel above the controls it covers.
    void open();
    // Escape anywhere inside the panel runs close, which is expected to do
    // what the panel's own close button does. Without it Escape goes on to
    // the window as usual.
    void setEscapeAction(std::function<void()> close);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    QShortcut* m_escape = nullptr;
};

} // namespace pellatra
