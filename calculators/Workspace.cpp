#include "calculators/Workspace.h"

#include "calculators/Amortization.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "calculators/QuickCalc.h"

namespace pellatra {

QuickCalcPage* Workspace::quickCalcPage() const
{
    return qobject_cast<QuickCalcPage*>(page(QStringLiteral("QC")));
}

LoanSpreadPage* Workspace::loanSpreadPage() const
{
    return qobject_cast<LoanSpreadPage*>(page(QStringLiteral("LS")));
}

AmortizationPage* Workspace::amortizationPage() const
{
    return qobject_cast<AmortizationPage*>(page(QStringLiteral("Amort")));
}

PrepaymentPage* Workspace::prepaymentPage() const
{
    return qobject_cast<PrepaymentPage*>(page(QStringLiteral("PPC")));
}

} // namespace pellatra
