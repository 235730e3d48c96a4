// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rent vs. buy worksheet: every input and result of the page on a line
// of its own, then where owning and renting stand at the end of each year
// before the move.

#include "calculators/RentVsBuyModel.h"
#include "reports/ReportParts.h"

#include <QLocale>

#include <vector>

namespace pellatra {

class TQRRentVsBuy : public report::Report {
public:
    TQRRentVsBuy();

    struct Line {
        const char* caption;
        report::FieldText value;
    };
    // The worksheet's lines, top to bottom.
    static const std::vector<Line>& lines();

    // The year-by-year table; none leaves it out.
    std::vector<RentVsBuyYear> years;
    QLocale locale;

private:
    bool needYear();

    enum class Step { Worksheet, Heading, Years } m_step = Step::Worksheet;
    std::size_t m_nextYear = 0;
};

} // namespace pellatra
