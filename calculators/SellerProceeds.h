#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "HSP" page.
class SellerProceedsPage : public CalcPage {
    Q_OBJECT
public:
    explicit SellerProceedsPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
