#include "calculators/SellerProceeds.h"

namespace pellatra {

SellerProceedsPage::SellerProceedsPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("HSP"), parent) {}

} // namespace pellatra
