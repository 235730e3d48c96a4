// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SvgIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace pellatra {

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& path) : m_svg(std::make_shared<QSvgRenderer>(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("pellatra-svg"); }
    bool isNull() override { return !m_svg->isValid(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The picture's own proportions inside the size asked for.
        const QSize own = m_svg->defaultSize();
        return own.isEmpty() ? size : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for the size in device pixels and gives the ratio it will
    // show the pixmap at.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        const QSize device = actualSize(size, mode, state);
        if (device.isEmpty() || !m_svg->isValid())
            return {};
        const QString key =
            QStringLiteral("%1x%2/%3").arg(device.width()).arg(device.height()).arg(int(mode));
        if (auto found = m_cache.constFind(key); found != m_cache.cend())
            return *found;
        QPixmap pm(device);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            m_svg->render(&p);
        }
        if (mode != QIcon::Normal) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!styled.isNull())
                pm = styled;
        }
        pm.setDevicePixelRatio(scale);
        m_cache.insert(key, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale);
        const QSize shown = pm.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            pm);
    }

private:
    // Shared with the copies Qt takes of the icon, so that the file is
    // parsed once.
    std::shared_ptr<QSvgRenderer> m_svg;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QIcon svgIcon(const QString& path)
{
    return QIcon(new SvgIconEngine(path));
}

} // namespace pellatra
