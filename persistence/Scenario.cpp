// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Scenario.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Workspace.h"
#include "common/AtomicFile.h"
#include "common/EventGuard.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>
#include <variant>

namespace pellatra {

namespace {

bool isWholeState(const char* name)
{
    return qstrcmp(name, "UseSampleValues") == 0 || qstrcmp(name, "Term") == 0 ||
           qstrcmp(name, "DefaultCalculator") == 0;
}

// The main window's state values of lines 1-9, by name.
double* floatState(MainState& s, const char* name)
{
    GeneralValues& g = s.General;
    struct Entry {
        const char* name;
        double* value;
    };
    const Entry entries[] = {{"Loan", &g.Loan},       {"Interest", &g.Interest},
                             {"Payment", &g.Payment}, {"Federal", &g.Federal},
                             {"State", &g.State},     {"Downpayment", &g.Downpayment}};
    for (const Entry& e : entries)
        if (qstrcmp(name, e.name) == 0)
            return e.value;
    return nullptr;
}

int* wholeState(MainState& s, const char* name)
{
    if (qstrcmp(name, "UseSampleValues") == 0)
        return &s.UseSampleValues;
    if (qstrcmp(name, "Term") == 0)
        return &s.General.Term;
    if (qstrcmp(name, "DefaultCalculator") == 0)
        return &s.DefaultCalculator;
    return nullptr;
}

bool wholeLine(const ScenarioLine& l)
{
    return l.form == ScenarioForm::Whole || l.form == ScenarioForm::SpreadMode ||
           (l.form == ScenarioForm::State && isWholeState(l.name));
}

// Whether a number has more integer digits than the mask has positions for
// (32767 in a two-digit ratio field): the field could not show it.
bool widerThanMask(double v, const char* picture)
{
    if (!picture)
        return false;
    const MaskSpec mask = parseMask(QString::fromLatin1(picture));
    const double whole = std::fabs(std::trunc(maskRound(mask, v)));
    return whole >= std::pow(10.0, mask.integerDigits);
}

// Converts one line's text by its form; throws ConversionError.
ScenarioValue convertText(const ScenarioLine& l, const QString& text, const QLocale& loc)
{
    if (l.form == ScenarioForm::Text)
        return text;
    if (wholeLine(l)) {
        const std::int32_t v = wholeFromText(text.toStdString());
        // A whole-number field holds 16 bits; a larger number would fail
        // only when stored, after earlier lines had changed the window.
        if (l.form == ScenarioForm::Whole && (v < kWholeFieldMin || v > kWholeFieldMax))
            throw ConversionError("out of range");
        return static_cast<int>(v);
    }
    return readNumberText(text, loc);
}

// The message names the line, so that the user can find it in the file.
ScenarioValue convert(const ScenarioLine& l, const QString& text, const QLocale& loc)
{
    ScenarioValue v;
    try {
        v = convertText(l, text, loc);
    } catch (const ConversionError&) {
        throw ConversionError(
            QStringLiteral("Line %1 is not a valid %2 value: %3")
                .arg(l.line)
                .arg(wholeLine(l) ? QStringLiteral("integer") : QStringLiteral("floating point"),
                     quotedForMessage(text))
                .toStdString());
    }
    if (l.form == ScenarioForm::Float && widerThanMask(std::get<double>(v), l.picture))
        throw ConversionError(QStringLiteral("Line %1 is wider than its field: %2")
                                  .arg(l.line)
                                  .arg(quotedForMessage(text))
                                  .toStdString());
    return v;
}

} // namespace

QStringList splitScenarioText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A break after the last line ends it; it does not start another.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList WriteScenario(const MainState& state, const ScenarioDocument& doc, const QLocale& loc)
{
    MainState& s = const_cast<MainState&>(state); // the lookups hand out pointers
    QStringList out;
    out.reserve(kScenarioLineCount);
    for (const ScenarioLine& l : scenarioLines()) {
        switch (l.form) {
        case ScenarioForm::State:
            if (int* w = wholeState(s, l.name))
                out << QString::number(*w);
            else
                out << numberText(*floatState(s, l.name), loc);
            break;
        case ScenarioForm::Float:
            out << numberText(doc.number(l.line), loc);
            break;
        case ScenarioForm::Whole:
        case ScenarioForm::SpreadMode:
            out << QString::number(doc.whole(l.line));
            break;
        case ScenarioForm::Text:
            out << doc.text(l.line);
            break;
        }
    }
    return out;
}

void ReadScenario(MainState& state, ScenarioDocument& doc, const QStringList& texts,
                  const QLocale& loc)
{
    const auto& lines = scenarioLines();

    // Every line is converted before anything is stored, so that a file
    // that breaks half-way changes none of the user's figures.
    std::vector<ScenarioValue> values;
    values.reserve(lines.size());
    for (const ScenarioLine& l : lines) {
        const int index = l.line - 1;
        values.push_back(convert(l, index < texts.size() ? texts[index] : QString(), loc));
    }

    for (std::size_t k = 0; k < lines.size(); ++k) {
        const ScenarioLine& l = lines[k];
        ScenarioValue& v = values[k];
        if (l.form != ScenarioForm::State) {
            doc.set(l.line, std::move(v));
            continue;
        }
        if (int* w = wholeState(state, l.name))
            *w = std::get<int>(v);
        else
            *floatState(state, l.name) = std::get<double>(v);
    }
}

// ------------------------------------------------------------------ files

QStringList readScenarioFile(const QString& path)
{
    const auto refuse = [&path](const QString& reason) {
        return std::runtime_error(QStringLiteral("Cannot open file %1: %2")
                                      .arg(QDir::toNativeSeparators(path), reason)
                                      .toStdString());
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw refuse(file.errorString());
    // Read one byte past the limit: a file that reaches it is no scenario,
    // and nothing more of it is taken in.
    QByteArray bytes = file.read(kMaxScenarioFileSize + 1);
    if (bytes.size() > kMaxScenarioFileSize)
        throw refuse(QStringLiteral("larger than any scenario file"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return splitScenarioText(QString::fromLatin1(bytes));
}

namespace {

// The showing page's recalculation that a read has always ended with: the
// schedule and the spread grid are not in the file.
void recalculateShowingPage(Workspace& ws)
{
    if (auto* ecc = qobject_cast<ClosingCostsPage*>(ws.page(QStringLiteral("ECC"))))
        ecc->setLocksLocked();
    if (ws.activePageId() == QLatin1String("Amort"))
        ws.amortizationPage()->CalcAmortization();
    if (ws.activePageId() == QLatin1String("LS"))
        ws.loanSpreadPage()->ChooseLoanSpreadCalculator();
}

// The link the user last picked in a dialog or the recent-files list, and
// the file it led to then. Save writes through a link only while it is that
// one and still leads there; any other link in the file's place may have
// been planted since.
struct ChosenLink {
    QString link;
    QString target;
};

ChosenLink& chosenLink()
{
    static ChosenLink chosen;
    return chosen;
}

void rememberChoice(const QString& path)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    chosenLink() = target.isEmpty() ? ChosenLink{} : ChosenLink{info.absoluteFilePath(), target};
}

[[noreturn]] void cannotCreate(const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("Cannot create file %1: %2")
                                 .arg(QDir::toNativeSeparators(path), reason)
                                 .toStdString());
}

} // namespace

bool loadScenarioFile(Workspace& ws, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    takeScenario(ws, readScenarioFile(path), path);
    return true;
}

void takeScenario(Workspace& ws, const QStringList& lines, const QString& path)
{
    MainState& state = ws.state();
    ScenarioDocument& doc = ws.document();
    const MainState stateBefore = state;
    const ScenarioDocument docBefore = doc;
    ReadScenario(state, doc, lines, ws.locale());
    try {
        ws.showDocument();
        recalculateShowingPage(ws);
    } catch (...) {
        // Taken whole or not at all: a half-taken file would be saved over
        // the file still named as the current one.
        const std::exception_ptr error = std::current_exception();
        state = stateBefore;
        doc = docBefore;
        try {
            ws.showDocument();
            recalculateShowingPage(ws);
        } catch (...) {
            // The figures are back; the grid of figures that worked before
            // may stay empty. The error to report is the new file's.
        }
        throw std::runtime_error(
            QStringLiteral("%1 was not opened: %2").arg(path, exceptionText(error)).toStdString());
    }
    ws.setCurrentFileName(path);
    rememberChoice(path);
}

void writeScenarioFile(Workspace& ws, const QString& path, ScenarioTarget how)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        const ChosenLink& chosen = chosenLink();
        const bool follow = !resolved.isEmpty() &&
                            (how == ScenarioTarget::Chosen ||
                             (chosen.link == info.absoluteFilePath() && chosen.target == resolved));
        if (follow)
            target = resolved;
        else if (writableByOthers(info.absolutePath()))
            cannotCreate(path, QStringLiteral("a link the file was not saved through stands in "
                                              "its place, in a folder others may write"));
        // Else the file itself takes the link's place.
    }
    // The old file stays whole until the new one has been written in full.
    const QByteArray bytes = WriteScenario(ws.state(), ws.document(), ws.locale())
                                 .join(QLatin1String("\r\n"))
                                 .toLatin1();
    QString reason;
    if (!writeFileAtomically(target, bytes, &reason))
        cannotCreate(path, reason);
    if (how == ScenarioTarget::Chosen)
        rememberChoice(path);
}

} // namespace pellatra
