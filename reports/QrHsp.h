// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The home seller's proceeds: sale price, loans, taxes and selling costs
// down to the net gain.

#include "reports/ReportParts.h"

#include <vector>

namespace pellatra {

class TQRHomeSellersProceeds : public report::Report {
public:
    TQRHomeSellersProceeds();

    // The value labels copied from fields; the closing month, which is a
    // combo box's text, is filled by the builder.
    static const std::vector<report::FieldText>& fieldTexts();
};

} // namespace pellatra
