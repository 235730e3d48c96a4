// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario file's lines read into a run-wide state and a document, with no
// window. A bad file may only end in the conversion error, and then nothing
// may have changed; a file that is taken must write back lines that read
// again to the same lines.

#include "common/MainState.h"
#include "common/ScenarioDocument.h"
#include "finance/FpError.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/Scenario.h"

#include <cstdlib>

using namespace pellatra;

namespace {

bool sameState(const MainState& a, const MainState& b)
{
    const GeneralValues& g = a.General;
    const GeneralValues& h = b.General;
    return a.UseSampleValues == b.UseSampleValues && a.DefaultCalculator == b.DefaultCalculator &&
           g.Loan == h.Loan && g.Interest == h.Interest && g.Term == h.Term &&
           g.Payment == h.Payment && g.Federal == h.Federal && g.State == h.State &&
           g.Downpayment == h.Downpayment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(false);
    if (size == 0)
        return 0;
    const QLocale loc = fuzz::localeFor(data[0]);
    const QStringList lines = splitScenarioText(fuzz::latin1Text(data + 1, size - 1));

    MainState state;
    ScenarioDocument doc;
    const MainState stateBefore = state;
    const ScenarioDocument docBefore = doc;
    try {
        ReadScenario(state, doc, lines, loc);
    } catch (const ConversionError&) {
        if (!sameState(state, stateBefore) || !(doc == docBefore))
            std::abort(); // a refused file changed a figure
        return 0;
    }
    const QStringList written = WriteScenario(state, doc, loc);
    MainState again;
    ScenarioDocument againDoc;
    ReadScenario(again, againDoc, written, loc);
    if (WriteScenario(again, againDoc, loc) != written)
        std::abort(); // what was written does not read back
    return 0;
}
