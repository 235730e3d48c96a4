// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A push button drawn as its caption alone, left-aligned and borderless, as
// the menu page's entries are. It paints itself instead of taking a style
// sheet: a style sheet per button gives each its own style object, which
// the window's start and first paint pay for many times over.

#include <QPushButton>

namespace pellatra {

class FlatLinkButton : public QPushButton {
    Q_OBJECT
public:
    FlatLinkButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace pellatra
