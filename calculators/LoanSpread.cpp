#include "calculators/LoanSpread.h"

namespace pellatra {

LoanSpreadPage::LoanSpreadPage(CalcHost& host, QWidget* parent) : CalcPage(host, QStringLiteral("LS"), parent) {}

void LoanSpreadPage::ChooseLoanSpreadCalculator() {}
void LoanSpreadPage::CleanGrid() {}
void LoanSpreadPage::restoreSampleLoan() {}

} // namespace pellatra
