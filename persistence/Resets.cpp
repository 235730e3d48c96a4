// SPDX-License-Identifier: GPL-3.0-or-later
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

// The zero reset's share of the run-wide state.
void zeroRunWideValues(MainState& s)
{
    s.UseSampleValues = 0;
    s.General = GeneralValues{0, 0, 0, 0, 0, 0, 0};
    s.DefaultCalculator = 0;
}

// The two pages whose figures are worked out from fields that no reset
// recalculates: the one showing is calculated anew.
void recalculateShowingPage(Workspace& frm)
{
    const QString active = frm.activePageId();
    if (active == QLatin1String("Amort"))
        frm.amortizationPage()->CalcAmortization();
    if (active == QLatin1String("LS"))
        frm.loanSpreadPage()->ChooseLoanSpreadCalculator();
}

} // namespace

StartStates LoadStartValues(Workspace& ws)
{
    ReadPreferences(ws);
    StartStates at;
    at.preferences = ws.state();
    zeroRunWideValues(ws.state());
    at.zeroed = ws.state();
    for (CalcPage* p : ws.madePages())
        startPage(ws, *p, at);
    recalculateShowingPage(ws);
    return at;
}

void startPage(Workspace& ws, CalcPage& page, const StartStates& at)
{
    MainState& state = ws.state();
    struct PutBack {
        MainState& state;
        const MainState found;
        ~PutBack() { state = found; }
    } putBack{state, state};

    state = at.preferences;
    auto* ecc = qobject_cast<ClosingCostsPage*>(&page);
    if (ecc) {
        ecc->setLocksLocked();
        ecc->setPanelPreferences(filePanelPreferences(ws.locale()));
    }
    // The two single-page resets (ResetAmortValues, ResetPPCValues), with
    // the preferences' choice of samples or zeros.
    if (auto* amort = qobject_cast<AmortizationPage*>(&page))
        amort->ResetAmortValues();
    if (auto* ppc = qobject_cast<PrepaymentPage*>(&page))
        ppc->resetValues();

    state = at.zeroed;
    page.resetForAll(false);
    if (ecc)
        ecc->setLocksLocked();
}

void ResetAllToZero(Workspace& frm)
{
    zeroRunWideValues(frm.state());
    resetPages(frm, false);
    if (auto* ecc = qobject_cast<ClosingCostsPage*>(frm.page(QStringLiteral("ECC"))))
        ecc->setLocksLocked();
    recalculateShowingPage(frm);
}

void ResetAllToSamples(Workspace& frm)
{
    resetPages(frm, true);
}

} // namespace pellatra
