#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "LS" page.
class LoanSpreadPage : public CalcPage {
    Q_OBJECT
public:
    explicit LoanSpreadPage(CalcHost& host, QWidget* parent = nullptr);

    // Regenerates the spread grid for the current mode and fields.
    void ChooseLoanSpreadCalculator();
    // Clears the grid and shows the sample axis texts.
    void CleanGrid();
    // After a calculation error: the sample loan back in the four fields,
    // the focus on the loan amount.
    void restoreSampleLoan();
};

} // namespace pellatra
