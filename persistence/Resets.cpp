#include "persistence/Resets.h"

#include "calculators/Amortization.h"
#include "calculators/Prepayment.h"
#include "shell/Main.h"

namespace pellatra {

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
    for (CalcPage* p : frm.calculatorPages())
        p->resetForAll(false);
}

void ResetAllToSamples(TfrmMain& frm)
{
    for (CalcPage* p : frm.calculatorPages())
        p->resetForAll(true);
}

} // namespace pellatra
