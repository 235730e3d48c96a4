#include "calculators/Workspace.h"

#include "calculators/Amortization.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "calculators/QuickCalc.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"
#include "widgets/NumericEdit.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace pellatra {

namespace {

// A whole-number field's value as its line holds it. The fields' mask has
// no decimals, so a fraction cannot be shown; should one be there, the
// line keeps its last whole value rather than an exception leaving a
// text-change handler.
void takeWhole(ScenarioDocument& doc, int line, const NumericEdit* e)
{
    try {
        doc.set(line, e->intValue());
    } catch (const ConversionError&) {
    }
}

} // namespace

void Workspace::bindDocument()
{
    ScenarioDocument& doc = document();
    QObject* context = dialogParent();
    for (const ScenarioLine& l : scenarioLines()) {
        const int line = l.line;
        const QString name = QString::fromLatin1(l.name);
        switch (l.form) {
        case ScenarioForm::State:
            break;
        case ScenarioForm::Float: {
            auto* e = controlNamed<NumericEdit>(name);
            doc.set(line, e->value());
            QObject::connect(e, &QLineEdit::textChanged, context,
                             [&doc, line, e] { doc.set(line, e->value()); });
            break;
        }
        case ScenarioForm::Whole: {
            auto* e = controlNamed<NumericEdit>(name);
            takeWhole(doc, line, e);
            QObject::connect(e, &QLineEdit::textChanged, context,
                             [&doc, line, e] { takeWhole(doc, line, e); });
            break;
        }
        case ScenarioForm::SpreadMode: {
            SpreadRadioGroup* g = loanSpreadPage()->rgCalculate();
            doc.set(line, g->itemIndex());
            QObject::connect(g, &SpreadRadioGroup::itemChanged, context,
                             [&doc, line, g] { doc.set(line, g->itemIndex()); });
            break;
        }
        case ScenarioForm::Text: {
            auto* c = controlNamed<QComboBox>(name);
            doc.set(line, c->currentText());
            QObject::connect(c, &QComboBox::currentTextChanged, context,
                             [&doc, line, c] { doc.set(line, c->currentText()); });
            break;
        }
        }
    }
}

void Workspace::showDocument()
{
    // A copy: each field's own rounding goes back into the document as the
    // field is written (a field whose text does not change says nothing, so
    // the document takes every value back explicitly).
    const ScenarioDocument doc = document();
    ScenarioDocument& live = document();
    for (const ScenarioLine& l : scenarioLines()) {
        const QString name = QString::fromLatin1(l.name);
        switch (l.form) {
        case ScenarioForm::State:
            break;
        case ScenarioForm::Float: {
            auto* e = controlNamed<NumericEdit>(name);
            e->setValue(doc.number(l.line));
            live.set(l.line, e->value());
            break;
        }
        case ScenarioForm::Whole: {
            auto* e = controlNamed<NumericEdit>(name);
            e->setValue(doc.whole(l.line));
            takeWhole(live, l.line, e);
            break;
        }
        case ScenarioForm::SpreadMode: {
            const int item = doc.whole(l.line);
            SpreadRadioGroup* g = loanSpreadPage()->rgCalculate();
            g->setItemIndex(item > 3 ? 3 : (item < 0 ? -1 : item));
            live.set(l.line, g->itemIndex());
            break;
        }
        case ScenarioForm::Text: {
            // The month's handlers stay quiet, as they always have on a read.
            auto* months = controlNamed<QComboBox>(name);
            {
                const QSignalBlocker quiet(months);
                months->setEditText(doc.text(l.line));
            }
            live.set(l.line, months->currentText());
            break;
        }
        }
    }
}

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
