#include "calculators/Biweekly.h"

namespace pellatra {

BiweeklyPage::BiweeklyPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("BW"), parent) {}

} // namespace pellatra
