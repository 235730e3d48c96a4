// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About window: product name, version, compile date and a link to the
// maker's web site.

#include <QDialog>

class QLabel;
class QPushButton;

namespace pellatra {

class LinkLabel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void BtnCloseClick();

private:
    void FormCreate();

    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDate = nullptr;
    LinkLabel* m_ovcUrl1 = nullptr;
};

} // namespace pellatra
