#include "persistence/Scenario.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Workspace.h"
#include "common/AtomicFile.h"
#include "common/TextForms.h"
#include "finance/FpError.h"
#include "finance/WholeNumber.h"
#include "widgets/NumericEdit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <stdexcept>
#include <variant>

namespace pellatra {

const std::vector<ScenarioLine>& scenarioLines()
{
    static const std::vector<ScenarioLine> lines = {
        {1, ScenarioForm::State, "UseSampleValues"},
        {2, ScenarioForm::State, "Loan"},
        {3, ScenarioForm::State, "Interest"},
        {4, ScenarioForm::State, "Term"},
        {5, ScenarioForm::State, "Payment"},
        {6, ScenarioForm::State, "Federal"},
        {7, ScenarioForm::State, "State"},
        {8, ScenarioForm::State, "Downpayment"},
        {9, ScenarioForm::State, "DefaultCalculator"},
        {10, ScenarioForm::Float, "edtLA"},
        {11, ScenarioForm::Float, "edtIR"},
        {12, ScenarioForm::Float, "edtPMT"},
        {13, ScenarioForm::Whole, "edtN"},
        {14, ScenarioForm::Float, "edtMPISalesPrice"},
        {15, ScenarioForm::Float, "edtMPIDownPaymentSum"},
        {16, ScenarioForm::Float, "edtMPIDownPaymentPercent"},
        {17, ScenarioForm::Float, "edtMPILoanAmount"},
        {18, ScenarioForm::Float, "edtMPIInterestRate"},
        {19, ScenarioForm::Whole, "edtMPITermInMonths"},
        {20, ScenarioForm::Float, "edtMPIPayment"},
        {21, ScenarioForm::Float, "edtECCIncome"},
        {22, ScenarioForm::Float, "edtECCDebt"},
        {23, ScenarioForm::Float, "edtEccInterest"},
        {24, ScenarioForm::Float, "edtEccOriginationPoints"},
        {25, ScenarioForm::Float, "edtEccDiscountPoints"},
        {26, ScenarioForm::Whole, "edtEccTerm"},
        {27, ScenarioForm::Float, "edtEccDownPaymentPercent"},
        {28, ScenarioForm::Float, "edtECCTax"},
        {29, ScenarioForm::Float, "edtECCInsurance"},
        {30, ScenarioForm::Float, "edtECCAssociationFee"},
        {31, ScenarioForm::Float, "edtEccHousingRatio"},
        {32, ScenarioForm::Float, "edtEccDebtRatio"},
        {33, ScenarioForm::Float, "edtEccCPurchasePrice"},
        {34, ScenarioForm::Float, "edtEccCDownPayment"},
        {35, ScenarioForm::Float, "edtEccCLoanAmount"},
        {36, ScenarioForm::Float, "edtEccCPandI"},
        {37, ScenarioForm::Float, "edtEccCMonthlyTax"},
        {38, ScenarioForm::Float, "edtEccCMonthlyInsurance"},
        {39, ScenarioForm::Float, "edtEccCpmi"},
        {40, ScenarioForm::Float, "edtEccCMonthlyPayment"},
        {41, ScenarioForm::Float, "edtEccCEscrows"},
        {42, ScenarioForm::Float, "edtEccCClosingCosts"},
        {43, ScenarioForm::Float, "edtEccCCashRequiredToClose"},
        {44, ScenarioForm::Float, "edtEccCHousingRatio"},
        {45, ScenarioForm::Float, "edtEccCDebtRatio"},
        {46, ScenarioForm::Float, "edtLOF"},
        {47, ScenarioForm::Float, "edtAF"},
        {48, ScenarioForm::Float, "edtCR"},
        {49, ScenarioForm::Float, "edtTSF"},
        {50, ScenarioForm::Float, "edtLPF"},
        {51, ScenarioForm::Float, "edtSTT"},
        {52, ScenarioForm::Float, "edtTS"},
        {53, ScenarioForm::Float, "edtTIF"},
        {54, ScenarioForm::Float, "edtRF"},
        {55, ScenarioForm::Float, "edtOF"},
        {56, ScenarioForm::Float, "edtII"},
        {57, ScenarioForm::Float, "edtPMII"},
        {58, ScenarioForm::Float, "edtHOIP"},
        {59, ScenarioForm::Float, "edtHOII"},
        {60, ScenarioForm::Float, "edtPTI"},
        {61, ScenarioForm::Whole, "edtIIDays"},
        {62, ScenarioForm::Float, "edtPMIPercent"},
        {63, ScenarioForm::Whole, "edtPMIIMonths"},
        {64, ScenarioForm::Whole, "edtHOIPMonths"},
        {65, ScenarioForm::Whole, "edtHOIIMonths"},
        {66, ScenarioForm::Whole, "edtPTIMonths"},
        {67, ScenarioForm::Float, "edtRVBMonthlyRent"},
        {68, ScenarioForm::Float, "edtRVBRentIncrease"},
        {69, ScenarioForm::Whole, "edtRVBTerm"},
        {70, ScenarioForm::Float, "edtRVBRentSpent"},
        {71, ScenarioForm::Float, "edtRVBDownPayment"},
        {72, ScenarioForm::Float, "edtRVBEstimatedReturn"},
        {73, ScenarioForm::Float, "edtRVBInvestmentValue"},
        {74, ScenarioForm::Float, "edtRVBInterestRate"},
        {75, ScenarioForm::Whole, "edtRVBLoanTerm"},
        {76, ScenarioForm::Float, "edtRVBHousePrice"},
        {77, ScenarioForm::Float, "edtRVBIncomeTax"},
        {78, ScenarioForm::Float, "edtRVBPropertyTax"},
        {79, ScenarioForm::Float, "edtRVBTaxDeductions"},
        {80, ScenarioForm::Float, "edtRVBPropertyAppreciation"},
        {81, ScenarioForm::Float, "edtRVBAppreciation"},
        {82, ScenarioForm::Float, "edtRVBAnnualMaintenance"},
        {83, ScenarioForm::Float, "edtRVBSellingCostPercent"},
        {84, ScenarioForm::Float, "edtRVBValueOfPurchase"},
        {85, ScenarioForm::Float, "edtRVBValueOfRenting"},
        {86, ScenarioForm::Float, "edtRVBGain"},
        {87, ScenarioForm::Float, "edtOldLoan"},
        {88, ScenarioForm::Whole, "edtOldTerm"},
        {89, ScenarioForm::Float, "edtOldInterestRate"},
        {90, ScenarioForm::Whole, "edtOldPaymentsMade"},
        {91, ScenarioForm::Whole, "edtOldPaymentsRemaining"},
        {92, ScenarioForm::Float, "edtOldPayment"},
        {93, ScenarioForm::Float, "edtNewLoan"},
        {94, ScenarioForm::Whole, "edtNewTerm"},
        {95, ScenarioForm::Float, "edtNewInterestRate"},
        {96, ScenarioForm::Float, "edtRefiClosingCosts"},
        {97, ScenarioForm::Whole, "edtMonthsUntilSell"},
        {98, ScenarioForm::Float, "edtNewPayment"},
        {99, ScenarioForm::Float, "edtPaymentSaved"},
        {100, ScenarioForm::Float, "edtTotalPaymentSaved"},
        {101, ScenarioForm::Float, "edtOldEquity"},
        {102, ScenarioForm::Float, "edtNewEquity"},
        {103, ScenarioForm::Float, "edtEquitySavings"},
        {104, ScenarioForm::Float, "edtTotalSaved"},
        {105, ScenarioForm::Float, "edtMortgageAmount"},
        {106, ScenarioForm::Float, "edtMortgageInterest"},
        {107, ScenarioForm::Whole, "edtMortgagePeriods"},
        {108, ScenarioForm::Float, "edtMortgagePayments"},
        {109, ScenarioForm::Float, "edtMortgageTotalPaid"},
        {110, ScenarioForm::Float, "edtMortgageCostOfLoan"},
        {111, ScenarioForm::Float, "edtMortgageHalfPayments"},
        {112, ScenarioForm::Float, "edtMortgageHalfTotalPaid"},
        {113, ScenarioForm::Float, "edtMortgageHalfCostOfLoan"},
        {114, ScenarioForm::Float, "edtTimeSavedMonths"},
        {115, ScenarioForm::Float, "edtTimeSavedYears"},
        {116, ScenarioForm::Float, "edtInterestSaved"},
        {117, ScenarioForm::Float, "edtLoan"},
        {118, ScenarioForm::Float, "edtInterest"},
        {119, ScenarioForm::Whole, "edtTerm"},
        {120, ScenarioForm::Float, "edtPayment"},
        {121, ScenarioForm::SpreadMode, "rgCalculate"},
        {122, ScenarioForm::Float, "edtMortAmt"},
        {123, ScenarioForm::Float, "edtIRate"},
        {124, ScenarioForm::Whole, "edtNumPmts"},
        {125, ScenarioForm::Float, "edtAmortPayment"},
        {126, ScenarioForm::Float, "edtPPCAmountBorrowed"},
        {127, ScenarioForm::Float, "edtPPCInterest"},
        {128, ScenarioForm::Whole, "edtPPCTerm"},
        {129, ScenarioForm::Float, "edtPPCPropertyTaxes"},
        {130, ScenarioForm::Float, "edtPPCInsurance"},
        {131, ScenarioForm::Float, "edtPPCPMI"},
        {132, ScenarioForm::Float, "edtPPCPayment"},
        {133, ScenarioForm::Float, "edtPPCTotalPayment"},
        {134, ScenarioForm::Float, "edtPPCTotalInterest"},
        {135, ScenarioForm::Float, "edtPPCTotalPrincipalAndInterest"},
        {136, ScenarioForm::Float, "edtPPCNewPayment"},
        {137, ScenarioForm::Float, "edtPPCNewTotalPayment"},
        {138, ScenarioForm::Float, "edtPPCTotalInterestWithPrepayments"},
        {139, ScenarioForm::Float, "edtPPCTotalInterestAndPrincipalWithPrepayments"},
        {140, ScenarioForm::Whole, "edtPPCNewTerm"},
        {141, ScenarioForm::Float, "edtPPCSavings"},
        {142, ScenarioForm::Float, "edtHSPHouseSalesPrice"},
        {143, ScenarioForm::Float, "edtHSPFirstLoanBalance"},
        {144, ScenarioForm::Float, "edtHSPSecondLoanBalance"},
        {145, ScenarioForm::Float, "edtHSPOtherLoans"},
        {146, ScenarioForm::Float, "edtHSPPropertyTaxes"},
        {147, ScenarioForm::Float, "edtHSPTransferTaxPercent"},
        {148, ScenarioForm::Text, "cbHSPClosingMonth"},
        {149, ScenarioForm::Float, "edtHSPPrepaymentPenalty"},
        {150, ScenarioForm::Float, "edtHSPSalesCommission"},
        {151, ScenarioForm::Float, "edtHSPOtherSalesCommission"},
        {152, ScenarioForm::Float, "edtHSPOtherFees"},
        {153, ScenarioForm::Float, "edtHSPPropertyTaxesPaid"},
        {154, ScenarioForm::Float, "edtHSPTransferTaxesPaid"},
        {155, ScenarioForm::Float, "edtHSPCosts"},
        {156, ScenarioForm::Float, "edtHSPNetGain"},
        {157, ScenarioForm::Float, "edtIncome1"},
        {158, ScenarioForm::Float, "edtOIncome1"},
        {159, ScenarioForm::Float, "edtNotes1"},
        {160, ScenarioForm::Float, "edtAuto1"},
        {161, ScenarioForm::Float, "edtCards1"},
        {162, ScenarioForm::Float, "edtIncome2"},
        {163, ScenarioForm::Float, "edtOIncome2"},
        {164, ScenarioForm::Float, "edtNotes2"},
        {165, ScenarioForm::Float, "edtAuto2"},
        {166, ScenarioForm::Float, "edtCards2"},
        {167, ScenarioForm::Float, "edtMQDownPayment"},
        {168, ScenarioForm::Float, "edtHousingRatio"},
        {169, ScenarioForm::Float, "edtDebtRatio"},
        {170, ScenarioForm::Float, "edtMQir1"},
        {171, ScenarioForm::Float, "edtMQir2"},
        {172, ScenarioForm::Float, "edtMQir3"},
        {173, ScenarioForm::Whole, "edtMQTerm1"},
        {174, ScenarioForm::Whole, "edtMQTerm2"},
        {175, ScenarioForm::Whole, "edtMQTerm3"},
        {176, ScenarioForm::Float, "edtMQPayment1"},
        {177, ScenarioForm::Float, "edtMQPayment2"},
        {178, ScenarioForm::Float, "edtMQPayment3"},
        {179, ScenarioForm::Float, "edtMQLoan1"},
        {180, ScenarioForm::Float, "edtMQLoan2"},
        {181, ScenarioForm::Float, "edtMQLoan3"},
        {182, ScenarioForm::Float, "edtMQPurchasePrice1"},
        {183, ScenarioForm::Float, "edtMQPurchasePrice2"},
        {184, ScenarioForm::Float, "edtMQPurchasePrice3"},
    };
    return lines;
}

namespace {

constexpr int kWholeFieldMin = -32768;
constexpr int kWholeFieldMax = 32767;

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

NumericEdit* fieldOf(Workspace& ws, const char* name)
{
    return ws.controlNamed<NumericEdit>(QString::fromLatin1(name));
}

QComboBox* monthList(Workspace& ws)
{
    return ws.controlNamed<QComboBox>(QStringLiteral("cbHSPClosingMonth"));
}

bool wholeLine(const ScenarioLine& l)
{
    return l.form == ScenarioForm::Whole || l.form == ScenarioForm::SpreadMode ||
           (l.form == ScenarioForm::State && isWholeState(l.name));
}

using LineValue = std::variant<double, int, QString>;

// Converts one line's text by its form; throws ConversionError.
LineValue convertText(const ScenarioLine& l, const QString& text, const QLocale& loc)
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
LineValue convert(const ScenarioLine& l, const QString& text, const QLocale& loc)
{
    try {
        return convertText(l, text, loc);
    } catch (const ConversionError&) {
        throw ConversionError(
            QStringLiteral("Line %1 is not a valid %2 value: %3")
                .arg(l.line)
                .arg(wholeLine(l) ? QStringLiteral("integer") : QStringLiteral("floating point"),
                     quotedForMessage(text))
                .toStdString());
    }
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

QStringList WriteScenario(Workspace& frm)
{
    const QLocale loc = frm.locale();
    MainState& s = frm.state();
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
            out << numberText(fieldOf(frm, l.name)->value(), loc);
            break;
        case ScenarioForm::Whole:
            out << QString::number(fieldOf(frm, l.name)->intValue());
            break;
        case ScenarioForm::SpreadMode:
            out << QString::number(frm.loanSpreadPage()->rgCalculate()->itemIndex());
            break;
        case ScenarioForm::Text:
            out << monthList(frm)->currentText();
            break;
        }
    }
    return out;
}

void ReadScenario(Workspace& frm, const QStringList& texts)
{
    const QLocale loc = frm.locale();
    const auto& lines = scenarioLines();

    // Every line is converted before anything is stored, so that a file
    // that breaks half-way changes none of the user's figures.
    std::vector<LineValue> values;
    values.reserve(lines.size());
    for (const ScenarioLine& l : lines) {
        const int index = l.line - 1;
        values.push_back(convert(l, index < texts.size() ? texts[index] : QString(), loc));
    }

    MainState& s = frm.state();
    LoanSpreadPage* ls = frm.loanSpreadPage();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const ScenarioLine& l = lines[k];
        const LineValue& v = values[k];
        switch (l.form) {
        case ScenarioForm::State:
            if (int* w = wholeState(s, l.name))
                *w = std::get<int>(v);
            else
                *floatState(s, l.name) = std::get<double>(v);
            break;
        case ScenarioForm::Float:
            fieldOf(frm, l.name)->setValue(std::get<double>(v));
            break;
        case ScenarioForm::Whole:
            fieldOf(frm, l.name)->setValue(std::get<int>(v));
            break;
        case ScenarioForm::SpreadMode: {
            const int item = std::get<int>(v);
            ls->rgCalculate()->setItemIndex(item > 3 ? 3 : (item < 0 ? -1 : item));
            break;
        }
        case ScenarioForm::Text: {
            QComboBox* months = monthList(frm);
            const QSignalBlocker quiet(months);
            months->setEditText(std::get<QString>(v));
            break;
        }
        }
    }

    if (auto* ecc = qobject_cast<ClosingCostsPage*>(frm.page(QStringLiteral("ECC"))))
        ecc->setLocksLocked();
    if (frm.activePageId() == QLatin1String("Amort"))
        frm.amortizationPage()->CalcAmortization();
    if (frm.activePageId() == QLatin1String("LS"))
        ls->ChooseLoanSpreadCalculator();
}

// ------------------------------------------------------------------ files

namespace {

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

bool loadScenarioFile(Workspace& frm, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
    QByteArray bytes = file.readAll();
    // Editors that save as UTF-8 may put a byte-order mark first.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QStringList lines = splitScenarioText(QString::fromLatin1(bytes));
    file.close();
    ReadScenario(frm, lines);
    frm.setCurrentFileName(path);
    rememberChoice(path);
    return true;
}

void writeScenarioFile(Workspace& frm, const QString& path, ScenarioTarget how)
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
    const QByteArray bytes = WriteScenario(frm).join(QLatin1String("\r\n")).toLatin1();
    QString reason;
    if (!writeFileAtomically(target, bytes, &reason))
        cannotCreate(path, reason);
    if (how == ScenarioTarget::Chosen)
        rememberChoice(path);
}

} // namespace pellatra
