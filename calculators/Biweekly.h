#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "BW" page.
class BiweeklyPage : public CalcPage {
    Q_OBJECT
public:
    explicit BiweeklyPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
