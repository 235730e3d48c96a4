// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loan calculations report: one form for the Mortgage Qualifier, the
// Biweekly Payments and the Refinancing pages, one detail band each.

#include "reports/ReportParts.h"

#include <vector>

namespace pellatra {

class TQRCalcs : public report::Report {
public:
    // The values of CalcReportKind that print this report.
    enum Kind { KindNone = 0, KindMQ = 2, KindBW = 3, KindRefi = 4 };

    TQRCalcs();

    // The title and band of a kind; an empty title for a kind without one.
    static QString titleOf(int kind);
    static QString bandOf(int kind);
    // The data labels of a kind's band and the fields they copy (the
    // Refinancing sentence, made of a label's caption, is the builder's).
    static const std::vector<report::FieldText>& fieldTexts(int kind);

    // Switches the kind's band on and the others off, and sets the title.
    void chooseKind(int kind);
};

} // namespace pellatra
