#include "reports/QrRvb.h"

namespace pellatra {

using namespace report;

const std::vector<TQRRentVsBuy::Line>& TQRRentVsBuy::lines()
{
    using F = TextForm;
    static const std::vector<Line> table = {
        {"Current Monthly Rent:",
         {"lblRVBMonthlyRent", pellatra::Line::edtRVBMonthlyRent, F::Currency}},
        {"Estimated Annual Rent Increase Percentage:",
         {"lblRVBRentIncrease", pellatra::Line::edtRVBRentIncrease, F::General3Percent}},
        {"Years Before You Will Move:", {"lblRVBTerm", pellatra::Line::edtRVBTerm, F::Whole}},
        {"Total You Will Spend on Rent:",
         {"lblRVBRentSpent", pellatra::Line::edtRVBRentSpent, F::Currency}},
        {"Cash Available for Downpayment:",
         {"lblRVBDownpayment", pellatra::Line::edtRVBDownPayment, F::Currency}},
        {"Estimated Annual Return if Invested:",
         {"lblRVBEstimatedReturn", pellatra::Line::edtRVBEstimatedReturn, F::General3Percent}},
        {"Value of Investment:",
         {"lblRVBInvestmentValue", pellatra::Line::edtRVBInvestmentValue, F::Currency}},
        {"Interest Rate of Home Loan:",
         {"lblRVBInterestRate", pellatra::Line::edtRVBInterestRate, F::General3Percent}},
        {"Term of Home Loan in Years:",
         {"lblRVBLoanTerm", pellatra::Line::edtRVBLoanTerm, F::Whole}},
        {"Price of Home You Can Afford at Your Current Rent Payment:",
         {"lblRVBHousePrice", pellatra::Line::edtRVBHousePrice, F::Currency}},
        {"Personal Income Tax Rate % (Include Federal + State):",
         {"lblRVBIncomeTax", pellatra::Line::edtRVBIncomeTax, F::General3Percent}},
        {"Annual Real Estate Tax Rate:",
         {"lblRVBPropertyTax", pellatra::Line::edtRVBPropertyTax, F::General3Percent}},
        {"Total of Interest Tax Deductions:",
         {"lblRVBTaxDeductions", pellatra::Line::edtRVBTaxDeductions, F::Currency}},
        {"Property Appreciation Rate:",
         {"lblRVBPropertyAppreciation", pellatra::Line::edtRVBPropertyAppreciation,
          F::General3Percent}},
        {"Appreciation of Property:",
         {"lblRVBAppreciation", pellatra::Line::edtRVBAppreciation, F::Currency}},
        {"Estimated Annual Home Maintenance Expenses:",
         {"lblRVBAnnualMaintenance", pellatra::Line::edtRVBAnnualMaintenance, F::Currency}},
        {"Estimated Selling Costs as a Percentage of House Value:",
         {"lblRVBSellingCostPercent", pellatra::Line::edtRVBSellingCostPercent,
          F::General3Percent}},
        {"Effective Gain of Owning:",
         {"lblRVBValueOfPurchase", pellatra::Line::edtRVBValueOfPurchase, F::Currency}},
        {"Actual Cost of Renting:",
         {"lblRVBValueOfRenting", pellatra::Line::edtRVBValueOfRenting, F::Currency}},
        {"Effective Gain of Owning vs. Renting:",
         {"lblRVBGain", pellatra::Line::edtRVBGain, F::Currency}},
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
