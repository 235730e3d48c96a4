#include "widgets/ScheduleChart.h"

#include "common/TextForms.h"

#include <QCategoryAxis>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pellatra {

namespace {

// A step of 1, 2 or 5 times a power of ten that divides the range into at
// most about six parts, so the money axis reads in round amounts.
double roundStep(double range)
{
    if (!(range > 0))
        return 1;
    const double rough = range / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}

} // namespace

ScheduleChart::ScheduleChart(QWidget* parent) : QChartView(parent), m_locale(programLocale())
{
    setRenderHint(QPainter::Antialiasing);
    // At the side: the entries keep their whole names, which a row under the
    // plot would cut short.
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    applyTheme();
}

void ScheduleChart::setTitles(const QString& chartTitle, const QString& countTitle)
{
    chart()->setTitle(chartTitle);
    m_countTitle = countTitle;
    setAccessibleName(chartTitle);
}

void ScheduleChart::setLines(const QList<ChartLine>& lines)
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    double maxX = 1;
    double minX = 0;
    double maxY = 0;
    double minY = 0;
    bool first = true;
    for (const ChartLine& l : lines)
        for (const QPointF& p : l.points) {
            if (first) {
                minX = maxX = p.x();
                first = false;
            }
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }

    auto* count = new QValueAxis;
    count->setTitleText(m_countTitle);
    count->setLabelFormat(QStringLiteral("%d"));
    count->setRange(minX, std::max(maxX, minX + 1));
    c->addAxis(count, Qt::AlignBottom);

    // A value axis formats its labels with printf; the categories carry the
    // currency texts of the user's regional settings instead.
    auto* money = new QCategoryAxis;
    money->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double step = roundStep(maxY - minY);
    const double low = std::floor(minY / step) * step;
    const double high = std::max(std::ceil(maxY / step) * step, low + step);
    money->setStartValue(low);
    m_moneyLabels.clear();
    for (double v = low; v <= high + step / 2; v += step) {
        const QString text = currencyText(std::abs(v) < step / 2 ? 0.0 : v, m_locale, 0);
        m_moneyLabels << text;
        money->append(text, v);
    }
    money->setRange(low, high);
    c->addAxis(money, Qt::AlignLeft);

    for (const ChartLine& l : lines) {
        auto* s = new QLineSeries;
        s->setName(l.name);
        s->replace(l.points);
        c->addSeries(s);
        // After addSeries, which would otherwise paint it in the theme's colours.
        QPen pen(l.color);
        pen.setWidthF(l.dashed ? 1.5 : 2.0);
        pen.setStyle(l.dashed ? Qt::DashLine : Qt::SolidLine);
        s->setPen(pen);
        s->attachAxis(count);
        s->attachAxis(money);
    }
    applyTheme();
}

QList<QLineSeries*> ScheduleChart::lineSeries() const
{
    QList<QLineSeries*> result;
    for (QAbstractSeries* s : chart()->series())
        if (auto* l = qobject_cast<QLineSeries*>(s))
            result << l;
    return result;
}

QLineSeries* ScheduleChart::line(const QString& name) const
{
    for (QLineSeries* l : lineSeries())
        if (l->name() == name)
            return l;
    return nullptr;
}

QStringList ScheduleChart::moneyAxisLabels() const
{
    return m_moneyLabels;
}

void ScheduleChart::changeEvent(QEvent* e)
{
    QChartView::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        applyTheme();
}

void ScheduleChart::applyTheme()
{
    // The chart draws its own background; it follows the window's palette so
    // that a dark desktop does not get a white slab with faint grey labels.
    const QPalette pal = palette();
    QChart* c = chart();
    c->setBackgroundBrush(pal.color(QPalette::Base));
    c->setPlotAreaBackgroundVisible(false);
    c->setTitleBrush(pal.color(QPalette::Text));
    c->legend()->setLabelColor(pal.color(QPalette::Text));
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(pal.color(QPalette::Text));
        axis->setTitleBrush(pal.color(QPalette::Text));
        QColor grid = pal.color(QPalette::Text);
        grid.setAlpha(50);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(pal.color(QPalette::Mid));
    }
}

ChartWindow::ChartWindow(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_chart = new ScheduleChart(this);
    m_chart->setObjectName(QStringLiteral("chtSchedule"));
    m_chart->setMinimumSize(820, 420);
    layout->addWidget(m_chart);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnCloseChart"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace pellatra
