#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "MQ" page.
class QualifierPage : public CalcPage {
    Q_OBJECT
public:
    explicit QualifierPage(CalcHost& host, QWidget* parent = nullptr);

};

} // namespace pellatra
