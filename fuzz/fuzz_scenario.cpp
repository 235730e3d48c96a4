// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario file's lines read into a run-wide state, a document and the
// extension after line 184, with no window. A bad file may only end in the
// conversion error, and then nothing may have changed; a file that is taken
// must write back lines that read again to the same lines and figures.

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
    ScenarioExtension ext;
    ext.page = QStringLiteral("RC"); // not a default, so that a change shows
    const MainState stateBefore = state;
    const ScenarioDocument docBefore = doc;
    const ScenarioExtension extBefore = ext;
    try {
        ReadScenario(state, doc, lines, loc, &ext);
    } catch (const ConversionError&) {
        if (!sameState(state, stateBefore) || !(doc == docBefore) || !(ext == extBefore))
            std::abort(); // a refused file changed a figure
        return 0;
    }
    const QStringList written = WriteScenario(state, doc, loc, ext);
    MainState again;
    ScenarioDocument againDoc;
    ScenarioExtension againExt;
    ReadScenario(again, againDoc, written, loc, &againExt);
    if (WriteScenario(again, againDoc, loc, againExt) != written)
        std::abort(); // what was written does not read back
    return 0;
}
