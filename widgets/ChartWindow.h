// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window holding one line chart of money over a count (payments,
// months), its value axis labelled as currency amounts in the regional
// format. It knows nothing of loans: a page hands it named lines of points.
// The chart itself is drawn with Qt Charts, in the charts module, which the
// first chart window loads.

#include "common/ChartLine.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

namespace pellatra {

class ScheduleChart;

// The points of a line that a plot `columns` pixels wide can show: each
// column's first, lowest, highest and last point, in their order, so that no
// peak or dip is lost. A line with no more than a few points per column is
// returned whole. The points are taken to run left to right over
// [minX, maxX].
QList<QPointF> columnExtremes(const QList<QPointF>& points, double minX, double maxX, int columns);

// What a page does with its chart.
class ChartControls {
public:
    virtual ~ChartControls();
    virtual void setChartLocale(const QLocale& loc) = 0;
    virtual void setTitles(const QString& chartTitle, const QString& countTitle) = 0;
    // Replaces every line; the axes are fitted to the points. A line drawn
    // across the plot gets at most a few points per pixel column.
    virtual void setLines(const QList<ChartLine>& lines) = 0;
};

// The window; Escape or "Close" closes it. Making one loads the charts
// module, and a module that cannot be loaded throws std::runtime_error.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    ChartWindow(const QString& title, QWidget* parent);
    ChartControls* controls() const { return m_controls; }
    // The chart widget itself, for those who link the charts module.
    ScheduleChart* chart() const { return m_chart; }
    QWidget* chartWidget() const { return m_widget; }

private:
    ScheduleChart* m_chart = nullptr;
    QWidget* m_widget = nullptr;
    ChartControls* m_controls = nullptr;
};

// The charts module's one entry: makes the chart under parent and hands out
// its three faces.
using MakeScheduleChart = void (*)(QWidget* parent, ScheduleChart** chart, QWidget** widget,
                                   ChartControls** controls);
inline constexpr char kMakeScheduleChart[] = "pellatra_make_schedule_chart";

} // namespace pellatra
