// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The amortization schedule: the loan figures and column captions on every
// page, one line per schedule row, page numbers in the footer.

#include "reports/ReportEngine.h"

#include <array>
#include <functional>

namespace pellatra {

class TQRAmortization : public report::Report {
public:
    TQRAmortization();

    // The schedule grid: its row count (the caption row included) and the
    // text of a cell, column first.
    std::function<int()> gridRowCount;
    std::function<QString(int col, int row)> gridCell;
    // The texts of the loan amount, rate, number of payments and payment
    // fields, read when each page header prints.
    std::function<std::array<QString, 4>()> headerFigures;

    int AmortReportRow = 1;

    static const std::array<const char*, 7>& detailLabels();

private:
    void RepBeforePrint();
    bool RepNeedData();
    void PageHeaderBeforePrint(report::Band& band);
};

} // namespace pellatra
