#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "ECC" page.
class ClosingCostsPage : public CalcPage {
    Q_OBJECT
public:
    explicit ClosingCostsPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
