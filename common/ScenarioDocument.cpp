// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScenarioDocument.h"

#include "common/Mask.h"

#include <QHash>

#include <stdexcept>
#include <string>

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
        {10, ScenarioForm::Float, "edtLA", masks::Amount},
        {11, ScenarioForm::Float, "edtIR", masks::Rate},
        {12, ScenarioForm::Float, "edtPMT", masks::Amount},
        {13, ScenarioForm::Whole, "edtN", masks::Whole},
        {14, ScenarioForm::Float, "edtMPISalesPrice", masks::Amount},
        {15, ScenarioForm::Float, "edtMPIDownPaymentSum", masks::Amount},
        {16, ScenarioForm::Float, "edtMPIDownPaymentPercent", masks::Rate},
        {17, ScenarioForm::Float, "edtMPILoanAmount", masks::Amount},
        {18, ScenarioForm::Float, "edtMPIInterestRate", masks::Rate},
        {19, ScenarioForm::Whole, "edtMPITermInMonths", masks::Whole},
        {20, ScenarioForm::Float, "edtMPIPayment", masks::Amount},
        {21, ScenarioForm::Float, "edtECCIncome", masks::Amount},
        {22, ScenarioForm::Float, "edtECCDebt", masks::Amount},
        {23, ScenarioForm::Float, "edtEccInterest", masks::ShortRate},
        {24, ScenarioForm::Float, "edtEccOriginationPoints", masks::ShortRate},
        {25, ScenarioForm::Float, "edtEccDiscountPoints", masks::ShortRate},
        {26, ScenarioForm::Whole, "edtEccTerm", masks::Whole},
        {27, ScenarioForm::Float, "edtEccDownPaymentPercent", masks::ShortRate},
        {28, ScenarioForm::Float, "edtECCTax", masks::Amount},
        {29, ScenarioForm::Float, "edtECCInsurance", masks::Amount},
        {30, ScenarioForm::Float, "edtECCAssociationFee", masks::Amount},
        {31, ScenarioForm::Float, "edtEccHousingRatio", masks::Ratio},
        {32, ScenarioForm::Float, "edtEccDebtRatio", masks::Ratio},
        {33, ScenarioForm::Float, "edtEccCPurchasePrice", masks::Amount},
        {34, ScenarioForm::Float, "edtEccCDownPayment", masks::Amount},
        {35, ScenarioForm::Float, "edtEccCLoanAmount", masks::Amount},
        {36, ScenarioForm::Float, "edtEccCPandI", masks::Amount},
        {37, ScenarioForm::Float, "edtEccCMonthlyTax", masks::Amount},
        {38, ScenarioForm::Float, "edtEccCMonthlyInsurance", masks::Amount},
        {39, ScenarioForm::Float, "edtEccCpmi", masks::Amount},
        {40, ScenarioForm::Float, "edtEccCMonthlyPayment", masks::Amount},
        {41, ScenarioForm::Float, "edtEccCEscrows", masks::Amount},
        {42, ScenarioForm::Float, "edtEccCClosingCosts", masks::Amount},
        {43, ScenarioForm::Float, "edtEccCCashRequiredToClose", masks::Amount},
        {44, ScenarioForm::Float, "edtEccCHousingRatio", masks::Ratio},
        {45, ScenarioForm::Float, "edtEccCDebtRatio", masks::Ratio},
        {46, ScenarioForm::Float, "edtLOF", masks::PanelAmount},
        {47, ScenarioForm::Float, "edtAF", masks::Fee},
        {48, ScenarioForm::Float, "edtCR", masks::Fee},
        {49, ScenarioForm::Float, "edtTSF", masks::Fee},
        {50, ScenarioForm::Float, "edtLPF", masks::Fee},
        {51, ScenarioForm::Float, "edtSTT", masks::Fee},
        {52, ScenarioForm::Float, "edtTS", masks::Fee},
        {53, ScenarioForm::Float, "edtTIF", masks::Fee},
        {54, ScenarioForm::Float, "edtRF", masks::Fee},
        {55, ScenarioForm::Float, "edtOF", masks::Fee},
        {56, ScenarioForm::Float, "edtII", masks::PanelAmount},
        {57, ScenarioForm::Float, "edtPMII", masks::PanelAmount},
        {58, ScenarioForm::Float, "edtHOIP", masks::PanelAmount},
        {59, ScenarioForm::Float, "edtHOII", masks::PanelAmount},
        {60, ScenarioForm::Float, "edtPTI", masks::PanelAmount},
        {61, ScenarioForm::Whole, "edtIIDays", masks::Whole},
        {62, ScenarioForm::Float, "edtPMIPercent", masks::ShortRate},
        {63, ScenarioForm::Whole, "edtPMIIMonths", masks::Whole},
        {64, ScenarioForm::Whole, "edtHOIPMonths", masks::Whole},
        {65, ScenarioForm::Whole, "edtHOIIMonths", masks::Whole},
        {66, ScenarioForm::Whole, "edtPTIMonths", masks::Whole},
        {67, ScenarioForm::Float, "edtRVBMonthlyRent", masks::Amount7},
        {68, ScenarioForm::Float, "edtRVBRentIncrease", masks::ShortRate},
        {69, ScenarioForm::Whole, "edtRVBTerm", masks::Whole},
        {70, ScenarioForm::Float, "edtRVBRentSpent", masks::Amount7},
        {71, ScenarioForm::Float, "edtRVBDownPayment", masks::Amount7},
        {72, ScenarioForm::Float, "edtRVBEstimatedReturn", masks::ShortRate},
        {73, ScenarioForm::Float, "edtRVBInvestmentValue", masks::Amount7},
        {74, ScenarioForm::Float, "edtRVBInterestRate", masks::ShortRate},
        {75, ScenarioForm::Whole, "edtRVBLoanTerm", masks::Whole},
        {76, ScenarioForm::Float, "edtRVBHousePrice", masks::Amount7},
        {77, ScenarioForm::Float, "edtRVBIncomeTax", masks::ShortRate},
        {78, ScenarioForm::Float, "edtRVBPropertyTax", masks::ShortRate},
        {79, ScenarioForm::Float, "edtRVBTaxDeductions", masks::Amount7},
        {80, ScenarioForm::Float, "edtRVBPropertyAppreciation", masks::ShortRate},
        {81, ScenarioForm::Float, "edtRVBAppreciation", masks::Amount7},
        {82, ScenarioForm::Float, "edtRVBAnnualMaintenance", masks::Amount7},
        {83, ScenarioForm::Float, "edtRVBSellingCostPercent", masks::ShortRate},
        {84, ScenarioForm::Float, "edtRVBValueOfPurchase", masks::Amount7},
        {85, ScenarioForm::Float, "edtRVBValueOfRenting", masks::Amount7},
        {86, ScenarioForm::Float, "edtRVBGain", masks::Amount7},
        {87, ScenarioForm::Float, "edtOldLoan", masks::Amount},
        {88, ScenarioForm::Whole, "edtOldTerm", masks::Whole},
        {89, ScenarioForm::Float, "edtOldInterestRate", masks::Rate},
        {90, ScenarioForm::Whole, "edtOldPaymentsMade", masks::Whole},
        {91, ScenarioForm::Whole, "edtOldPaymentsRemaining", masks::Whole},
        {92, ScenarioForm::Float, "edtOldPayment", masks::Amount},
        {93, ScenarioForm::Float, "edtNewLoan", masks::Amount},
        {94, ScenarioForm::Whole, "edtNewTerm", masks::Whole},
        {95, ScenarioForm::Float, "edtNewInterestRate", masks::Rate},
        {96, ScenarioForm::Float, "edtRefiClosingCosts", masks::Amount},
        {97, ScenarioForm::Whole, "edtMonthsUntilSell", masks::Whole},
        {98, ScenarioForm::Float, "edtNewPayment", masks::Amount},
        {99, ScenarioForm::Float, "edtPaymentSaved", masks::Amount},
        {100, ScenarioForm::Float, "edtTotalPaymentSaved", masks::Amount},
        {101, ScenarioForm::Float, "edtOldEquity", masks::Amount},
        {102, ScenarioForm::Float, "edtNewEquity", masks::Amount},
        {103, ScenarioForm::Float, "edtEquitySavings", masks::Amount},
        {104, ScenarioForm::Float, "edtTotalSaved", masks::Amount},
        {105, ScenarioForm::Float, "edtMortgageAmount", masks::Amount},
        {106, ScenarioForm::Float, "edtMortgageInterest", masks::Rate},
        {107, ScenarioForm::Whole, "edtMortgagePeriods", masks::Whole},
        {108, ScenarioForm::Float, "edtMortgagePayments", masks::Amount},
        {109, ScenarioForm::Float, "edtMortgageTotalPaid", masks::Amount},
        {110, ScenarioForm::Float, "edtMortgageCostOfLoan", masks::Amount},
        {111, ScenarioForm::Float, "edtMortgageHalfPayments", masks::Amount},
        {112, ScenarioForm::Float, "edtMortgageHalfTotalPaid", masks::Amount},
        {113, ScenarioForm::Float, "edtMortgageHalfCostOfLoan", masks::Amount},
        {114, ScenarioForm::Float, "edtTimeSavedMonths", masks::TimeSaved},
        {115, ScenarioForm::Float, "edtTimeSavedYears", masks::TimeSaved},
        {116, ScenarioForm::Float, "edtInterestSaved", masks::Amount},
        {117, ScenarioForm::Float, "edtLoan", masks::Amount},
        {118, ScenarioForm::Float, "edtInterest", masks::Rate},
        {119, ScenarioForm::Whole, "edtTerm", masks::Whole},
        {120, ScenarioForm::Float, "edtPayment", masks::Amount7},
        {121, ScenarioForm::SpreadMode, "rgCalculate"},
        {122, ScenarioForm::Float, "edtMortAmt", masks::Amount7},
        {123, ScenarioForm::Float, "edtIRate", masks::Rate},
        {124, ScenarioForm::Whole, "edtNumPmts", masks::Whole},
        {125, ScenarioForm::Float, "edtAmortPayment", masks::Amount7},
        {126, ScenarioForm::Float, "edtPPCAmountBorrowed", masks::Amount},
        {127, ScenarioForm::Float, "edtPPCInterest", masks::ShortRate},
        {128, ScenarioForm::Whole, "edtPPCTerm", masks::Whole},
        {129, ScenarioForm::Float, "edtPPCPropertyTaxes", masks::Amount},
        {130, ScenarioForm::Float, "edtPPCInsurance", masks::Amount},
        {131, ScenarioForm::Float, "edtPPCPMI", masks::Amount},
        {132, ScenarioForm::Float, "edtPPCPayment", masks::Amount},
        {133, ScenarioForm::Float, "edtPPCTotalPayment", masks::Amount},
        {134, ScenarioForm::Float, "edtPPCTotalInterest", masks::Amount},
        {135, ScenarioForm::Float, "edtPPCTotalPrincipalAndInterest", masks::Amount},
        {136, ScenarioForm::Float, "edtPPCNewPayment", masks::Amount},
        {137, ScenarioForm::Float, "edtPPCNewTotalPayment", masks::Amount},
        {138, ScenarioForm::Float, "edtPPCTotalInterestWithPrepayments", masks::Amount},
        {139, ScenarioForm::Float, "edtPPCTotalInterestAndPrincipalWithPrepayments", masks::Amount},
        {140, ScenarioForm::Whole, "edtPPCNewTerm", masks::Whole},
        {141, ScenarioForm::Float, "edtPPCSavings", masks::Amount},
        {142, ScenarioForm::Float, "edtHSPHouseSalesPrice", masks::Amount},
        {143, ScenarioForm::Float, "edtHSPFirstLoanBalance", masks::Amount},
        {144, ScenarioForm::Float, "edtHSPSecondLoanBalance", masks::Amount},
        {145, ScenarioForm::Float, "edtHSPOtherLoans", masks::Amount},
        {146, ScenarioForm::Float, "edtHSPPropertyTaxes", masks::Amount},
        {147, ScenarioForm::Float, "edtHSPTransferTaxPercent", masks::ShortRate},
        {148, ScenarioForm::Text, "cbHSPClosingMonth"},
        {149, ScenarioForm::Float, "edtHSPPrepaymentPenalty", masks::Amount},
        {150, ScenarioForm::Float, "edtHSPSalesCommission", masks::Amount},
        {151, ScenarioForm::Float, "edtHSPOtherSalesCommission", masks::Amount},
        {152, ScenarioForm::Float, "edtHSPOtherFees", masks::Amount},
        {153, ScenarioForm::Float, "edtHSPPropertyTaxesPaid", masks::Amount},
        {154, ScenarioForm::Float, "edtHSPTransferTaxesPaid", masks::Amount},
        {155, ScenarioForm::Float, "edtHSPCosts", masks::Amount},
        {156, ScenarioForm::Float, "edtHSPNetGain", masks::Amount},
        {157, ScenarioForm::Float, "edtIncome1", masks::Amount7},
        {158, ScenarioForm::Float, "edtOIncome1", masks::Amount7},
        {159, ScenarioForm::Float, "edtNotes1", masks::Amount7},
        {160, ScenarioForm::Float, "edtAuto1", masks::Amount7},
        {161, ScenarioForm::Float, "edtCards1", masks::Amount7},
        {162, ScenarioForm::Float, "edtIncome2", masks::Amount7},
        {163, ScenarioForm::Float, "edtOIncome2", masks::Amount7},
        {164, ScenarioForm::Float, "edtNotes2", masks::Amount7},
        {165, ScenarioForm::Float, "edtAuto2", masks::Amount7},
        {166, ScenarioForm::Float, "edtCards2", masks::Amount7},
        {167, ScenarioForm::Float, "edtMQDownPayment", masks::Amount7},
        {168, ScenarioForm::Float, "edtHousingRatio", masks::Ratio},
        {169, ScenarioForm::Float, "edtDebtRatio", masks::Ratio},
        {170, ScenarioForm::Float, "edtMQir1", masks::Rate},
        {171, ScenarioForm::Float, "edtMQir2", masks::Rate},
        {172, ScenarioForm::Float, "edtMQir3", masks::Rate},
        {173, ScenarioForm::Whole, "edtMQTerm1", masks::Whole},
        {174, ScenarioForm::Whole, "edtMQTerm2", masks::Whole},
        {175, ScenarioForm::Whole, "edtMQTerm3", masks::Whole},
        {176, ScenarioForm::Float, "edtMQPayment1", masks::Amount},
        {177, ScenarioForm::Float, "edtMQPayment2", masks::Amount},
        {178, ScenarioForm::Float, "edtMQPayment3", masks::Amount},
        {179, ScenarioForm::Float, "edtMQLoan1", masks::Amount},
        {180, ScenarioForm::Float, "edtMQLoan2", masks::Amount},
        {181, ScenarioForm::Float, "edtMQLoan3", masks::Amount},
        {182, ScenarioForm::Float, "edtMQPurchasePrice1", masks::Amount},
        {183, ScenarioForm::Float, "edtMQPurchasePrice2", masks::Amount},
        {184, ScenarioForm::Float, "edtMQPurchasePrice3", masks::Amount},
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
