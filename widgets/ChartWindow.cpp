// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ChartWindow.h"

#include "common/HelpContexts.h"
#include "common/LazyModule.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pellatra {

namespace {

// A line with up to this many points per column is drawn whole: a few
// points a pixel cost little, and a short schedule keeps every payment.
constexpr int kPointsPerColumn = 4;

} // namespace

QList<QPointF> columnExtremes(const QList<QPointF>& points, double minX, double maxX, int columns)
{
    if (columns < 1 || points.size() <= qsizetype(columns) * kPointsPerColumn || !(maxX > minX))
        return points;
    const double perColumn = columns / (maxX - minX);
    const auto columnOf = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - minX) * perColumn)), 0, columns - 1);
    };
    QList<QPointF> result;
    result.reserve(qsizetype(columns) * kPointsPerColumn);
    qsizetype k = 0;
    while (k < points.size()) {
        // One run of points in the same column.
        const int column = columnOf(points[k].x());
        qsizetype first = k;
        qsizetype low = k;
        qsizetype high = k;
        qsizetype last = k;
        for (++k; k < points.size() && columnOf(points[k].x()) == column; ++k) {
            if (points[k].y() < points[low].y())
                low = k;
            if (points[k].y() > points[high].y())
                high = k;
            last = k;
        }
        qsizetype kept[] = {first, std::min(low, high), std::max(low, high), last};
        qsizetype previous = -1;
        for (const qsizetype i : kept)
            if (i != previous) {
                result << points[i];
                previous = i;
            }
    }
    return result;
}

ChartControls::~ChartControls() = default;

ChartWindow::ChartWindow(const QString& title, QWidget* parent) : QDialog(parent)
{
    const auto make =
        reinterpret_cast<MakeScheduleChart>(moduleFunction("charts", kMakeScheduleChart));
    setWindowTitle(title);
    setProperty("helpContext", kChartHelpContext);
    auto* layout = new QVBoxLayout(this);
    make(this, &m_chart, &m_widget, &m_controls);
    m_widget->setObjectName(QStringLiteral("chtSchedule"));
    m_widget->setMinimumSize(820, 420);
    layout->addWidget(m_widget);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnCloseChart"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace pellatra
