// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Qrgfe.h"

namespace pellatra {

using namespace report;

namespace {

struct Row {
    double top;
    const char* caption; // nullptr: a label of its own fills the caption
    const char* label;
    bool bold;
};

const Row kRows[] = {
    {7, "Monthly Income", "lblPQIncome", false},
    {29, "PURCHASE PRICE", "lblPQPurchasePrice", true},
    {47, nullptr, "lblPQDownPayment", false},
    {66, "LOAN AMOUNT", "lblPQLoanAmount", true},
    {87, "Interest Rate", "lblPQInterest", false},
    {106, "Term", "lblPQTerm", false},
    {128, "Principal & Interest", "lblPQPandI", false},
    {147, "Real Estate Taxes", "lblPQMonthlyTax", false},
    {165, "Homeowner's Insurance", "lblPQMonthlyInsurance", false},
    {184, "PMI (Private Mortgage Insurance)", "lblPQPmi", false},
    {203, "Association Fee", "lblPQAssociationFee", false},
    {222, "MONTHLY PAYMENT", "lblPQMonthlyPayment", true},
    {246, "Other Monthly Debt", "lblPQMonthlyDebt", false},
    {273, "TOTAL MONTHLY DEBT", "lblPQTotalDebt", false},
    {303, nullptr, "lblPQOriginationFee", false},
    {323, nullptr, "lblPQDiscountPoints", false},
    {342, "Appraisal Fee", "lblPQAppraisalFee", false},
    {360, "Credit Report Fee", "lblPQCreditReportFee", false},
    {379, "Tax-related Service Fee", "lblPQUnderwritingFee", false},
    {398, "Lender's Inspection Fee", "lblPQAttorneyFee", false},
    {417, "Title Insurance", "lblPQTitleInsurance", false},
    {436, "Title Search", "lblPQMortgageRecordingFee", false},
    {455, "Escrow / Closing Fee", "lblPQTransferTax", false},
    {474, "Recording Fee", "lblPQCertifiedPlotPlan", false},
    {492, "PMI", "lblPQPMIFirstMonth", false},
    {510, "Other Fees", "lblPQOther", false},
    {529, "ESTIMATED CLOSING COSTS", "lblPQClosingCosts", true},
    {557, "Prepaid Interest", "lblPQPrepaidInterest", false},
    {576, "Real Estate Taxes", "lblPQRealEstateTaxes", false},
    {595, "Homeowner's Insurance (First Year)", "lblPQHomeownersInsurance", false},
    {613, "Homeowner's Insurance (Renewal)", "lblPQInsuranceRenewal", false},
    {632, "PMI", "lblPQPMIRenewal", false},
    {651, "ESTIMATED ESCROWS", "lblPQEstimatedEscrows", true},
    {680, "Estimated Down Payment", "lblPQDP", false},
    {699, "Estimated Closing Costs", "lblPQCC", false},
    {718, "Estimated Escrows", "lblPQEE", false},
    {737, "TOTAL FUNDS TO CLOSE", "lblTotalFundsToClose", true},
    {760, "(Minus) Seller Paid Costs", "lblSellerPaidCosts", false},
    {787, "TOTAL BUYER PAID FUNDS TO CLOSE", "lblBuyerPaidTotal", true},
};

constexpr double kCaptionRight = 487;
constexpr double kValueLeft = 526;
constexpr double kValueWidth = 120;

} // namespace

const std::vector<FieldText>& TQRGoodFaith::fieldTexts()
{
    static const std::vector<FieldText> table = {
        {"lblPQIncome", Line::edtECCIncome, TextForm::Currency},
        {"lblPQPurchasePrice", Line::edtEccCPurchasePrice, TextForm::Currency},
        {"lblPQDownPaymentPercent", Line::edtEccDownPaymentPercent, TextForm::General3Percent},
        {"lblPQDownPayment", Line::edtEccCDownPayment, TextForm::Currency},
        {"lblPQLoanAmount", Line::edtEccCLoanAmount, TextForm::Currency},
        {"lblPQInterest", Line::edtEccInterest, TextForm::General5Percent},
        {"lblPQTerm", Line::edtEccTerm, TextForm::Whole},
        {"lblPQPandI", Line::edtEccCPandI, TextForm::Currency},
        {"lblPQMonthlyTax", Line::edtEccCMonthlyTax, TextForm::Currency},
        {"lblPQMonthlyInsurance", Line::edtEccCMonthlyInsurance, TextForm::Currency},
        {"lblPQPmi", Line::edtEccCpmi, TextForm::Currency},
        {"lblPQAssociationFee", Line::edtECCAssociationFee, TextForm::Currency},
        {"lblPQMonthlyPayment", Line::edtEccCMonthlyPayment, TextForm::Currency},
        {"lblPQMonthlyDebt", Line::edtECCDebt, TextForm::Currency},
        {"lblPQOriginationFee", PageFigure::OriginationFee, TextForm::Currency},
        {"lblPQDiscountPoints", Line::edtLOF, TextForm::Currency},
        {"lblPQAppraisalFee", Line::edtAF, TextForm::Currency},
        {"lblPQCreditReportFee", Line::edtCR, TextForm::Currency},
        {"lblPQUnderwritingFee", Line::edtTSF, TextForm::Currency},
        {"lblPQAttorneyFee", Line::edtLPF, TextForm::Currency},
        {"lblPQTitleInsurance", Line::edtTIF, TextForm::Currency},
        {"lblPQMortgageRecordingFee", Line::edtTS, TextForm::Currency},
        {"lblPQTransferTax", Line::edtSTT, TextForm::Currency},
        {"lblPQCertifiedPlotPlan", Line::edtRF, TextForm::Currency},
        {"lblPQPMIFirstMonth", Line::edtEccCpmi, TextForm::Currency},
        {"lblPQOther", Line::edtOF, TextForm::Currency},
        {"lblPQClosingCosts", Line::edtEccCClosingCosts, TextForm::Currency},
        {"lblPQPrepaidInterest", Line::edtII, TextForm::Currency},
        {"lblPQRealEstateTaxes", Line::edtPTI, TextForm::Currency},
        {"lblPQHomeownersInsurance", Line::edtHOIP, TextForm::Currency},
        {"lblPQInsuranceRenewal", Line::edtHOII, TextForm::Currency},
        {"lblPQPMIRenewal", Line::edtPMII, TextForm::Currency},
        {"lblPQEstimatedEscrows", Line::edtEccCEscrows, TextForm::Currency},
        {"lblPQDP", Line::edtEccCDownPayment, TextForm::Currency},
        {"lblPQCC", Line::edtEccCClosingCosts, TextForm::Currency},
        {"lblPQEE", Line::edtEccCEscrows, TextForm::Currency},
        {"lblSellerPaidCosts", PageFigure::SellerPaid, TextForm::Currency},
        {"lblPQHousingRatio", Line::edtEccCHousingRatio, TextForm::General3Percent},
        {"lblPQDebtRatio", Line::edtEccCDebtRatio, TextForm::General3Percent},
    };
    return table;
}

QString TQRGoodFaith::loanTermsLabel(LoanTermsRow row)
{
    return QStringLiteral("lblPQ") +
           QLatin1String(loanTermsRows()[static_cast<std::size_t>(row)].stem);
}

const QStringList& TQRGoodFaith::noteLines()
{
    static const QStringList lines = {
        QStringLiteral("These results reflect an estimate of the costs "),
        QStringLiteral("you are likely to incur at or prior to the closing "),
        QStringLiteral("of your loan.  This is only an estimate.  The "),
        QStringLiteral("specific estimated fees listed may include "),
        QStringLiteral("items you will not be required to pay.  Also, "),
        QStringLiteral("you may be required to pay items which are "),
        QStringLiteral("not listed in this generic estimate."),
        QString(),
        QStringLiteral("In other words, expect your actual charges to "),
        QStringLiteral("vary."),
        QString(),
        QStringLiteral("The REAL ESTATE SETTLEMENT "),
        QStringLiteral("PROCEDURES ACT contains detailed "),
        QStringLiteral("guidelines regarding the information you must "),
        QStringLiteral("receive when you purchase real estate."),
        QString(),
        QStringLiteral("Also, specific information about your rights is "),
        QStringLiteral("provided in the HUD Special Information "),
        QStringLiteral("Booklet which you must receive at closing."),
    };
    return lines;
}

TQRGoodFaith::TQRGoodFaith() : Report(QStringLiteral("Estimated Closing Costs"))
{
    jobTitle = QStringLiteral("of Estimated Closing Costs");
    progressCaption = QStringLiteral("Preview of Estimated Closing Costs");

    Band& t =
        addTitleBand(*this, 105, 45, 27, 665, QStringLiteral("Estimated Closing Costs"), false);
    t.add(hline(45, 100, 695));

    Band& h = addBand(Band::Type::PageHeader, QStringLiteral("PageHeader"), 819);
    // 8 pt lines stand 13 pixels apart, as a memo of that font sets them.
    const QStringList& note = noteLines();
    for (int i = 0; i < note.size(); ++i)
        h.add(labelAt(QStringLiteral("memNote"), 45, 7 + 13 * i, 232, note[i], pt(8)));

    for (const Row& r : kRows) {
        const ReportFont f = pt(9, r.bold);
        if (r.caption)
            h.add(rightAt(kCaptionRight, r.top, QLatin1String(r.caption), f));
        h.add(labelAt(QLatin1String(r.label), kValueLeft, r.top, kValueWidth, QString(), f,
                      Align::Right));
    }
    h.add(rightAt(444, 47, QStringLiteral("Down Payment"), pt(9)));
    h.add(labelAt(QStringLiteral("lblPQDownPaymentPercent"), 447, 47, 40, QString(), pt(9),
                  Align::Right));
    h.add(labelAt(QStringLiteral("lblPQOFee"), 337, 303, 150, QString(), pt(9), Align::Right));
    h.add(labelAt(QStringLiteral("lblPQPoints"), 337, 323, 150, QString(), pt(9), Align::Right));

    h.add(textAt(659, 193, QStringLiteral("Your Calculated")));
    h.add(textAt(659, 206, QStringLiteral("Housing Ratio")));
    h.add(
        labelAt(QStringLiteral("lblPQHousingRatio"), 643, 222, 47, QString(), pt(8), Align::Right));
    h.add(textAt(659, 245, QStringLiteral("Your Calculated")));
    h.add(textAt(659, 258, QStringLiteral("Debt Ratio")));
    h.add(labelAt(QStringLiteral("lblPQDebtRatio"), 643, 273, 47, QString(), pt(8), Align::Right));
    // Beside the note rate, captioned as the ratios are. Its value starts
    // under the caption: right-aligned as the ratios, a rate of three
    // decimals would run into the note rate's column.
    h.add(textAt(659, 58, QStringLiteral("Annual")));
    h.add(textAt(659, 71, QStringLiteral("Percentage Rate")));
    h.add(labelAt(QStringLiteral("lblPQAPR"), 659, 87, 81, QString(), pt(8)));

    // What a lender's estimate shows beside these costs, under the note.
    h.add(labelAt(QStringLiteral("lblPQLoanTermsTitle"), 45, 282, 232,
                  QStringLiteral("Loan Terms and Comparisons"), pt(9, true)));
    double top = 302;
    for (std::size_t k = 0; k < kLoanTermsRowCount; ++k) {
        const QString label = loanTermsLabel(static_cast<LoanTermsRow>(k));
        h.add(labelAt(label + QStringLiteral("Caption"), 45, top, 160,
                      QLatin1String(loanTermsRows()[k].caption), pt(8)));
        h.add(labelAt(label, 197, top, 80, QString(), pt(8), Align::Right));
        top += 17;
    }

    h.add(hline(521, 62, 128));
    for (double top : {218, 526, 648, 734})
        h.add(hline(518, top, 128));
    for (double top : {261, 776}) {
        h.add(hline(518, top, 128));
        h.add(hline(518, top + 3, 128));
    }

    addPageFooter(*this);
}

} // namespace pellatra
