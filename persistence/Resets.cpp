#include "persistence/Resets.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "calculators/Workspace.h"
#include "persistence/Preferences.h"

namespace pellatra {

namespace {

// Runs each page's share of an all-calculator reset, in that reset's order.
void resetPages(Workspace& frm, bool sample)
{
    for (CalcPage* p : frm.pagesInResetOrder(sample))
        p->resetForAll(sample);
}

} // namespace

void ResetAmortValues(Workspace& frm)
{
    frm.amortizationPage()->resetValues();
}

void ResetPPCValues(Workspace& frm)
{
    frm.prepaymentPage()->resetValues();
}

void LoadStartValues(Workspace& ws)
{
    ReadPreferences(ws);
    ResetAmortValues(ws);
    ResetPPCValues(ws);
    ResetAllToZero(ws);
}

void ResetAllToZero(Workspace& frm)
{
    MainState& s = frm.state();
    s.UseSampleValues = 0;
    s.General = GeneralValues{0, 0, 0, 0, 0, 0, 0};
    s.DefaultCalculator = 0;
    resetPages(frm, false);
    if (auto* ecc = qobject_cast<ClosingCostsPage*>(frm.page(QStringLiteral("ECC"))))
        ecc->setLocksLocked();
    const QString active = frm.activePageId();
    if (active == QLatin1String("Amort"))
        frm.amortizationPage()->CalcAmortization();
    if (active == QLatin1String("LS"))
        frm.loanSpreadPage()->ChooseLoanSpreadCalculator();
}

void ResetAllToSamples(Workspace& frm)
{
    resetPages(frm, true);
}

} // namespace pellatra
