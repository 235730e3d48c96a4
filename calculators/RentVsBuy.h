#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "RVB" page.
class RentVsBuyPage : public CalcPage {
    Q_OBJECT
public:
    explicit RentVsBuyPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
