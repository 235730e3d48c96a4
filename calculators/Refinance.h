#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "RC" page.
class RefinancePage : public CalcPage {
    Q_OBJECT
public:
    explicit RefinancePage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
