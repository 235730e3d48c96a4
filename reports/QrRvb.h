// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rent vs. buy worksheet: every input and result of the page on a line
// of its own.

#include "reports/ReportParts.h"

#include <vector>

namespace pellatra {

class TQRRentVsBuy : public report::Report {
public:
    TQRRentVsBuy();

    struct Line {
        const char* caption;
        report::FieldText value;
    };
    // The twenty lines, top to bottom.
    static const std::vector<Line>& lines();
};

} // namespace pellatra
