// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The payment chart: the loan spread grid as a boxed table under the
// figures it was built around.

#include "reports/ReportEngine.h"

#include <functional>

namespace pellatra {

class TQRPaymentChart : public report::Report {
public:
    TQRPaymentChart();

    // What the header shows, read when the report runs.
    struct Figures {
        int mode = 0; // the item of rgCalculate
        double loan = 0;
        double rate = 0;
        double term = 0;
        double payment = 0;
        double totalPaid = 0;
        double interestPaid = 0;
        QString loanIncrement;
        QString rateIncrement;
        QString paymentIncrement;
    };
    std::function<Figures()> figures;
    std::function<int()> gridRowCount;
    std::function<QString(int col, int row)> gridCell;
    QLocale locale;

    int ChartReportRow = 0;

    // The title of a mode.
    static QString titleOf(int mode);

private:
    void RepBeforePrint();
    bool RepNeedData();
    void TitleBeforePrint(report::Band& band);
    void PageHeaderBeforePrint(report::Band& band);

    Figures m_figures;
};

} // namespace pellatra
