#pragma once

#include "calculators/CalcPage.h"
#include "finance/MortLib.h"

class QPushButton;

namespace pellatra {

class ChartWindow;

// The "PPC" page: what a fixed extra amount added to every monthly payment
// does to a loan. The page keeps its own amortization engine, holding the
// last schedule with the prepayment applied.
class PrepaymentPage : public CalcPage {
    Q_OBJECT
public:
    explicit PrepaymentPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    // ResetPPCValues: a fresh, empty engine, then the values.
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcPPC();
    void InitPPC();
    void btnPPCClearClick();

    const TMortgage& engine() const { return m_engine; }
    // The loan with and without the prepayment as a chart.
    void btnPPCChartClick();
    ChartWindow* chartWindow() const { return m_chartWindow; }

private:
    void writeValues(bool sample, bool withExtraAmount);
    double monthlyEscrow() const;
    void refreshChart();

    TMortgage m_engine;
    QPushButton* m_btnPPCClear = nullptr;
    QPushButton* m_btnPPCChart = nullptr;
    ChartWindow* m_chartWindow = nullptr;
};

} // namespace pellatra
