// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures a scenario file holds (lines 10-184: every calculator's
// values), as one object with no window. The pages view and edit it: each
// field bound to a line writes its value here whenever its text changes, and
// showing the document writes the values back into the fields. Scenario
// files, their checks and their fuzzing work on the document alone. Lines
// 1-9 are pieces of the run-wide state (MainState), which keeps them.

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

// The 184 lines in file order; writing and reading both walk this table.
const std::vector<ScenarioLine>& scenarioLines();
// The line of a field or control name; 0 for a name no line has.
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

    bool operator==(const ScenarioDocument& other) const = default;

private:
    static std::size_t indexOf(int line);
    std::array<ScenarioValue, kScenarioLineCount - kFirstFigureLine + 1> m_values;
};

} // namespace pellatra
