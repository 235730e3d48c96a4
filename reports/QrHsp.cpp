// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/QrHsp.h"

namespace pellatra {

using namespace report;

namespace {

struct Row {
    double top;
    const char* caption;
    const char* label;
};

const Row kRows[] = {
    {191, "House Sales Price:", "qrlblHouseSalesPrice"},
    {223, "First Loan Balance:", "qrlblFirstLoanBalance"},
    {255, "Second Loan Balance:", "qrlblSecondLoanBalance"},
    {287, "Other Loans:", "qrlblOtherLoans"},
    {319, "Estimated Closing Month:", "qrlblEstimatedClosingMonth"},
    {351, "Annual Property Taxes:", "qrlblAnnualPropertyTaxes"},
    {383, "Property Taxes Paid:", "qrlblPropertyTaxesPaid"},
    {415, "Transfer Taxes:", "qrlblTransferTaxes"},
    {447, "Transfer Taxes Paid:", "qrlblTransferTaxesPaid"},
    {479, "Prepayment Penalty:", "qrlblPrepaymentPenalty"},
    {510, "Sales Commission:", "qrlblSalesCommission"},
    {542, "Other Sales Commission:", "qrlblOtherSalesCommission"},
    {574, "Other Fees:", "qrlblOtherFees"},
    {606, "COSTS:", "qrlblCosts"},
    {638, "NET GAIN:", "qrlblNetGain"},
};

} // namespace

const std::vector<FieldText>& TQRHomeSellersProceeds::fieldTexts()
{
    using F = TextForm;
    static const std::vector<FieldText> table = {
        {"qrlblHouseSalesPrice", Line::edtHSPHouseSalesPrice, F::Currency},
        {"qrlblFirstLoanBalance", Line::edtHSPFirstLoanBalance, F::Currency},
        {"qrlblSecondLoanBalance", Line::edtHSPSecondLoanBalance, F::Currency},
        {"qrlblOtherLoans", Line::edtHSPOtherLoans, F::Currency},
        {"qrlblAnnualPropertyTaxes", Line::edtHSPPropertyTaxes, F::Currency},
        {"qrlblPropertyTaxesPaid", Line::edtHSPPropertyTaxesPaid, F::Currency},
        {"qrlblTransferTaxes", Line::edtHSPTransferTaxPercent, F::General10Percent},
        {"qrlblTransferTaxesPaid", Line::edtHSPTransferTaxesPaid, F::Currency},
        {"qrlblPrepaymentPenalty", Line::edtHSPPrepaymentPenalty, F::Currency},
        {"qrlblSalesCommission", Line::edtHSPSalesCommission, F::Currency},
        {"qrlblOtherSalesCommission", Line::edtHSPOtherSalesCommission, F::Currency},
        {"qrlblOtherFees", Line::edtHSPOtherFees, F::Currency},
        {"qrlblCosts", Line::edtHSPCosts, F::Currency},
        {"qrlblNetGain", Line::edtHSPNetGain, F::Currency},
    };
    return table;
}

TQRHomeSellersProceeds::TQRHomeSellersProceeds() : Report(QStringLiteral("Home Seller's Proceeds"))
{
    jobTitle = QStringLiteral("of Home Sellers Proceeds");
    progressCaption = QStringLiteral("Preparing Home Seller Proceeds");

    addTitleBand(*this, 120, 45, 42, 665, QStringLiteral("Home Seller's Proceeds"));

    Band& h = addBand(Band::Type::PageHeader, QStringLiteral("PageHeader"), 706);
    const QString intro[] = {
        QStringLiteral("Before selling a home, the primary question for the seller is, \"What "
                       "will I have when the deal is complete?\""),
        QString(),
        QStringLiteral("This is an estimate of the Net Gain after the costs of selling a home "
                       "have been subtracted from the Sales Price."),
    };
    for (int i = 0; i < 3; ++i)
        h.add(labelAt(QStringLiteral("memIntro"), 50, 26 + 16 * i, 685, intro[i], pt(10),
                      Align::Center));
    h.add(textAt(245, 140, QStringLiteral("What's the Net Gain After the Sale?"), pt(12, true)));
    for (const Row& r : kRows) {
        h.add(rightAt(367, r.top, QLatin1String(r.caption), pt(9)));
        const bool otherLoans = qstrcmp(r.label, "qrlblOtherLoans") == 0;
        h.add(
            rightAt(otherLoans ? 483 : 484, r.top, QString(), pt(9, true), QLatin1String(r.label)));
    }
    h.add(box(269, 631, 246, 30));
    h.add(hline(515, 151, 88));
    h.add(hline(515, 151 + 496, 88));
    h.add(vline(603, 151, 496));

    addPageFooter(*this);
}

} // namespace pellatra
