// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/QrRvb.h"

namespace pellatra {

using namespace report;

const std::vector<TQRRentVsBuy::Line>& TQRRentVsBuy::lines()
{
    using F = TextForm;
    static const std::vector<Line> table = {
        {"Current Monthly Rent:", {"lblRVBMonthlyRent", "edtRVBMonthlyRent", F::Currency}},
        {"Estimated Annual Rent Increase Percentage:",
         {"lblRVBRentIncrease", "edtRVBRentIncrease", F::General3Percent}},
        {"Years Before You Will Move:", {"lblRVBTerm", "edtRVBTerm", F::Whole}},
        {"Total You Will Spend on Rent:", {"lblRVBRentSpent", "edtRVBRentSpent", F::Currency}},
        {"Cash Available for Downpayment:",
         {"lblRVBDownpayment", "edtRVBDownPayment", F::Currency}},
        {"Estimated Annual Return if Invested:",
         {"lblRVBEstimatedReturn", "edtRVBEstimatedReturn", F::General3Percent}},
        {"Value of Investment:", {"lblRVBInvestmentValue", "edtRVBInvestmentValue", F::Currency}},
        {"Interest Rate of Home Loan:",
         {"lblRVBInterestRate", "edtRVBInterestRate", F::General3Percent}},
        {"Term of Home Loan in Years:", {"lblRVBLoanTerm", "edtRVBLoanTerm", F::Whole}},
        {"Price of Home You Can Afford at Your Current Rent Payment:",
         {"lblRVBHousePrice", "edtRVBHousePrice", F::Currency}},
        {"Personal Income Tax Rate % (Include Federal + State):",
         {"lblRVBIncomeTax", "edtRVBIncomeTax", F::General3Percent}},
        {"Annual Real Estate Tax Rate:",
         {"lblRVBPropertyTax", "edtRVBPropertyTax", F::General3Percent}},
        {"Total of Interest Tax Deductions:",
         {"lblRVBTaxDeductions", "edtRVBTaxDeductions", F::Currency}},
        {"Property Appreciation Rate:",
         {"lblRVBPropertyAppreciation", "edtRVBPropertyAppreciation", F::General3Percent}},
        {"Appreciation of Property:", {"lblRVBAppreciation", "edtRVBAppreciation", F::Currency}},
        {"Estimated Annual Home Maintenance Expenses:",
         {"lblRVBAnnualMaintenance", "edtRVBAnnualMaintenance", F::Currency}},
        {"Estimated Selling Costs as a Percentage of House Value:",
         {"lblRVBSellingCostPercent", "edtRVBSellingCostPercent", F::General3Percent}},
        {"Effective Gain of Owning:",
         {"lblRVBValueOfPurchase", "edtRVBValueOfPurchase", F::Currency}},
        {"Actual Cost of Renting:", {"lblRVBValueOfRenting", "edtRVBValueOfRenting", F::Currency}},
        {"Effective Gain of Owning vs. Renting:", {"lblRVBGain", "edtRVBGain", F::Currency}},
    };
    return table;
}

TQRRentVsBuy::TQRRentVsBuy() : Report(QStringLiteral("Rent vs. Buy Worksheet"))
{
    jobTitle = QStringLiteral("of Rent Vs. Buy Worksheet");
    progressCaption = QStringLiteral("Preview of Rent vs. Buy Worksheet");

    addTitleBand(*this, 120, 45, 42, 665, QStringLiteral("Rent vs. Buy Comparison"));

    Band& h = addBand(Band::Type::PageHeader, QStringLiteral("PageHeader"), 706);
    double top = 30;
    for (const Line& l : lines()) {
        h.add(rightAt(523, top, QLatin1String(l.caption), pt(9)));
        h.add(rightAt(640, top, QString(), pt(9, true), QLatin1String(l.value.label)));
        top += 32;
    }

    addPageFooter(*this);
}

} // namespace pellatra
