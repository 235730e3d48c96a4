#include "calculators/Qualifier.h"

namespace pellatra {

QualifierPage::QualifierPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("MQ"), parent) {}

} // namespace pellatra
