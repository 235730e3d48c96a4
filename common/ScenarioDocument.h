// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures a scenario file holds (lines 10-184: every calculator's
// values), as one object with no window. The pages view and edit it: each
// field bound to a line writes its value here whenever its text changes, and
// showing the document writes the values back into the fields. Scenario
// files, their checks and their fuzzing work on the document alone. Lines
// 1-9 are pieces of the run-wide state (MainState), which keeps them.

#include "common/ScenarioLineTable.h"

#include <QString>

#include <array>
#include <variant>
#include <vector>

namespace pellatra {

// What a line of the file holds and how it is written.
enum class ScenarioForm {
    Float,      // number text of a field's value
    Whole,      // a field's value as a decimal whole number
    State,      // a piece of the main window's state (lines 1-9)
    SpreadMode, // the item index of the loan spread mode group
    Text,       // a control's text as shown (the closing month)
};

struct ScenarioLine {
    int line; // 1-based
    ScenarioForm form;
    const char* name;              // field name, or the state value's name
    const char* picture = nullptr; // the field's mask (Float and Whole lines)
};

constexpr int kScenarioLineCount = 184;
// The first line that the document holds; the ones before are state.
constexpr int kFirstFigureLine = 10;

// A line of the file by the name of what it holds (Line::edtLA); the
// names are those of the table in common/ScenarioLineTable.h.
enum class Line : int {
#define PELLATRA_LINE_KEY(line, form, name, picture) name = line,
    PELLATRA_SCENARIO_LINES(PELLATRA_LINE_KEY)
#undef PELLATRA_LINE_KEY
};

// The 184 lines in file order; writing and reading both walk this table.
const std::vector<ScenarioLine>& scenarioLines();
// The line of a field or control name; 0 for a name no line has. Code
// names a line by its key (Line::edtLA); the name is for binding the
// fields of the pages, which carry it as their objectName, and for tests.
int scenarioLineOf(const QString& name);

// A line's value: a number (Float), a whole number (Whole, SpreadMode) or a
// text (Text).
using ScenarioValue = std::variant<double, int, QString>;

class ScenarioDocument {
public:
    // Every number zero, the mode none (-1), the closing month empty.
    ScenarioDocument();

    // Lines kFirstFigureLine..kScenarioLineCount; another line is a
    // programming error (std::out_of_range).
    const ScenarioValue& at(int line) const;
    void set(int line, ScenarioValue value);

    double number(int line) const;
    int whole(int line) const;
    QString text(int line) const;

    void set(Line line, ScenarioValue value) { set(static_cast<int>(line), std::move(value)); }
    double number(Line line) const { return number(static_cast<int>(line)); }
    int whole(Line line) const { return whole(static_cast<int>(line)); }
    QString text(Line line) const { return text(static_cast<int>(line)); }

    bool operator==(const ScenarioDocument& other) const = default;

private:
    static std::size_t indexOf(int line);
    std::array<ScenarioValue, kScenarioLineCount - kFirstFigureLine + 1> m_values;
};

} // namespace pellatra
