#include "calculators/RentVsBuy.h"

namespace pellatra {

RentVsBuyPage::RentVsBuyPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("RVB"), parent) {}

} // namespace pellatra
