#pragma once

// Scenario files (".ktl"): the values of all ten calculators and a little of
// the main window's state, one value per line, 184 lines, in a fixed order.

#include <QString>
#include <QStringList>

#include <vector>

namespace pellatra {

class Workspace;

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
    const char* name; // field name, or the state value's name
};

// The 184 lines in file order; writing and reading both walk this table.
const std::vector<ScenarioLine>& scenarioLines();

constexpr int kScenarioLineCount = 184;

// The 184 lines of the open calculators' values, in file order.
QStringList WriteScenario(Workspace& ws);

// Applies lines 1-184 to their destinations. All lines are checked first: a
// line that is no value of its form raises ConversionError and nothing at
// all is stored.
void ReadScenario(Workspace& ws, const QStringList& lines);

// Splits a file's text at CR LF, LF or CR.
QStringList splitScenarioText(const QString& text);

// Loads a file into the workspace and makes it the current file; false when
// the file does not exist. A UTF-8 byte-order mark at its start is skipped.
// Throws on a file that cannot be read ("Cannot open file <path>: <reason>")
// or a bad line ("Line <n> is not a valid … value: '<text>'").
bool loadScenarioFile(Workspace& ws, const QString& path);
// How a save came by its file: chosen in the Save dialog just now, or the
// current file, saved again without asking.
enum class ScenarioTarget { Current, Chosen };

// Writes the scenario to path, replacing the file atomically and keeping its
// permissions; throws "Cannot create file <path>: <reason>" when it cannot,
// a read-only file included. A symbolic link in the file's place is written
// through only when the user chose it (in the dialog now, or by opening or
// saving through it before); any other link is replaced by the file, or,
// in a folder others may write, refused.
void writeScenarioFile(Workspace& ws, const QString& path,
                       ScenarioTarget how = ScenarioTarget::Current);

} // namespace pellatra
