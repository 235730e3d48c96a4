#pragma once

#include "calculators/CalcPage.h"

#include <QList>
#include <QPointF>

class QPushButton;

namespace pellatra {

class ChartWindow;

// The balance of a loan of amount a at the annual rate r (a fraction) paid
// by `payment` every period, `periodsPerYear` times a year, over the month
// (payment k falls at month k * 12 / periodsPerYear), from the loan itself
// down to nothing owing. At most maxPayments payments are drawn.
QList<QPointF> balanceByMonth(double a, double r, double payment, int periodsPerYear,
                              int maxPayments);

// The "BW" page: a monthly loan against paying half the monthly payment
// every two weeks, 26 times a year.
class BiweeklyPage : public CalcPage {
    Q_OBJECT
public:
    explicit BiweeklyPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    // ResetBWValues.
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcBW();
    // The monthly balance against the biweekly one as a chart.
    void btnBWChartClick();
    ChartWindow* chartWindow() const { return m_chartWindow; }

private:
    void writeValues(bool sample);
    void calculate(double r, double a, int n);
    void refreshChart();

    QPushButton* m_btnBWChart = nullptr;
    ChartWindow* m_chartWindow = nullptr;
};

} // namespace pellatra
