#include "calculators/Refinance.h"

namespace pellatra {

RefinancePage::RefinancePage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("RC"), parent) {}

} // namespace pellatra
