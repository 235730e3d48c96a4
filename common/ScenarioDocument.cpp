// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScenarioDocument.h"

#include "common/ScenarioLineTable.h"

#include <QHash>

#include <stdexcept>
#include <string>

namespace pellatra {

const std::vector<ScenarioLine>& scenarioLines()
{
    static const std::vector<ScenarioLine> lines = {
#define PELLATRA_LINE_ROW(line, form, name, picture) {line, ScenarioForm::form, #name, picture},
        PELLATRA_SCENARIO_LINES(PELLATRA_LINE_ROW)
#undef PELLATRA_LINE_ROW
    };
    return lines;
}

int scenarioLineOf(const QString& name)
{
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> h;
        for (const ScenarioLine& l : scenarioLines())
            h.insert(QString::fromLatin1(l.name), l.line);
        return h;
    }();
    return byName.value(name, 0);
}

ScenarioDocument::ScenarioDocument()
{
    for (const ScenarioLine& l : scenarioLines()) {
        if (l.line < kFirstFigureLine)
            continue;
        switch (l.form) {
        case ScenarioForm::Float:
            set(l.line, 0.0);
            break;
        case ScenarioForm::Whole:
            set(l.line, 0);
            break;
        case ScenarioForm::SpreadMode:
            set(l.line, -1);
            break;
        case ScenarioForm::Text:
            set(l.line, QString());
            break;
        case ScenarioForm::State:
            break;
        }
    }
}

std::size_t ScenarioDocument::indexOf(int line)
{
    if (line < kFirstFigureLine || line > kScenarioLineCount)
        throw std::out_of_range("no scenario figure on line " + std::to_string(line));
    return static_cast<std::size_t>(line - kFirstFigureLine);
}

const ScenarioValue& ScenarioDocument::at(int line) const
{
    return m_values[indexOf(line)];
}

void ScenarioDocument::set(int line, ScenarioValue value)
{
    m_values[indexOf(line)] = std::move(value);
}

double ScenarioDocument::number(int line) const
{
    const ScenarioValue& v = at(line);
    if (const int* w = std::get_if<int>(&v))
        return *w;
    return std::get<double>(v);
}

int ScenarioDocument::whole(int line) const
{
    return std::get<int>(at(line));
}

QString ScenarioDocument::text(int line) const
{
    return std::get<QString>(at(line));
}

} // namespace pellatra
