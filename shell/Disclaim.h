// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Disclaimer window: the three lines of the warranty notice.

#include <QDialog>

namespace pellatra {

class TfrmDisclaim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDisclaim(QWidget* parent = nullptr);

    void BtnCloseClick();
};

} // namespace pellatra
