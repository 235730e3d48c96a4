// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/BiweeklyModel.h"
#include "calculators/CalcPage.h"

#include <array>

class QPushButton;

namespace pellatra {

class ChartWindow;

// The "BW" page: a monthly loan against paying half the monthly payment
// every two weeks, 26 times a year.
class BiweeklyPage : public CalcPage {
    Q_OBJECT
public:
    static constexpr const char* kPageId = "BW";

    explicit BiweeklyPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    // ResetBWValues.
    void resetValues(bool sample) override;
    void afterRead() override;
    QWidget* entryFocus() override;

    void CalcBW();
    // The monthly balance against the biweekly one as a chart.
    void btnBWChartClick();
    ChartWindow* chartWindow() const { return m_chartWindow; }

protected:
    // Zeroing all calculators leaves the focus where it is.
    void zeroForAll() override { writeValues(false); }

private:
    // Every field of the page, in the order its reset writes them.
    enum Field {
        MortgageAmount,
        MortgageInterest,
        MortgagePeriods,
        MortgagePayments,
        MortgageTotalPaid,
        MortgageCostOfLoan,
        MortgageHalfPayments,
        MortgageHalfTotalPaid,
        MortgageHalfCostOfLoan,
        TimeSavedMonths,
        TimeSavedYears,
        InterestSaved,
        FieldCount
    };

    NumericEdit* edit(Field which) const { return m_fields[which]; }
    BiweeklyInputs readInputs() const;
    void writeResults(const BiweeklyResults& r);
    void writeValues(bool sample);
    void refreshChart();

    std::array<NumericEdit*, FieldCount> m_fields{};
    QPushButton* m_btnBWChart = nullptr;
    ChartWindow* m_chartWindow = nullptr;
};

} // namespace pellatra
