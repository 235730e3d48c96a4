#include "calculators/ClosingCosts.h"

namespace pellatra {

ClosingCostsPage::ClosingCostsPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("ECC"), parent) {}

} // namespace pellatra
