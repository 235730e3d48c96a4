#include "calculators/Workspace.h"

#include "calculators/Amortization.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "calculators/QuickCalc.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"
#include "widgets/NumericEdit.h"

#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>

#include <stdexcept>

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

template <class T> T* Workspace::lineControl(int line) const
{
    return static_cast<T*>(m_lineControls.at(static_cast<std::size_t>(line - kFirstFigureLine)));
}

void Workspace::bindDocument()
{
    // Every named field and list of the pages, in one walk; the first page
    // in notebook order that has a name keeps it.
    QHash<QString, QWidget*> byName;
    for (CalcPage* p : calculatorPages())
        for (QWidget* w : p->findChildren<QWidget*>())
            if ((qobject_cast<NumericEdit*>(w) || qobject_cast<QComboBox*>(w)) &&
                !byName.contains(w->objectName()))
                byName.insert(w->objectName(), w);
    m_lineControls.assign(kScenarioLineCount - kFirstFigureLine + 1, nullptr);
    for (const ScenarioLine& l : scenarioLines()) {
        if (l.line < kFirstFigureLine)
            continue;
        const QString name = QString::fromLatin1(l.name);
        QWidget* w = l.form == ScenarioForm::SpreadMode ? loanSpreadPage()->rgCalculate()
                                                        : byName.value(name);
        const bool fits = l.form == ScenarioForm::Text ? qobject_cast<QComboBox*>(w) != nullptr
                          : l.form == ScenarioForm::SpreadMode
                              ? w != nullptr
                              : qobject_cast<NumericEdit*>(w) != nullptr;
        if (!fits)
            throw std::logic_error("no page has the control " + name.toStdString());
        m_lineControls[static_cast<std::size_t>(l.line - kFirstFigureLine)] = w;
    }

    ScenarioDocument& doc = document();
    QObject* context = dialogParent();
    for (const ScenarioLine& l : scenarioLines()) {
        const int line = l.line;
        switch (l.form) {
        case ScenarioForm::State:
            break;
        case ScenarioForm::Float: {
            auto* e = lineControl<NumericEdit>(line);
            doc.set(line, e->value());
            QObject::connect(e, &QLineEdit::textChanged, context,
                             [&doc, line, e] { doc.set(line, e->value()); });
            break;
        }
        case ScenarioForm::Whole: {
            auto* e = lineControl<NumericEdit>(line);
            takeWhole(doc, line, e);
            QObject::connect(e, &QLineEdit::textChanged, context,
                             [&doc, line, e] { takeWhole(doc, line, e); });
            break;
        }
        case ScenarioForm::SpreadMode: {
            auto* g = lineControl<SpreadRadioGroup>(line);
            doc.set(line, g->itemIndex());
            QObject::connect(g, &SpreadRadioGroup::itemChanged, context,
                             [&doc, line, g] { doc.set(line, g->itemIndex()); });
            break;
        }
        case ScenarioForm::Text: {
            auto* c = lineControl<QComboBox>(line);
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
        switch (l.form) {
        case ScenarioForm::State:
            break;
        case ScenarioForm::Float: {
            auto* e = lineControl<NumericEdit>(l.line);
            e->setValue(doc.number(l.line));
            live.set(l.line, e->value());
            break;
        }
        case ScenarioForm::Whole: {
            auto* e = lineControl<NumericEdit>(l.line);
            e->setValue(doc.whole(l.line));
            takeWhole(live, l.line, e);
            break;
        }
        case ScenarioForm::SpreadMode: {
            const int item = doc.whole(l.line);
            auto* g = lineControl<SpreadRadioGroup>(l.line);
            g->setItemIndex(item > 3 ? 3 : (item < 0 ? -1 : item));
            live.set(l.line, g->itemIndex());
            break;
        }
        case ScenarioForm::Text: {
            // The month's handlers stay quiet, as they always have on a read.
            auto* months = lineControl<QComboBox>(l.line);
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
