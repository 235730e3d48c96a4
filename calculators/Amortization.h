#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "Amort" page.
class AmortizationPage : public CalcPage {
    Q_OBJECT
public:
    explicit AmortizationPage(CalcHost& host, QWidget* parent = nullptr);

    void ResetAmortValues() { resetValues(); }
    void CalcAmortization();
};

} // namespace pellatra
