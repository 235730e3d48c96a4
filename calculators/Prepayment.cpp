#include "calculators/Prepayment.h"

namespace pellatra {

PrepaymentPage::PrepaymentPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("PPC"), parent) {}

} // namespace pellatra
