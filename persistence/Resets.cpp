#include "persistence/Resets.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "shell/CalculatorRegistry.h"
#include "shell/Main.h"

namespace pellatra {

namespace {

// Runs each page's share of an all-calculator reset, in the registry's
// order for it.
void resetPages(TfrmMain& frm, int CalculatorEntry::*order, bool sample)
{
    for (const CalculatorEntry* e : calculatorsInOrder(order))
        frm.page(e->nav.pageId)->resetForAll(sample);
}

} // namespace

void ResetAmortValues(TfrmMain& frm)
{
    frm.amortizationPage()->resetValues();
}

void ResetPPCValues(TfrmMain& frm)
{
    frm.prepaymentPage()->resetValues();
}

void ResetAllToZero(TfrmMain& frm)
{
    MainState& s = frm.state();
    s.UseSampleValues = 0;
    s.General = GeneralValues{0, 0, 0, 0, 0, 0, 0};
    s.DefaultCalculator = 0;
    resetPages(frm, &CalculatorEntry::zeroResetPlace, false);
    if (auto* ecc = qobject_cast<ClosingCostsPage*>(frm.page(QStringLiteral("ECC"))))
        ecc->setLocksLocked();
    const QString active = frm.activePageId();
    if (active == QLatin1String("Amort"))
        frm.amortizationPage()->CalcAmortization();
    if (active == QLatin1String("LS"))
        frm.loanSpreadPage()->ChooseLoanSpreadCalculator();
}

void ResetAllToSamples(TfrmMain& frm)
{
    resetPages(frm, &CalculatorEntry::sampleResetPlace, true);
}

} // namespace pellatra
