#include "persistence/Resets.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "shell/Main.h"

namespace pellatra {

namespace {

// Runs each page's share of an all-calculator reset, in the given order.
void resetPages(TfrmMain& frm, std::initializer_list<const char*> order, bool sample)
{
    for (const char* id : order)
        frm.page(QString::fromLatin1(id))->resetForAll(sample);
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
    resetPages(frm, {"QC", "ECC", "RVB", "RC", "BW", "LS", "Amort", "PPC", "HSP", "MQ"}, false);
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
    resetPages(frm, {"QC", "ECC", "MQ", "RVB", "RC", "BW", "LS", "Amort", "PPC", "HSP"}, true);
}

} // namespace pellatra
