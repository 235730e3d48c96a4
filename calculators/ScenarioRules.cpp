#include "calculators/ScenarioRules.h"

#include "common/Mask.h"

#include <vector>

namespace pellatra {

namespace {

int lineOf(const char* name)
{
    return scenarioLineOf(QLatin1String(name));
}

} // namespace

void takeQualifyingRatios(MainState& state, const ScenarioDocument& doc)
{
    static const int housing = lineOf("edtHousingRatio");
    static const int debt = lineOf("edtDebtRatio");
    state.QualHousingRatio = doc.number(housing);
    state.QualDebtRatio = doc.number(debt);
}

void enterClosingCosts(ScenarioDocument& doc, const MainState& state)
{
    static const int housing = lineOf("edtEccHousingRatio");
    static const int debt = lineOf("edtEccDebtRatio");
    doc.set(housing, state.QualHousingRatio);
    doc.set(debt, state.QualDebtRatio);
}

void roundToFields(ScenarioDocument& doc)
{
    struct Rounded {
        int line;
        MaskSpec mask;
    };
    static const std::vector<Rounded> lines = [] {
        std::vector<Rounded> out;
        for (const ScenarioLine& l : scenarioLines())
            if (l.form == ScenarioForm::Float)
                out.push_back({l.line, parseMask(QLatin1String(l.picture))});
        return out;
    }();
    for (const Rounded& r : lines)
        doc.set(r.line, maskRound(r.mask, doc.number(r.line)));
}

void settleReadScenario(MainState& state, ScenarioDocument& doc)
{
    roundToFields(doc);
    takeQualifyingRatios(state, doc);
    enterClosingCosts(doc, state);
}

} // namespace pellatra
