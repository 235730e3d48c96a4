#include "calculators/QuickCalc.h"

namespace pellatra {

QuickCalcPage::QuickCalcPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("QC"), parent) {}

} // namespace pellatra
