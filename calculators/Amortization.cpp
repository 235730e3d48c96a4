#include "calculators/Amortization.h"

namespace pellatra {

AmortizationPage::AmortizationPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("Amort"), parent) {}

void AmortizationPage::CalcAmortization() {}

} // namespace pellatra
