// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that shows an address as a link: blue and underlined, red while
// the mouse is over it. A click hands the address to the desktop.

#include <QLabel>
#include <QUrl>

namespace pellatra {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // The address opened on a click; the shown text is set separately, so
    // a mail address can show without its "mailto:".
    void setUrl(const QUrl& url);
    QUrl url() const { return m_url; }

    bool isHovered() const { return m_hovered; }

    // Opens the address with the desktop; false when nothing could open it.
    bool open();

Q_SIGNALS:
    // A click found no program to open the address.
    void openFailed(const QUrl& url);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void setHovered(bool hovered);

    QUrl m_url;
    bool m_hovered = false;
};

} // namespace pellatra
