#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "QC" page.
class QuickCalcPage : public CalcPage {
    Q_OBJECT
public:
    explicit QuickCalcPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
