#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "PPC" page.
class PrepaymentPage : public CalcPage {
    Q_OBJECT
public:
    explicit PrepaymentPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
