#pragma once

// A line chart of money over a count (payments, months), its value axis
// labelled as currency amounts in the regional format. It knows nothing of
// loans: a page hands it named lines of points.

#include <QChartView>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace pellatra {

// The points of a line that a plot `columns` pixels wide can show: each
// column's first, lowest, highest and last point, in their order, so that no
// peak or dip is lost. A line with no more than a few points per column is
// returned whole. The points are taken to run left to right over
// [minX, maxX].
QList<QPointF> columnExtremes(const QList<QPointF>& points, double minX, double maxX, int columns);

struct ChartLine {
    QString name; // the legend entry
    QColor color;
    bool dashed = false;
    QList<QPointF> points;
};

class ScheduleChart : public QChartView {
    Q_OBJECT
public:
    explicit ScheduleChart(QWidget* parent = nullptr);

    void setChartLocale(const QLocale& loc) { m_locale = loc; }
    void setTitles(const QString& chartTitle, const QString& countTitle);
    // Replaces every line; the axes are fitted to the points. A line drawn
    // across the plot gets at most a few points per pixel column.
    void setLines(const QList<ChartLine>& lines);

    QList<QLineSeries*> lineSeries() const;
    // The line with that legend entry, or nullptr.
    QLineSeries* line(const QString& name) const;
    // The labels of the money axis, lowest first.
    QStringList moneyAxisLabels() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void applyTheme();
    // The pixel columns the plot area spans, or an estimate before layout.
    int plotColumns() const;
    void fillSeries();

    QLocale m_locale;
    QValueAxis* m_count = nullptr;
    QCategoryAxis* m_money = nullptr;
    QList<ChartLine> m_lines; // whole, for redrawing at another width
    double m_minX = 0;
    double m_maxX = 1;
    int m_columns = 0; // what the series were filled for
    QString m_countTitle;
    QStringList m_moneyLabels;
};

// A window holding one chart; Escape or "Close" closes it.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    ChartWindow(const QString& title, QWidget* parent);
    ScheduleChart* chart() const { return m_chart; }

private:
    ScheduleChart* m_chart = nullptr;
};

} // namespace pellatra
