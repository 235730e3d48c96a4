// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The prepayment results: the loan as it stands beside the loan with the
// monthly prepayment, on one page.

#include "reports/ReportParts.h"

#include <vector>

namespace pellatra {

class TQrPrepaymentResults : public report::Report {
public:
    TQrPrepaymentResults();

    // The value labels and the fields of the Prepayment page they show.
    static const std::vector<report::FieldText>& fieldTexts();
};

} // namespace pellatra
